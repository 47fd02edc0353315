#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "framework/l10n.h"
#include "platform/date_time.h"
#include "scenarios/devices.h"
#include "support/test_support.h"

namespace {

constexpr double kHour = 3600;

int ClockAlerts(Driver& d) {
  const auto texts = d.Screen().texts;
  return static_cast<int>(std::ranges::count(texts, Tarnwell::L10N::T("TEXT_DEVICE_TIME_TITLE")));
}

void ComeBackAfter(Driver& d, double seconds) {
  d.Away(seconds);
  d.Run(2);
}

TEST(WrongClock, ShowsOneAlertHoweverOftenThePlayerComesBack) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  d.Run(2);
  d.ShiftClock(-7 * kHour);
  for (int absence = 0; absence < 3; ++absence) ComeBackAfter(d, 60);
  EXPECT_EQ(ClockAlerts(d), 1);

  // Once the player has closed it, the next absence tells them again.
  d.Tap("Dialog/ButtonConfirm");
  d.Run(1);
  EXPECT_EQ(ClockAlerts(d), 0);
  ComeBackAfter(d, 60);
  EXPECT_EQ(ClockAlerts(d), 1);
}

/// The program started on the saved game, at `now`, and played for a few seconds. Gives the Coins and the planet ahead.
std::pair<double, int> PlayOnFrom(const std::filesystem::path& savedGame, const DateTime& now) {
  const std::filesystem::path folder = test::TempFolder() / ("from " + now.ToIso());
  std::filesystem::copy(savedGame, folder, std::filesystem::copy_options::recursive);
  DriverProcess game(folder, {"--server", "none", "--now", now.ToIso()});
  game.Do("until PlayScene");
  game.Do("run 3");
  const Json state = game.State();
  game.Quit();
  return {std::stod(state["player"]["coin"].get<std::string>()), state["ship"]["targetID"]};
}

TEST(ClockBehindTheSave, GivesNoShopSkillAgainNorAnythingElse) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path saved = test::TempFolder() / "saved";
  {
    DriverProcess game(saved, {"--server", "none", "--now", start.ToIso()});
    game.Do("pref Key_HaveAcceptPrivacy true");
    game.Do("pref Key_GameData " + Json(Driver::Fixture("late").dump()).dump());
    game.Do("until PlayScene");
    game.Do("run 10");
    game.Quit();
  }
  // Saved ten seconds after the start: a start then is no absence, and the others come before the save's moment.
  const auto [coins, planet] = PlayOnFrom(saved, start.AddSeconds(10));
  for (const double behind : {3.0, 60.0}) {
    SCOPED_TRACE(behind);
    const auto [coinsBehind, planetBehind] = PlayOnFrom(saved, start.AddSeconds(10 - behind));
    EXPECT_NEAR(coinsBehind, coins, coins * 0.01);
    EXPECT_EQ(planetBehind, planet);
  }
}

/// What the first run of a table's row starts, to last through the later ones.
enum class Running { Nothing, SolarWind, VideoBoost };

void PrintTo(Running running, std::ostream* out) {
  constexpr const char* kNames[] = {"Nothing", "SolarWind", "VideoBoost"};
  *out << kNames[static_cast<int>(running)];
}

void Start(DriverProcess& game, Running running) {
  if (running == Running::Nothing) return;
  game.Do("until UIMenuBar/menuTglShop");
  game.Do("tap UIMenuBar/menuTglShop");
  game.Do("run 0.5");
  if (running == Running::VideoBoost) {
    game.Do("tap UIShopAdBoostCell/btnWatch");
    game.Do("until AdOverlay");
    game.Do("gone AdOverlay 6");
  } else {
    int cell = 0;
    while (game.Text("UIShopSkillCell[" + std::to_string(cell) + "]/textName") != "Solar Wind") ++cell;
    game.Do("tap UIShopSkillCell[" + std::to_string(cell) + "]/btnBuy");
  }
  game.Do("run 0.5");
}

