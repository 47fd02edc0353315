// A time shift's jump is the ship's as well as the wallet's: the copy, which another device plays on, holds both.

#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string>

#include "driver/driver.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "online/upload_queue.h"
#include "platform/files.h"
#include "platform/json.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"
#include "server/server.h"
#include "support/test_support.h"

namespace {

std::filesystem::path ServerFolder() { return test::TempFolder() / "server"; }

/// The distance that the player's copy on the server has flown.
double DistanceInTheCopy(const std::string& playerId) {
  // Reads the server's own database rather than asking the game, so the check sees what was stored
  // and not what the game believes it sent.
  SQLite::Database store(ServerFolder() / "backend.db", SQLite::OPEN_READONLY);
  SQLite::Statement query(store, "SELECT document FROM saves WHERE player = ?");
  query.bind(1, playerId);
  // No row gives -1, and so does a copy without totalDistance below. Either falls short of a flown
  // distance and fails the last check.
  if (!query.executeStep()) return -1;
  const Json copy = platform::json::Parse(query.getColumn(0).getString()).value_or(Json());
  return std::stod(platform::json::GetString(platform::json::Member(copy, "ship"), "totalDistance", "-1"));
}

TEST(ATimeShift, TakesTheDistanceOfItsJumpToTheCopy) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  Driver d({.server = backend.Url()});
  d.EnterGame(Driver::Fixture("middle"));
  // AfterAll only registers the callback. Until keeps the game going until the outcome arrives, so
  // each call waits for the uploads queued before it.
  const auto uploaded = [&d] {
    std::optional<upload_queue::Outcome> outcome;
    upload_queue::AfterAll([&outcome](upload_queue::Outcome answer) { outcome = answer; });
    d.Until([&outcome] { return outcome.has_value(); }, 20);
    return *outcome;
  };
  // The first upload is settled before the jump, so the second wait further down concerns what
  // came after it.
  ASSERT_EQ(uploaded(), upload_queue::Outcome::Uploaded);

  auto& shift = dynamic_cast<GOSkillTimeShift&>(*Game::goSkillRunner->GetSkillByKey("SK_TIMESHIFT_HC1"));
  const double before = Game::ship->totalDistance;
  // Computed before the skill begins, from the state it starts with. The ship also flies on during
  // Run, so the gain has to exceed the jump, not equal it.
  const double jump = Game::ship->CalcDistanceWithoutSkill(shift.Time());
  shift.BeginSkill();
  d.Run(1);
  ASSERT_GT(Game::ship->totalDistance - before, jump) << "no jump";
  ASSERT_EQ(uploaded(), upload_queue::Outcome::Uploaded);

  const std::string player = d.Pref("Key_SyncedPlayer").get<std::string>();
  EXPECT_GT(DistanceInTheCopy(player) - before, jump) << "the copy lacks the jump";
}

}  // namespace
