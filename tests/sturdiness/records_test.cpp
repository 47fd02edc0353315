// Each record that the game stores for a later start, written from what a damaged server sends and read back by the
// game's own reader: what the writer wrote, the reader takes back, neither dropped nor changed.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "driver/driver.h"
#include "game/email_system.h"
#include "game/game.h"
#include "online/account_system.h"
#include "online/api.h"
#include "online/api/session.h"
#include "online/upload_queue.h"
#include "platform/backend_limits.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "sturdiness/damaging_relay.h"
#include "sturdiness/mutator.h"
#include "sturdiness/switchable_backend.h"
#include "sturdiness/trial.h"
#include "support/test_support.h"

namespace json = platform::json;
namespace preferences = platform::preferences;

namespace {

/// The greatest whole number that every JSON reader keeps exact: no version or mail id that the server makes is larger.
constexpr int64_t kGreatestExact = int64_t{1} << 53;

bool IsWholeUpTo(const Json& value, int64_t least) {
  return value.is_number_integer() && json::AsInt64(value) >= least && json::AsInt64(value) <= kGreatestExact;
}

/// What the server says of a copy that another device has written.
Json CopyStatus(const std::string& player, int64_t version) {
  return {{"userId", player},
          {Config::KEY_D_SERVER_DATA_VER, version},
          {Config::KEY_D_SERVER_MAX_PLANETID, "12"},
          {Config::KEY_D_SERVER_CUR_HC, "4950"},
          {"copyId", "other/key"}};
}

/// A mail as the server sends it, with a gift of Gems.
Json MailPush(int64_t id) {
  const Json gift = {{"id", 1}, {"type", "HC"}, {"object_id", 0}, {"count", 20}};
  const Json mail = {{"id", id},
                     {"use_key", false},
                     {"title", "A gift"},
                     {"desc", "For you"},
                     {"para0", ""},
                     {"para1", ""},
                     {"para2", ""},
                     {"sendTime", 1893456000},
                     {"attachments", Json::array({gift})}};
  return {{"mailId", id}, {"email", mail}};
}

/// A game signed in through a relay that can damage what the server answers.
class Records : public testing::Test {
 public:
  void SetUp() override {
    relay.rewrite = [this](const Json& request, const Json& reply) {
      const std::lock_guard lock(rewriting);
      return damage ? damage(request, reply) : reply;
    };
    d.EnterGame(Driver::Fixture("late"));
    ASSERT_TRUE(test::PollUntil([] { return API::PlaysOwnGame(); }));
    d.Run(1);
    owner = API::GameOwner();
    // What the server's odd figures make the game say along the way.
    test::AllowLog("A mail from the server was dropped");
    test::AllowLog("An upload was refused as malformed");
  }

  /// Damages the replies to requests of the kind `kind` in `what` from now on.
  void DamageReplies(const std::string& kind, std::function<void(Json& reply)> what) {
    const std::lock_guard lock(rewriting);
    damage = [kind, what = std::move(what)](const Json& request, const Json& reply) {
      const bool chosen = json::GetString(request, "kind") == kind || json::GetString(request, "code") == kind;
      Json damaged = reply;
      if (chosen && !damaged.contains("errors")) what(damaged);
      return damaged;
    };
  }

  void StopDamaging() {
    const std::lock_guard lock(rewriting);
    damage = nullptr;
  }

  std::optional<Json> Stored(const char* key) {
    if (!preferences::HasKey(key)) return std::nullopt;
    return json::Parse(preferences::GetString(key));
  }

  /// Hands the game a mail that the mutator damaged, as a push of the server's, with an id of its own above 2^`bit`.
  /// Gives the push, to be traced.
  std::string PushDamagedMail(int bit) {
    const Json push = mutator.Values(MailPush(int64_t{1} << bit | mutator.dice.Below(1 << 20)));
    online::OnMail(push);
    d.RunFrames(2);
    return json::Print(push).substr(0, 1000);
  }