/// Four runs of a few minutes with absences between them, the second on a device clock `behind` the world's. Gives the
/// Coins at the end.
double CoinsAfterFourRuns(Running running, double behind) {
  constexpr double kPlay = 120;
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path folder = test::TempFolder() / ("behind " + std::to_string(behind));
  const auto run = [&folder](DateTime device, const std::function<void(DriverProcess&)>& play) {
    DriverProcess game(folder, {"--server", "none", "--now", device.ToIso()});
    game.Do("until PlayScene");
    play(game);
    const Json state = game.State();
    game.Quit();
    return state;
  };

  Json saved = Driver::Fixture("early");
  saved["player"]["dateLastSave"] = start.ToBinary();
  saved["player"]["rmb"] = "500";
  DateTime left;
  {
    DriverProcess game(folder, {"--server", "none", "--now", start.ToIso()});
    game.Do("pref Key_HaveAcceptPrivacy true");
    game.Do("pref Key_GameData " + Json(saved.dump()).dump());
    game.Do("until PlayScene");
    Start(game, running);
    game.Do("run " + std::to_string(kPlay));
    // On the right clock, so the world's moment.
    left = DateTime::FromBinary(game.State()["player"]["dateLastSave"].get<int64_t>());
    game.Quit();
  }
  const auto play = [](DriverProcess& game) { game.Do("run " + std::to_string(kPlay)); };
  // Back a second later, before the save's moment on every clock behind; then away for ten minutes, and at last for as
  // long as a boost lasts, so that one cut short pays less.
  const DateTime second = left.AddSeconds(1);
  run(second.AddSeconds(-behind), play);
  const DateTime third = second.AddSeconds(kPlay + 600);
  run(third, play);
  const double lastAbsence = running == Running::SolarWind    ? 8 * kHour
                             : running == Running::VideoBoost ? 4 * kHour
                                                              : 600;
  const Json last = run(third.AddSeconds(kPlay + lastAbsence), [](DriverProcess& game) { game.Do("run 3"); });
  return std::stod(last["player"]["coin"].get<std::string>());
}

class ClockBehindTheSecondRun : public testing::TestWithParam<Running> {};

