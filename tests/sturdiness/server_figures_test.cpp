// What the server tells of a player's copy, its Gems, farthest planet and version, damaged on its way to one of two
// devices of the player: whatever comes, an answer to "Choose your game" is made, no write waits silently or goes
// again at once, and no write replaces the other device's without the player's say.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "platform/json.h"
#include "scenarios/devices.h"
#include "sturdiness/damaging_relay.h"

namespace {

namespace json = platform::json;

constexpr int kGems = 5000;
constexpr int kAlienPrice = 50;
constexpr char kQuestion[] = "DlgDataVersionSelect";

/// What a relay makes of what the server tells of the copy: its status in a reply, a refusal or a push.
using Damage = std::function<void(Json& status)>;

/// Applies `damage` to each status of the copy in `value`: every object that tells its version or figures.
void DamageStatuses(Json& value, const Damage& damage) {
  if (value.is_object()) {
    if (value.contains("serverDataVer") || value.contains("curHC") || value.contains("maxPlanetId")) damage(value);
    for (auto& [key, member] : value.items()) DamageStatuses(member, damage);
  } else if (value.is_array()) {
    for (Json& item : value) DamageStatuses(item, damage);
  }
}

/// Nova has an account that device A made, and A holds her game with Gems to spend. A reaches the server through a
/// relay that can damage what the server tells of her copy; B, when there is one, reaches it directly.
class ServerFigures : public testing::Test {
 protected:
  void SetUp() override {
    relay.rewrite = [this](const Json& /*request*/, const Json& reply) { return Damaged(reply); };
    relay.rewritePush = [this](const Json& push) { return Damaged(push); };
    relay.rewriteRequest = [this](const Json& request) {
      if (json::GetString(request, "code").starts_with("UploadData")) ++writes;
      return request;
    };
    Json game = Driver::Fixture("late");
    game["player"]["name"] = "Nova";
    game["player"]["rmb"] = std::to_string(kGems);
    a.emplace("a", relay.Url(), game);
    a->Bind(kNova);
    novaId = a->PlayerId();
  }

  void TearDown() override {
    for (auto* device : {&a, &b}) {
      if (*device) (*device)->Quit();
    }
  }

  Json Damaged(Json frame) {
    const std::lock_guard lock(mutex);
    if (damage) DamageStatuses(frame, damage);
    return frame;
  }

  void StartDamaging(Damage what) {
    const std::lock_guard lock(mutex);
    damage = std::move(what);
  }

  void StopDamaging() { StartDamaging({}); }

  void StartA() { a.emplace("a", relay.Url()); }

  void QuitA() {
    a->Quit();
    a.reset();
  }

  /// B logs in to Nova and spends Gems on two aliens: a copy newer than any that A has seen. Gives the copy's Gems.
  int WriteANewerCopyOnB() {
    b.emplace("b", backend, Driver::Fixture("early"));
    b->LogIn(kNova);
    const int gems = b->Gems() - 2 * kAlienPrice;
    b->OpenTheMarket();
    b->BuyAnAlien();
    b->BuyAnAlien();
    EXPECT_TRUE(b->PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5)) << "B's write never landed";
    b->Quit();
    b.reset();
    return gems;
  }