  /// Answers "Choose your game" over what the server last said of the copy, and reads the answer back at once.
  void AnswerAndReadBack(Dice& dice) {
    if (dice.OneIn(2)) {
      AccountSystem::DownloadDataAndReload();
    } else {
      AccountSystem::KeepLocalDataAndUpload();
    }
    const std::optional<Json> recorded = Stored("Key_GameChoice");
    ASSERT_TRUE(recorded) << "no answer was recorded";
    const bool cloud = json::GetString(*recorded, "game") == "cloud";
    EXPECT_EQ(AccountSystem::GameAwaitsReplacement(), cloud) << "the answer was not read back";
    EXPECT_EQ(Stored("Key_GameChoice"), recorded) << "the reader dropped or changed the answer";
    // What the answer then does with the copy is no matter here: the game goes on from the copy as it is.
    preferences::DeleteKey("Key_GameChoice");
  }

  SwitchableBackend backend;
  DamagingRelay relay{backend.Url()};
  Driver d{{.server = relay.Url()}};
  std::mutex rewriting;
  std::function<Json(const Json& request, const Json& reply)> damage;
  Mutator mutator{35};
  std::string owner;
};

struct Record {
  const char* name;
  /// Runs the record's writer on one input that the mutator makes of what the server sends, and reads it back.
  std::function<void(Records&)> round;
};

void PrintTo(const Record& record, std::ostream* out) { *out << record.name; }

const Record kRecords[] = {
    // Key_GameChoice, over the copy's figures in a push.
    {"TheAnswerToChooseYourGame",
     [](Records& t) {
       const Json status = t.mutator.Values(CopyStatus(t.owner, Game::ServerDataVer() + 1000));
       SCOPED_TRACE(json::Print(status));
       Json pushed = status;
       pushed["userId"] = t.owner;
       online::OnSyncDataVer(pushed);
       t.AnswerAndReadBack(t.mutator.dice);
     }},
    // Key_GameChoice and Key_SyncedPlayer, over the player whom a sign-in names.
    {"TheGamesOwner",
     [](Records& t) {
       t.DamageReplies("auth.device", [&t](Json& reply) {
         reply["userId"] = t.mutator.dice.OneIn(3) ? Json(std::string(4224, 'p')) : t.mutator.Values(reply["userId"]);
       });
       std::optional<bool> signedIn;
       API::DeviceAuthentication([&signedIn](bool success) { signedIn = success; });
       t.d.Until([&signedIn] { return signedIn.has_value(); }, 60);
       t.StopDamaging();
       SCOPED_TRACE(fmt::format("signed in as {}", API::UserId().substr(0, 100)));
       EXPECT_LE(API::GameOwner().size(), platform::kLongestPlayerId)
           << "a sign-in named a player whom the server never makes";
       if (API::GameOwner() != t.owner) {
         // The game was kept for whoever signed in, and is still known as the game of the player before.
         const Json former = t.Stored("Key_FormerPlayers").value_or(Json());
         EXPECT_TRUE(IsWholeUpTo(json::Member(former, t.owner), 0)) << json::Print(former);
         EXPECT_TRUE(API::WasGameOf(t.owner));
       }
       Json status = CopyStatus(API::GameOwner(), Game::ServerDataVer() + 1000);
       online::OnSyncDataVer(status);
       t.AnswerAndReadBack(t.mutator.dice);
       // Back to the player whom the server knows.
       std::optional<bool> back;
       API::DeviceAuthentication([&back](bool success) { back = success; });
       t.d.Until([&back] { return back.has_value() && API::PlaysOwnGame(); }, 60);
     }},
    // Key_GameData, with mail whose ids and texts the server damaged.
    {"TheSavedGame",
     [](Records& t) {
       SCOPED_TRACE(t.PushDamagedMail(40));
       Game::SaveData();
       const std::optional<Json> saved = t.Stored(Game::KeyGameData);
       ASSERT_TRUE(saved && saved->is_object()) << "the saved game can't be read back";
       const Json& box = json::Member(*saved, Config::KEY_D_EMAIL_SYS);
       EmailSystem reread;
       reread.loadJson(box);
       EXPECT_EQ(reread.dumpJson(), box) << "the saved mail reads back otherwise";
     }},
    // Key_UploadQueue, whose write carries the receipt of a gift that was read.
    {"TheWriteOfAGift",
     [](Records& t) {
       SCOPED_TRACE(t.PushDamagedMail(41));
       const auto email = Game::emailSys->NextEmail();
       if (!email) return;
       const int64_t id = email->id;
       double gems = 0;
       std::vector<const SDAlien*> aliens;
       Game::emailSys->ReadEmail(email, gems, aliens);
       // Read back from the stored queue, before the write goes.
       const std::vector<int64_t> carried = upload_queue::MailCarried();
       if (id != 0) {
         EXPECT_NE(std::ranges::find(carried, id), carried.end()) << "the write lost mail " << id;
       }
       t.d.Run(0.5);
     }},
    // Key_SavedMail, the receipts of mail that a save holds, which the server is told of after the save.
    {"TheReceiptsOfMail",
     [](Records& t) {
       Game::emailSys->ResetData();
       const Json before = t.Stored("Key_SavedMail").value_or(Json::array());
       SCOPED_TRACE(t.PushDamagedMail(42));
       Game::SaveData();
       const Json receipts = t.Stored("Key_SavedMail").value_or(Json());
       for (const Json& receipt : json::AsArray(receipts)) {
         if (std::ranges::find(json::AsArray(before), receipt) != json::AsArray(before).end()) continue;
         const Json& id = json::Member(receipt, "mailId");
         ASSERT_TRUE(IsWholeUpTo(id, 1)) << "a receipt names mail " << id;
         const bool held = std::ranges::any_of(Game::emailSys->emails,
                                               [&id](const auto& email) { return email->id == json::AsInt64(id); });
         EXPECT_TRUE(held) << "the receipt of mail " << id << " names no mail that the save holds";
       }
       t.d.Run(0.5);
     }},
    // Key_ServerDataVer and Key_LandedSections, from the reply to a write.
    {"TheCopysVersion",
     [](Records& t) {
       t.DamageReplies("UploadData_v2",
                       [&t](Json& reply) { reply["scriptData"] = t.mutator.Values(reply["scriptData"]); });
       upload_queue::GameChanged();
       std::optional<upload_queue::Outcome> outcome;
       upload_queue::AfterAll([&outcome](upload_queue::Outcome answer) { outcome = answer; });
       t.d.Until([&outcome] { return outcome.has_value(); }, 60);
       t.StopDamaging();
       const Json version = t.d.Pref(Config::KEY_P_SERVER_DATA_VER);
       EXPECT_TRUE(IsWholeUpTo(version, 0)) << "the game descends from version " << version;
       if (const std::optional<Json> landed = t.Stored("Key_LandedSections")) {
         EXPECT_EQ(json::Member(*landed, "version"), version) << "what the copy holds is recorded of another version";
         EXPECT_EQ(json::GetString(*landed, "player"), t.owner);
       }
       if (t.d.IsShown("DlgDataVersionSelect")) t.d.Tap("DlgDataVersionSelect/OnBtnUseLocal");
       t.d.Run(0.5);
     }},
};

class EachRecord : public Records, public testing::WithParamInterface<Record> {};

TEST_P(EachRecord, IsReadBackAsItWasWritten) {
  for (Rounds rounds(20); rounds.Next();) {
    SCOPED_TRACE(fmt::format("round {}", rounds.Number()));
    ASSERT_NO_FATAL_FAILURE(GetParam().round(*this));
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, EachRecord, testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