TEST_P(ClockBehindTheSecondRun, EndsWithTheCoinsOfTheRightClock) {
  const double onTheRightClock = CoinsAfterFourRuns(GetParam(), 0);
  for (const double behind : {3.0, 60.0, kHour, 24 * kHour}) {
    SCOPED_TRACE(behind);
    EXPECT_NEAR(CoinsAfterFourRuns(GetParam(), behind), onTheRightClock, onTheRightClock * 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(WithWhatRuns, ClockBehindTheSecondRun,
                         testing::Values(Running::Nothing, Running::SolarWind, Running::VideoBoost));

/// How the first of two runs sets the device's clock back. A table's rows compare each with the same runs on the right
/// clock.
enum class SetBack { RestartOnTheRightClock, RestartStillBehind, BackAndRightAgain };

void PrintTo(SetBack setBack, std::ostream* out) {
  constexpr const char* kNames[] = {"RestartOnTheRightClock", "RestartStillBehind", "BackAndRightAgain"};
  *out << kNames[static_cast<int>(setBack)];
}

/// What the second run holds at its start: the Coins of its offline income, and the seconds that are left of the video
/// boost, of a bought Solar Wind, of Power Touch's cooldown and of the beginner pack.
struct Held {
  double offlineCoins, boost, solarWind, cooldown, offer;
};

double Coins(const Json& state) { return std::stod(state["player"]["coin"].get<std::string>()); }

/// The seconds from the game's now, the stamp of `state`, to `binary`, a moment stored as the device stores dates.
double SecondsUntil(const Json& state, const Json& binary) {
  const DateTime now = DateTime::FromBinary(state["player"]["dateLastSave"].get<int64_t>());
  return (DateTime::FromBinary(binary.get<int64_t>()) - now).TotalSeconds();
}

double SecondsUntilReady(const Json& state, int skillId) {
  for (const Json& skill : state["skillRunner"]["skills"]) {
    if (skill["id"] == skillId) return (skill["dateReady"].get<int64_t>() - skill["dateSaved"].get<int64_t>()) / 1000.0;
  }
  ADD_FAILURE() << "no skill " << skillId << " in the saved game";
  return 0;
}

/// The first run plays for a while with a video boost and a Solar Wind running and with Power Touch cooling, on a
/// device clock set `back` seconds at its start; the second comes a little later, both in the world's time. `left` is
/// the world's moment at the end of the first run: given, or taken from it when it plays on the right clock.
Held AfterARunWithTheClockSetBack(SetBack setBack, double back, DateTime& left) {
  constexpr int kPowerTouch = 3;
  constexpr int kSolarWind = 9;
  constexpr double kPlay = 1200;
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path folder =
      test::TempFolder() / fmt::format("set back {} {}", static_cast<int>(setBack), back);

  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  saved["player"]["rmb"] = "500";
  double coinsAtTheEnd = 0;
  {
    DriverProcess game(folder, {"--server", "none", "--now", start.ToIso()});
    game.Do("pref Key_HaveAcceptPrivacy true");
    game.Do("pref Key_GameData " + Json(saved.dump()).dump());
    game.Do("until PlayScene");
    // Before the offers open, two seconds into the run.
    game.Do(fmt::format("clock {}", -back));
    game.Do("until UIMenuBar/menuTglShop");
    game.Do("tap UIMenuBar/menuTglShop");
    game.Do("run 0.5");
    game.Do("tap UIShopAdBoostCell/btnWatch");
    game.Do("until AdOverlay");
    game.Do("gone AdOverlay 6");
    game.Do("run 0.5");
    int cell = 0;
    while (game.Text(fmt::format("UIShopSkillCell[{}]/textName", cell)) != "Solar Wind") ++cell;
    game.Do(fmt::format("tap UIShopSkillCell[{}]/btnBuy", cell));
    game.Do("run 0.5");
    game.Do("tap UIMenuBar/menuTglShop");
    game.Do(fmt::format("run {}", kPlay / 2));
    if (setBack == SetBack::BackAndRightAgain) game.Do(fmt::format("clock {}", back));
    game.Do(fmt::format("run {}", kPlay / 2));
    game.Do("tap UISkillButton[1]/btn");
    game.Do("run 10");
    const Json state = game.State();
    coinsAtTheEnd = Coins(state);
    if (back == 0) left = DateTime::FromBinary(state["player"]["dateLastSave"].get<int64_t>());
    game.Quit();
  }
  const bool behind = setBack == SetBack::RestartStillBehind;
  // Back at once on a clock behind, whose time away counts for nothing until it is right.
  const DateTime device = behind ? left.AddSeconds(-back) : left.AddSeconds(120);
  DriverProcess game(folder, {"--server", "none", "--now", device.ToIso()});
  game.Do("until PlayScene");
  game.Do("run 3");
  const Json state = game.State();
  const Json finish = game.Do("pref KeyAdBoostFinishTime")["value"];
  const Json offer = game.Do("pref KeyBeginnerPackStartTime")["value"];
  game.Quit();
  return {.offlineCoins = Coins(state) - coinsAtTheEnd,
          .boost = SecondsUntil(state, finish),
          .solarWind = SecondsUntilReady(state, kSolarWind),
          .cooldown = SecondsUntilReady(state, kPowerTouch),
          .offer = SecondsUntil(state, offer) + 48 * kHour};
}

TEST(ClockSetBackDuringARun, TakesNothingThatWasBoughtNorPaysTwiceAtTheNextStart) {
  for (const SetBack setBack :
       {SetBack::RestartOnTheRightClock, SetBack::RestartStillBehind, SetBack::BackAndRightAgain}) {
    DateTime left;
    const Held right = AfterARunWithTheClockSetBack(setBack, 0, left);
    for (const double back : {kHour, 24 * kHour}) {
      SCOPED_TRACE(testing::PrintToString(setBack) + " " + std::to_string(back));
      const Held held = AfterARunWithTheClockSetBack(setBack, back, left);
      // Back at once, the right clock counts the seconds of the start itself as time away, which a clock behind does
      // not.
      const double incomeOfTheStart = setBack == SetBack::RestartStillBehind ? right.offlineCoins : 0;
      EXPECT_NEAR(held.offlineCoins, right.offlineCoins, right.offlineCoins * 0.02 + incomeOfTheStart);
      EXPECT_NEAR(held.boost, right.boost, right.boost * 0.02 + 1);
      EXPECT_NEAR(held.solarWind, right.solarWind, right.solarWind * 0.02 + 1);
      EXPECT_NEAR(held.cooldown, right.cooldown, right.cooldown * 0.02 + 1);
      EXPECT_NEAR(held.offer, right.offer, right.offer * 0.02 + 1);
    }
  }
}

bool IsEnabled(DriverProcess& game, const std::string& target) {
  const Json found = game.Do("find " + target)["found"];
  return !found.empty() && found[0]["enabled"].get<bool>();
}

/// Taps the button when it can be tapped, and says whether it could.
bool TapIfEnabled(DriverProcess& game, const std::string& button) {
  const bool enabled = IsEnabled(game, button);
  if (enabled) game.Do("tap " + button);
  return enabled;
}

void CloseDialogs(DriverProcess& game) {
  for (int tries = 0; tries < 5 && !game.Do("screen")["dialogs"].empty(); ++tries) {
    game.Do("back");
    game.Do("run 0.5");
  }
}

void OpenTab(DriverProcess& game, const std::string& tab) {
  game.Do("until UIMenuBar/" + tab);
  game.Do("tap UIMenuBar/" + tab);
  game.Do("run 0.5");
}

/// Something that a player takes again after a wait, through the screen. A take opens what it needs the first time,
/// keeps what it must remember of the run in `memo`, and gives whether it got it.
struct Repeated {
  const char* name;
  void (*prepare)(Json& saved, DateTime start);
  bool (*take)(DriverProcess& game, Json& memo);
  /// How the device's clock is moved before each take, within one run and never ahead of the world.
  std::vector<double> shifts;
  /// The seconds played before each take.
  double wait = 1;
};

/// How many takes get it in one run, with the device's clock moved as the row says or left right.
int Takes(const Repeated& row, bool moved) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  row.prepare(saved, start);
  DriverProcess game(test::TempFolder() / fmt::format("{} {}", row.name, moved),
                     {"--server", "none", "--now", start.ToIso()});
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do("pref Key_GameData " + Json(saved.dump()).dump());
  game.Do("until PlayScene");
  game.Do("run 3");
  int takes = 0;
  Json memo;
  for (const double shift : row.shifts) {
    if (moved) game.Do(fmt::format("clock {}", shift));
    game.Do(fmt::format("run {}", row.wait));
    takes += row.take(game, memo) ? 1 : 0;
  }
  game.Quit();
  return takes;
}

/// The dialog comes by itself when the reward is due, and through its button.
bool TakeDailyReward(DriverProcess& game, Json&) {
  if (!game.IsShown("DlgDailyReward")) {
    if (!game.IsShown("UIActivity/goDailyReward")) return false;
    game.Do("tap UIActivity/goDailyReward");
    game.Do("until DlgDailyReward");
  }
  game.Do("run 0.5");
  const bool got = TapIfEnabled(game, "DlgDailyReward/btnGetReward");
  game.Do("run 1");
  CloseDialogs(game);
  return got;
}

bool TakeFreeGems(DriverProcess& game, Json&) {
  if (!game.IsShown("UIShopVideoCell")) OpenTab(game, "menuTglShop");
  if (!IsEnabled(game, "UIShopVideoCell/btnWatch")) return false;
  game.Do("tap UIShopVideoCell/btnWatch");
  game.Do("until AdOverlay");
  game.Do("gone AdOverlay 6");
  game.Do("until AlertAddCurrency/OnBtnCollect");
  game.Do("tap AlertAddCurrency/OnBtnCollect");
  game.Do("gone AlertAddCurrency");
  return true;
}

/// Counts the refreshes of the open market by the moment of the next one, which each sets anew.
bool TakeMarketRefresh(DriverProcess& game, Json& nextRefresh) {
  const auto next = [&game] { return game.State()["alienMarketSys"]["nextAutoRefreshTime"]; };
  if (!game.IsShown("DlgAlienMarket")) {
    nextRefresh = next();
    OpenTab(game, "menuTglAlien");
    game.Do("tap UIAlienList/transMarketButton");
    game.Do("until DlgAlienMarket");
    game.Do("run 0.5");
  }
  const Json now = next();
  const bool refreshed = now != nextRefresh;
  nextRefresh = now;
  return refreshed;
}

/// Casts Power Touch first, and cuts its cooldown.
bool TakeVipClear(DriverProcess& game, Json& cast) {
  if (cast.is_null()) {
    game.Do("tap UISkillButton[1]/btn");
    game.Do("run 31");
    cast = true;
  }
  game.Do("tap UISkillButton[1]/btn");
  game.Do("until DlgClearSkillCD");
  const bool got = TapIfEnabled(game, "DlgClearSkillCD/btnVIP");
  game.Do("run 0.5");
  CloseDialogs(game);
  return got;
}

void AsSaved(Json&, DateTime) {}

void AsVip(Json& saved, DateTime) { saved["player"]["isVIP"] = true; }

/// The market's next refresh comes two minutes into the run.
void WithTheMarketDueSoon(Json& saved, DateTime start) {
  saved["alienMarketSys"] = {{"nextAutoRefreshTime", start.AddSeconds(120).ToLocalTime().ToBinary()}};
}

TEST(ClockMovedBackAndForthWithinARun, GivesWhatTheRightClockGives) {
  constexpr double kDay = 24 * kHour;
  const std::vector<Repeated> rows = {
      {"daily reward", AsSaved, TakeDailyReward, {-kDay, kDay}},
      {"free gems", AsSaved, TakeFreeGems, {-kHour, 600, 600, 600, 600, 600, 600}},
      {"market refresh", AsSaved, TakeMarketRefresh, {-12 * kHour, 4 * kHour, 4 * kHour, 4 * kHour}},
      {"market refresh due while the clock is back", WithTheMarketDueSoon, TakeMarketRefresh, {-kHour, 0, 0, 0}, 60},
      {"VIP free clear", AsVip, TakeVipClear, {-kHour, kHour}},
  };
  for (const Repeated& row : rows) {
    SCOPED_TRACE(row.name);
    const int right = Takes(row, false);
    const int moved = Takes(row, true);
    EXPECT_GT(right, 0);
    EXPECT_EQ(moved, right);
  }
}

/// What a player does in a row of `ALeapOfTheClockInARun`, in the world's time.
struct Step {
  enum Kind {
    /// Plays for `seconds`.
    Play,
    /// The device sleeps with the game open; on the right clock, the game is closed for as long instead.
    Sleep,
    /// Sets the device's clock `seconds` away from the world's; the right clock stays as it is.
    SetClock,
    /// Closes the game, and starts it `seconds` later.
    Restart,
  };
  Kind kind;
  double seconds = 0;
};

struct LeapRow {
  const char* name;
  std::vector<Step> steps;
};

/// Plays the row's steps from the early game, with the clock moved as they say or left right. Gives the Coins at the
/// end and how many times the player was greeted with what an absence earned.
std::pair<double, int> PlayTheSteps(const LeapRow& row, bool moved) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path folder = test::TempFolder() / fmt::format("{} {}", row.name, moved);
  Json saved = Driver::Fixture("early");
  saved["player"]["dateLastSave"] = start.ToBinary();
  DateTime world = start;
  double shift = 0;
  const auto open = [&] {
    return std::make_unique<DriverProcess>(
        folder, std::vector<std::string>{"--server", "none", "--now", world.AddSeconds(shift).ToIso()});
  };
  std::unique_ptr<DriverProcess> game = open();
  game->Do("pref Key_HaveAcceptPrivacy true");
  game->Do("pref Key_GameData " + Json(saved.dump()).dump());
  game->Do("until PlayScene");
  int greetings = 0;
  const auto greeted = [&] {
    game->Do("run 1");
    if (!game->IsShown("UIOfflineIncome")) return;
    ++greetings;
    game->Do("tap UIOfflineIncome/OnBtnCancel");
    game->Do("gone UIOfflineIncome");
  };
  const auto restartAfter = [&](double seconds) {
    game->Quit();
    world = world.AddSeconds(seconds);
    game = open();
    game->Do("until PlayScene");
    greeted();
  };
  for (const auto [kind, seconds] : row.steps) {
    switch (kind) {
      case Step::Play:
        game->Do(fmt::format("run {}", seconds));
        world = world.AddSeconds(seconds);
        break;
      case Step::Sleep:
        if (!moved) {
          restartAfter(seconds);
          break;
        }
        game->Do(fmt::format("sleep {}", seconds));
        world = world.AddSeconds(seconds);
        greeted();
        break;
      case Step::SetClock:
        if (!moved) break;
        game->Do(fmt::format("clock {}", seconds - shift));
        shift = seconds;
        greeted();
        break;
      case Step::Restart:
        restartAfter(seconds);
        break;
    }
  }
  const double coins = Coins(game->State());
  game->Quit();
  return {coins, greetings};
}

TEST(ALeapOfTheClockInARun, IsPaidAsTheSameHoursAwayOnTheRightClock) {
  constexpr double kDay = 24 * kHour;
  using enum Step::Kind;
  const auto startBehindPutRightAfter = [](double seconds) {
    return std::vector<Step>{{Play, 60},      {SetClock, -kDay}, {Restart, 8 * kHour},
                             {Play, seconds}, {SetClock, 0},     {Play, 180 - seconds}};
  };
  const std::vector<LeapRow> rows = {
      {"a laptop asleep with the game open", {{Play, 60}, {Sleep, 8 * kHour}, {Play, 60}}},
      {"a start behind put right 10 s in", startBehindPutRightAfter(10)},
      {"a start behind put right 2 min in", startBehindPutRightAfter(120)},
      {"a clock ahead for 10 min, then right",
       {{Play, 60},
        {SetClock, 12 * kHour},
        {Play, 600},
        {SetClock, 0},
        {Play, 60},
        {Restart, 8 * kHour},
        {Play, 60},
        {Restart, 8 * kHour},
        {Play, 60},
        {Restart, 8 * kHour},
        {Play, 60}}},
  };
  for (const LeapRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [rightCoins, rightGreetings] = PlayTheSteps(row, false);
    const auto [coins, greetings] = PlayTheSteps(row, true);
    EXPECT_NEAR(coins, rightCoins, rightCoins * 0.02);
    EXPECT_EQ(greetings, rightGreetings);
  }
}

/// The seconds until the last of the skills is ready, on the game's clock as a save dates them.
double SecondsUntilTheLastSkill(const Json& state) {
  double latest = 0;
  for (const Json& skill : state["skillRunner"]["skills"]) {
    latest = std::max(latest, (skill["dateReady"].get<int64_t>() - skill["dateSaved"].get<int64_t>()) / 1000.0);
  }
  return latest;
}

TEST(ClockSetBackDuringARun, DelaysTheSkillsReminderByTheCooldownLeft) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  for (int skill = 0; skill < 5; ++skill) d.Tap(fmt::format("UISkillButton[{}]/btn", skill));
  d.Tap("Dialog/ButtonConfirm");
  d.Run(2);
  const double left = SecondsUntilTheLastSkill(d.State());
  ASSERT_GT(left, 60);

  d.ShiftClock(-24 * kHour);
  d.Run(10);
  d.Outbox();
  d.Away(0.1);
  double delay = -1;
  for (const Json& entry : d.Outbox()) {
    if (entry["type"] == "notificationScheduled" && entry["id"] == 100) delay = entry["delay"];
  }
  EXPECT_NEAR(delay, left - 10, 1);
}

}  // namespace