  /// Plays on for that long in the game's time, which paces its writes, with a moment of real time after each half
  /// second for the replies to come; for a minute of real time at the most, should the game be kept busy.
  static void PlayFor(Device& device, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (double played = 0; played < seconds && std::chrono::steady_clock::now() < end; played += 0.5) {
      device.Do("run 0.5");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  static bool AskedWithin(Device& device, double seconds) {
    return device.PlayUntil([&] { return device.IsShown(kQuestion); }, 0.2, seconds);
  }

  /// A is asked about the newer copy: at its start, or at the latest when its next write is refused.
  void AskA() {
    if (!AskedWithin(*a, 5)) {
      try {
        a->OpenTheMarket();
        // The refusal of the purchase's write may ask at once, over what the purchase shows.
        a->Do("tap UIAlienMarketSingleCell[0]/OnBtnBuy");
      } catch (const DriverError&) {
        // Asked meanwhile, over the market.
      }
    }
    ASSERT_TRUE(AskedWithin(*a, 20)) << "A was never asked about B's newer copy";
  }

  bool DroppedAChoice() {
    return a->Do("log")["entries"].dump().find("choice of game that can't be read was dropped") != std::string::npos;
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  DamagingRelay relay{backend.Url()};
  std::mutex mutex;
  Damage damage;
  std::atomic<int> writes = 0;
  std::string novaId;
  std::optional<Device> a;
  std::optional<Device> b;
};

/// A status of the copy, damaged as the server never tells it.
struct Figures {
  const char* name;
  Damage damage;
  /// Whether the version stays as the server told it, so that the answer can be made while the damage lasts.
  bool tellsTheVersion;
  /// What the question shows of the copy's Gems and planet, when that is the damage's to say.
  const char* gemsShown = nullptr;
  const char* planetShown = nullptr;
};

enum class Answer { LoadTheCloudGame, KeepThisGame };

void PrintTo(const std::tuple<Figures, Answer>& row, std::ostream* out) { *out << std::get<0>(row).name; }

const Figures kFigures[] = {
    {"GemsNegative", [](Json& status) { status["curHC"] = "-5"; }, true, "--"},
    {"GemsOf40Digits", [](Json& status) { status["curHC"] = "1" + std::string(39, '0'); }, true, "--"},
    {"GemsAsANumber", [](Json& status) { status["curHC"] = json::GetDouble(status, "curHC"); }, true},
    {"APlanetThatIsMarkup", [](Json& status) { status["maxPlanetId"] = "<b>x</b>"; }, true, nullptr, "--"},
    {"AVersionThatIsText", [](Json& status) { status["serverDataVer"] = "abc"; }, false},
    {"AVersionThatIsNegative", [](Json& status) { status["serverDataVer"] = -json::GetInt64(status, "serverDataVer"); },
     false},
    {"NoFigures",
     [](Json& status) {
       status.erase("curHC");
       status.erase("maxPlanetId");
     },
     true},
};

class AServersFiguresOfTheCopy : public ServerFigures,
                                 public testing::WithParamInterface<std::tuple<Figures, Answer>> {};

/// B writes a newer copy, and A starts with the copy's figures damaged on their way to it. Each answer is made, as the
/// question shows the copy, or once the server tells a version of it that it makes; and the question closes.
TEST_P(AServersFiguresOfTheCopy, AreNoBarToAnAnswer) {
  const auto& [figures, answer] = GetParam();
  QuitA();
  const int gemsOfTheCopy = WriteANewerCopyOnB();
  StartDamaging(figures.damage);
  StartA();
  ASSERT_NO_FATAL_FAILURE(AskA());
  if (figures.gemsShown) {
    EXPECT_EQ(a->Text("DlgDataVersionSelect/txtServerHC"), figures.gemsShown);
  }
  if (figures.planetShown) {
    EXPECT_EQ(a->Text("DlgDataVersionSelect/txtServerMaxPlanetId"), figures.planetShown);
  }

  const int gemsOfA = a->Gems();
  const int gems = answer == Answer::LoadTheCloudGame ? gemsOfTheCopy : gemsOfA;
  if (answer == Answer::LoadTheCloudGame) {
    a->Do("tap DlgDataVersionSelect/OnBtnUseServer");
  } else {
    a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
  }
  if (!figures.tellsTheVersion) StopDamaging();
  a->PlayUntil([&] { return a->Gems() == gems && CopyGems(novaId) == gems; }, 0.5);
  a->Do("until PlayScene");
  StopDamaging();
  a->Do("run 3");

  EXPECT_EQ(a->Gems(), gems) << (answer == Answer::LoadTheCloudGame ? "A does not play the copy's game"
                                                                    : "A's game was replaced");
  EXPECT_EQ(CopyGems(novaId), gems) << "the copy does not hold the game that was chosen";
  EXPECT_FALSE(a->IsShown(kQuestion)) << "the question stays, or was asked again";
  EXPECT_FALSE(DroppedAChoice()) << "the answer was dropped";
  EXPECT_TRUE(a->Do("pref Key_GameChoice")["value"].is_null()) << "the answer was never finished";
}

INSTANTIATE_TEST_SUITE_P(Damaged, AServersFiguresOfTheCopy,
                         testing::Combine(testing::ValuesIn(kFigures),
                                          testing::Values(Answer::LoadTheCloudGame, Answer::KeepThisGame)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Answer::LoadTheCloudGame ? "_LoadTheCloudGame"
                                                                                       : "_KeepThisGame");
                         });

/// What A must still have once the server tells the copy's version right again.
enum class Kept {
  /// After a session with the damaged version, B writes, and A starts with the server right: B's write stays until
  /// the player has chosen, and they are asked.
  TheOtherDevicesWriteAtTheNextStart,
  /// Writes are sent at a pace while the version is damaged, and the purchase reaches the copy once it is right.
  APurchase,
  /// Writes are sent at a pace at quitting too, and the write made then lands at the next start.
  TheWriteMadeAtQuitting,
  /// After a session with damaged versions, B writes, and A is asked while they are damaged: the answer is made.
  AnAnswer,
};

struct Version {
  const char* name;
  Damage damage;
  Kept kept;
};

void PrintTo(const Version& row, std::ostream* out) { *out << row.name; }

const Version kVersions[] = {
    {"TwoToThe63ForOneSession", [](Json& status) { status["serverDataVer"] = uint64_t{1} << 63; },
     Kept::TheOtherDevicesWriteAtTheNextStart},
    {"TenToThe20ForOneSession", [](Json& status) { status["serverDataVer"] = 1e20; },
     Kept::TheOtherDevicesWriteAtTheNextStart},
    {"Missing", [](Json& status) { status.erase("serverDataVer"); }, Kept::APurchase},
    {"Text", [](Json& status) { status["serverDataVer"] = "abc"; }, Kept::APurchase},
    {"Negative", [](Json& status) { status["serverDataVer"] = -json::GetInt64(status, "serverDataVer"); },
     Kept::TheWriteMadeAtQuitting},
    {"NegativeButInOrder",
     [](Json& status) { status["serverDataVer"] = json::GetInt64(status, "serverDataVer") - (int64_t{1} << 62); },
     Kept::AnAnswer},
};

class WhatTheServerSendsOfTheCopy : public ServerFigures, public testing::WithParamInterface<Version> {
 protected:
  /// A starts again with the server's versions damaged on their way, and spends Gems on `aliens` aliens.
  void BuyInADamagedSession(int aliens) {
    QuitA();
    StartDamaging(GetParam().damage);
    StartA();
    a->OpenTheMarket();
    for (int alien = 0; alien < aliens; ++alien) a->BuyAnAlien();
  }

  /// A plays a session in which the server's versions come damaged, and spends Gems in it.
  void PlayADamagedSession() {
    BuyInADamagedSession(1);
    PlayFor(*a, 3);
    QuitA();
  }
};

TEST_P(WhatTheServerSendsOfTheCopy, LosesNothing) {
  switch (GetParam().kept) {
    case Kept::TheOtherDevicesWriteAtTheNextStart: {
      ASSERT_NO_FATAL_FAILURE(PlayADamagedSession());
      StopDamaging();
      const int gemsOfTheCopy = WriteANewerCopyOnB();
      StartA();
      // A write of A's, had it not been asked, would replace the copy.
      const bool asked = AskedWithin(*a, 15);
      if (!asked) {
        a->OpenTheMarket();
        a->BuyAnAlien();
        PlayFor(*a, 5);
      }
      EXPECT_TRUE(asked) << "A was not asked about B's newer copy";
      EXPECT_EQ(CopyGems(novaId), gemsOfTheCopy) << "B's write was replaced";
      EXPECT_LE(a->Do("pref Key_ServerDataVer")["value"].get<int64_t>(), int64_t{1} << 53);
      break;
    }
    case Kept::APurchase: {
      BuyInADamagedSession(2);
      writes = 0;
      PlayFor(*a, 20);
      // Tried again after 2, 4, 8 and 16 seconds of play, and at most a few changes besides.
      EXPECT_LE(writes.load(), 10) << "each refused write was sent again at once";
      StopDamaging();
      a->PlayUntil([&] { return CopyGems(novaId) == a->Gems(); }, 0.5);
      EXPECT_EQ(CopyGems(novaId), a->Gems()) << "the purchase never reached the copy";
      EXPECT_EQ(a->Gems(), kGems - 2 * kAlienPrice);
      EXPECT_FALSE(a->IsShown(kQuestion)) << "asked about the game's own write";
      break;
    }
    case Kept::TheWriteMadeAtQuitting: {
      BuyInADamagedSession(2);
      PlayFor(*a, 3);
      const int gems = a->Gems();
      writes = 0;
      QuitA();
      EXPECT_LE(writes.load(), 3) << "the write at quitting was sent again at once";
      StopDamaging();
      StartA();
      a->PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5);
      EXPECT_EQ(CopyGems(novaId), gems) << "the write made at quitting never landed";
      EXPECT_EQ(a->Gems(), gems);
      EXPECT_FALSE(a->IsShown(kQuestion)) << "asked about the game's own write";
      break;
    }
    case Kept::AnAnswer: {
      ASSERT_NO_FATAL_FAILURE(PlayADamagedSession());
      StopDamaging();
      WriteANewerCopyOnB();
      StartDamaging(GetParam().damage);
      StartA();
      ASSERT_NO_FATAL_FAILURE(AskA());
      const int gems = a->Gems();
      a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
      StopDamaging();
      a->PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5);
      EXPECT_EQ(CopyGems(novaId), gems) << "the answer never reached the copy";
      EXPECT_FALSE(a->IsShown(kQuestion)) << "asked again";
      EXPECT_FALSE(DroppedAChoice()) << "the answer was dropped";
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Damaged, WhatTheServerSendsOfTheCopy, testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