/// What the player holds as they play on after ten minutes away: the Coins, the seconds left of Power Touch's cooldown,
/// and how many times what the absence earned was shown.
struct AfterTenMinutes {
  double coins, cooldown;
  int greetings;
};

/// Plays a minute with the video boost running and Power Touch cast, and is away ten minutes: the process stopped and
/// then continued, or else the game closed and started again.
AfterTenMinutes PlayAroundTenMinutesAway(bool stopped) {
  constexpr int kPowerTouch = 3;
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path folder = test::TempFolder() / (stopped ? "stopped" : "closed");
  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  auto game =
      std::make_unique<DriverProcess>(folder, std::vector<std::string>{"--server", "none", "--now", start.ToIso()});
  game->Do("pref Key_HaveAcceptPrivacy true");
  game->Do("pref Key_GameData " + Json(saved.dump()).dump());
  game->Do("until PlayScene");
  Start(*game, Running::VideoBoost);
  game->Do("tap UIMenuBar/menuTglShop");
  game->Do("tap UISkillButton[1]/btn");
  game->Do("run 60");
  if (stopped) {
    game->Do("stop 600");
  } else {
    // On the right clock, so the world's moment.
    const auto left = DateTime::FromBinary(game->State()["player"]["dateLastSave"].get<int64_t>());
    game->Quit();
    game = std::make_unique<DriverProcess>(
        folder, std::vector<std::string>{"--server", "none", "--now", left.AddSeconds(600).ToIso()});
    game->Do("until PlayScene");
  }
  int greetings = 0;
  game->Do("run 1");
  if (game->IsShown("UIOfflineIncome")) {
    ++greetings;
    game->Do("tap UIOfflineIncome/OnBtnCancel");
    game->Do("gone UIOfflineIncome");
  }
  game->Do("run 3");
  const Json state = game->State();
  game->Quit();
  return {.coins = Coins(state), .cooldown = SecondsUntilReady(state, kPowerTouch), .greetings = greetings};
}

TEST(AGameStoppedAndContinued, EarnsAndTimesTheTimeStoppedAsTheClosedGameDoes) {
  const AfterTenMinutes closed = PlayAroundTenMinutesAway(false);
  const AfterTenMinutes stopped = PlayAroundTenMinutesAway(true);
  // The closed game plays the seconds of its start too.
  EXPECT_NEAR(stopped.coins, closed.coins, closed.coins * 0.02);
  EXPECT_NEAR(stopped.cooldown, closed.cooldown, 1);
  EXPECT_EQ(stopped.greetings, closed.greetings);
}

/// What a player gets in a run whose device clock is set forward by 2 s now and then, as a correction does, or never.
struct Stepped {
  /// The Coins that a Gold Finger held across a step earns.
  double goldFinger;
  /// The time played that the statistics count over 20 minutes with two steps.
  double playTime;
  /// Whether the shown notifications were withdrawn meanwhile.
  bool cleared;
};

Stepped PlayWithSteps(bool stepped) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  Json saved = Driver::Fixture("early");
  saved["player"]["dateLastSave"] = start.ToBinary();
  // The Gold Finger's offer has been bought.
  for (Json& skill : saved["skillSys"]["skills"]) {
    if (skill["id"] == 8) skill["level"] = 1;
  }
  DriverProcess game(test::TempFolder() / (stepped ? "stepped" : "right"),
                     {"--server", "none", "--now", start.ToIso()});
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do("pref Key_GameData " + Json(saved.dump()).dump());
  game.Do("until PlayScene");
  game.Do("run 3");
  const auto step = [&] {
    if (stepped) game.Do("clock 2");
  };
  const auto playTime = [&game] { return std::stod(game.State()["statistic"]["realPlayTime"].get<std::string>()); };
  game.Do("outbox");
  const double before = Coins(game.State());
  game.Do("down 0 375 900");
  game.Do("run 10");
  step();
  game.Do("run 10");
  const double goldFinger = Coins(game.State()) - before;
  game.Do("up 0");
  const double playedBefore = playTime();
  for (int minutes = 0; minutes < 2; ++minutes) {
    game.Do("run 600");
    step();
  }
  game.Do("run 1");
  const double played = playTime() - playedBefore;
  bool cleared = false;
  const Json outbox = game.Do("outbox");
  for (const Json& entry : outbox["entries"]) cleared = cleared || entry["type"] == "notificationsCleared";
  game.Quit();
  return {.goldFinger = goldFinger, .playTime = played, .cleared = cleared};
}

TEST(AStepOfTheClockInARun, IsPlayedOnWithoutAPause) {
  const Stepped right = PlayWithSteps(false);
  const Stepped stepped = PlayWithSteps(true);
  // Each step of 2 s is played on: through the Gold Finger, over the 20 s that it was held, and in the time played.
  EXPECT_NEAR(stepped.goldFinger, right.goldFinger * 22 / 20, right.goldFinger * 0.02);
  EXPECT_NEAR(stepped.playTime, right.playTime + 4, 0.5);
  EXPECT_FALSE(stepped.cleared);
}

/// The Coins that a launched ship earns over four minutes that reach its next planet, played as frames or as one step
/// of the clock.
double CoinsOverFourMinutes(const char* how) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  Json saved = Driver::Fixture("early");
  saved["player"]["dateLastSave"] = start.ToBinary();
  DriverProcess game(test::TempFolder() / how, {"--server", "none", "--now", start.ToIso()});
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do("pref Key_GameData " + Json(saved.dump()).dump());
  game.Do("until PlayScene");
  game.Do("run 3");
  game.Do("tap 375 500");  // The ship is launched.
  game.Do("run 5");
  const Json before = game.State();
  game.Do(how);
  game.Do("run 1");
  const Json after = game.State();
  game.Quit();
  EXPECT_EQ(before["ship"]["status"], "Straight");
  EXPECT_NE(after["ship"]["status"], "Straight") << "no planet was reached on the way";
  return Coins(after) - Coins(before);
}

TEST(AStepOfTheClockInARun, ThatReachesAPlanetPaysWhatPlayingThatTimeDoes) {
  const double played = CoinsOverFourMinutes("run 240");
  EXPECT_NEAR(CoinsOverFourMinutes("clock 240"), played, played * 0.01);
}

/// A cast on the skill bar, with 25 s of it left, and then the game's income over `how` and a second of frames after.
/// `how` is played as frames (`run`), or is a step of the device's clock (`clock`) or a stop of the process (`stop`).
/// Gives the Coins earned for each, in order; the runs of frames follow on from each other in one game, which so plays
/// them in one stretch.
std::vector<double> CoinsAfterACast(int skillButton, const std::vector<std::string>& hows) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  // With no engine the ship flies on its own speed and its taps, which the casts raise far above it.
  for (Json& engine : saved["ship"]["engines"]) engine["level"] = 0;
  DriverProcess game(test::TempFolder() / fmt::format("cast {} {}", skillButton, hows.front()),
                     {"--server", "none", "--now", start.ToIso()});
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do("pref Key_GameData " + Json(saved.dump()).dump());
  game.Do("until PlayScene");
  game.Do("run 3");
  game.Do(fmt::format("tap UISkillButton[{}]/btn", skillButton));
  game.Do("run 5");
  const double before = Coins(game.State());
  std::vector<double> earned;
  for (const std::string& how : hows) {
    game.Do(how);
    game.Do("run 1");
    const Json after = game.State();
    EXPECT_EQ(after["ship"]["status"], "Straight") << "a planet reached on the way would pause the cast";
    earned.push_back(Coins(after) - before);
  }
  game.Quit();
  return earned;
}

TEST(AStepOrAStandstillDuringACast, PaysWhatPlayingThatTimeDoes) {
  struct Cast {
    const char* name;
    int button;
  };
  for (const Cast cast : {Cast{"AutoTap", 0}, Cast{"Speed Boost", 2}, Cast{"Gold Storm", 3}}) {
    // The same stretches played as frames: 31 s, 201 s and 241 s after the cast's 5 s.
    const std::vector<double> played = CoinsAfterACast(cast.button, {"run 30", "run 169", "run 39"});
    const std::vector<std::pair<std::string, double>> steps = {
        {"clock 30", played[0]}, {"clock 240", played[2]}, {"stop 30", played[0]}, {"stop 200", played[1]}};
    for (const auto& [how, asPlayed] : steps) {
      SCOPED_TRACE(fmt::format("{}, {}", cast.name, how));
      EXPECT_NEAR(CoinsAfterACast(cast.button, {how})[0], asPlayed, asPlayed * 0.02);
    }
  }
}

/// The Coins and the Science that the game earns from a few seconds into the run over `how` and a second of frames
/// after.
std::pair<double, double> EarnedOver(const std::string& how) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  DriverProcess game(test::TempFolder() / ("earned " + how), {"--server", "none", "--now", start.ToIso()});
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do("pref Key_GameData " + Json(saved.dump()).dump());
  game.Do("until PlayScene");
  game.Do("run 3");
  const auto science = [](const Json& state) { return std::stod(state["player"]["science"].get<std::string>()); };
  const Json before = game.State();
  game.Do(how);
  game.Do("run 1");
  const Json after = game.State();
  game.Quit();
  return {Coins(after) - Coins(before), science(after) - science(before)};
}

TEST(AShortStepOrStop, EarnsTheCoinsAndScienceOfPlayingThatTime) {
  // A stop of 3 s is one: a frame that long did not merely run slow.
  for (const auto& [how, played] : std::vector<std::pair<std::string, std::string>>{
           {"stop 3", "run 3"}, {"clock 240", "run 240"}, {"stop 200", "run 200"}}) {
    SCOPED_TRACE(how);
    const auto [coins, science] = EarnedOver(how);
    const auto [playedCoins, playedScience] = EarnedOver(played);
    EXPECT_NEAR(coins, playedCoins, playedCoins * 0.02);
    EXPECT_NEAR(science, playedScience, playedScience * 0.02);
  }
}

/// The Coins of a start two hours after the start of a run with the video boost on, in which the clock stepped 4
/// minutes or as long was played. The step moves the device's clock as far as playing moves the world's, so both runs
/// end at the same moment.
double CoinsTwoHoursAfterAStep(bool stepped) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path folder = test::TempFolder() / (stepped ? "step then away" : "played then away");
  Json saved = Driver::Fixture("middle");
  saved["player"]["dateLastSave"] = start.ToBinary();
  {
    DriverProcess game(folder, {"--server", "none", "--now", start.ToIso()});
    game.Do("pref Key_HaveAcceptPrivacy true");
    game.Do("pref Key_GameData " + Json(saved.dump()).dump());
    game.Do("until PlayScene");
    Start(game, Running::VideoBoost);
    game.Do(stepped ? "clock 240" : "run 240");
    game.Do("run 1");
    game.Quit();
  }
  DriverProcess game(folder, {"--server", "none", "--now", start.AddSeconds(2 * kHour).ToIso()});
  game.Do("until PlayScene");
  game.Do("run 1");
  const double coins = Coins(game.State());
  game.Quit();
  return coins;
}

TEST(AStepOfTheClockInARun, IsNotPaidAgainByTheNextAbsence) {
  const double played = CoinsTwoHoursAfterAStep(false);
  EXPECT_NEAR(CoinsTwoHoursAfterAStep(true), played, played * 0.01);
}

/// A device logs in to an account, and the clock leaps `leap` seconds `framesAfter` frames after the download has
/// replaced the game. Gives the Coins earned since then, through a minute of play, a return from the background and a
/// start an hour later, and how many times an absence was shown.
std::pair<double, int> EarnedAfterALeapAtALogin(const server::Server& backend, double leap, int framesAfter) {
  const std::string name = fmt::format("{} {}", leap, framesAfter);
  const std::string address = fmt::format("{}-{}@orvalis.example", leap, framesAfter);
  Device a("a " + name, backend, Driver::Fixture("middle"));
  a.Bind(address);
  a.Quit();

  Device b("b " + name, backend, Driver::Fixture("early"));
  b.StartLogIn(address);
  b.Do("tap DlgChangeAccount/btnLogin");
  b.Do("gone PlayScene");
  const double coins = b.Coins();
  b.Do(fmt::format("run {}", framesAfter * Driver::kFrameSeconds));
  b.Do(fmt::format("sleep {}", leap));
  platform::clock::AdvanceWallClock(leap);
  b.Do("until PlayScene");
  int greetings = 0;
  const auto greeted = [&greetings](Device& device) {
    device.Do("run 1");
    if (!device.IsShown("UIOfflineIncome")) return;
    ++greetings;
    device.Tap("UIOfflineIncome/OnBtnCancel");
    device.Do("gone UIOfflineIncome");
  };
  greeted(b);
  b.Do("run 60");
  b.Do("away 60");
  platform::clock::AdvanceWallClock(60);
  greeted(b);
  b.Quit();
  platform::clock::AdvanceWallClock(kHour);
  Device again("b " + name, backend);
  greeted(again);
  const double earned = again.Coins() - coins;
  again.Quit();
  return {earned, greetings};
}

class ALoginToAnAccount : public testing::Test {
 protected:
  // The backend keeps the world's time, which the devices' leaps move on too.
  void SetUp() override { platform::clock::UseVirtual(DateTime::Parse("2030-01-07T12:00:00Z").value()); }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
};

TEST_F(ALoginToAnAccount, PaysALeapInTheFrameAfterItsDownloadOnceAsALeapLaterInThePlay) {
  for (const double leap : {600.0, 20 * kHour}) {
    SCOPED_TRACE(leap);
    const auto [later, greetingsLater] = EarnedAfterALeapAtALogin(backend, leap, 200);
    const auto [after, greetingsAfter] = EarnedAfterALeapAtALogin(backend, leap, 0);
    EXPECT_NEAR(after, later, later * 0.02);
    EXPECT_EQ(greetingsAfter, greetingsLater);
  }
}
