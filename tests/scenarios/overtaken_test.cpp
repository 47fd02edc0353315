// Two devices of one player, seen from outside on the real clock: a device that another has overtaken asks which game
// to keep while it plays, and a choice of the cloud's game that can't load yet keeps its question, so that nothing is
// played in a game that is about to be replaced.

#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

constexpr int kGems = 5000;
constexpr int kAlienPrice = 50;

/// Nova plays on device A, where she made her account, and on device B, which logged in to it. Each has Gems to spend.
class OneGameOnTwoDevices : public testing::Test {
 protected:
  void SetUp() override {
    Json game = Driver::Fixture("late");
    game["player"]["name"] = "Nova";
    game["player"]["rmb"] = std::to_string(kGems);
    a.emplace("a", wire.Url(), game);
    a->Bind(kNova);
    novaId = a->PlayerId();
    b.emplace("b", backend, Driver::Fixture("early"));
    b->LogIn(kNova);
    ASSERT_EQ(b->Gems(), kGems);
    a->Do("run 1");
  }

  void TearDown() override {
    for (auto* device : {&a, &b}) {
      if (*device) (*device)->Quit();
    }
  }

  /// Plays on until the device asks which game to keep, for at most `seconds` of real time.
  static testing::AssertionResult AskedWithin(Device& device, double seconds) {
    if (device.PlayUntil([&] { return device.IsShown("DlgDataVersionSelect"); }, 0.2, seconds)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "not asked within " << seconds << " s";
  }

  /// Plays on until Nova's copy holds that many Gems.
  bool CopyReaches(Device& device, int gems) const {
    return device.PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5);
  }

  static int Questions(Device& device) {
    int questions = 0;
    const Json screen = device.Do("screen");
    for (const Json& dialog : screen["dialogs"]) questions += dialog == "DlgDataVersionSelect";
    return questions;
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut wire{backend.Url()};
  std::string novaId;
  std::optional<Device> a;
  std::optional<Device> b;
};

TEST_F(OneGameOnTwoDevices, EachDeviceThatTheOtherOvertakesAsksWhileItPlaysAndOnce) {
  a->OpenTheMarket();
  b->OpenTheMarket();
  b->BuyAnAlien();
  CopyReaches(*b, kGems - kAlienPrice);
  ASSERT_EQ(CopyGems(novaId), kGems - kAlienPrice);

  // A learns of B's write from its push, and asks at the latest at its next purchase, which can no longer be made.
  EXPECT_TRUE(AskedWithin(*a, 5));
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect/txtUnreachable"))
      << "the question says that the server is out of reach";
  EXPECT_THROW(a->BuyAnAlien(), DriverError) << "A plays on in a game that the copy has overtaken";
  a->Do("run 60");
  EXPECT_EQ(Questions(*a), 1);
  EXPECT_EQ(CopyGems(novaId), kGems - kAlienPrice) << "A wrote over B's write";

  a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect"));
  CopyReaches(*a, kGems);
  EXPECT_EQ(CopyGems(novaId), kGems) << "A's game did not replace the copy";

  // So B is overtaken in its turn, and asks.
  EXPECT_TRUE(AskedWithin(*b, 5));
  EXPECT_THROW(b->BuyAnAlien(), DriverError);
  b->Do("run 10");
  EXPECT_EQ(Questions(*b), 1);
  b->Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_EQ(b->Gems(), kGems) << "B has not A's game";
  EXPECT_FALSE(b->IsShown("DlgDataVersionSelect"));
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect")) << "A is asked about its own write";

  // Each plays on in the one game, and its purchases reach the copy without a question.
  b->OpenTheMarket();
  b->BuyAnAlien();
  CopyReaches(*b, kGems - kAlienPrice);
  EXPECT_EQ(CopyGems(novaId), kGems - kAlienPrice);
}

/// Where the device stands when the link comes back after a "Load the cloud game" that could not reach the server.
enum class Then { PlaysOn, IsKilledAndStartsWithoutTheServer };

/// A has been asked about B's newer copy, and its "Load the cloud game" can't reach the server.
class ACloudGameChosenOffline : public OneGameOnTwoDevices {
 protected:
  /// B buys an alien and leaves; A starts again and is asked. Then the link drops, and A takes the cloud's game.
  void TakeTheCloudGameAsTheLinkDrops() {
    b->OpenTheMarket();
    b->BuyAnAlien();
    b->Quit();
    b.reset();
    a->Quit();
    a.emplace("a", wire.Url());
    ASSERT_TRUE(a->IsShown("DlgDataVersionSelect"));
    ASSERT_EQ(a->Gems(), kGems);
    wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
    wire.SetDown(true);
    wire.DropCutConnections();
    a->Tap("DlgDataVersionSelect/OnBtnUseServer");
    a->Do("run 5");
  }
};

class ACloudGameThatCannotLoadYet : public ACloudGameChosenOffline, public testing::WithParamInterface<Then> {};

TEST_P(ACloudGameThatCannotLoadYet, KeepsItsQuestionUntilItLoadsAndNothingIsPlayedMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(TakeTheCloudGameAsTheLinkDrops());
  EXPECT_TRUE(a->IsShown("DlgDataVersionSelect")) << "the question went while its choice can't be made";
  EXPECT_TRUE(a->IsShown("DlgDataVersionSelect/txtUnreachable")) << "nothing says why the game stays";
  EXPECT_THROW(a->Do("tap UIMenuBar/menuTglAlien"), DriverError) << "the game that is to be replaced can be played";

  if (GetParam() == Then::IsKilledAndStartsWithoutTheServer) {
    const std::string gemsOfTheCopy = a->Text("DlgDataVersionSelect/txtServerHC");
    const std::string planetOfTheCopy = a->Text("DlgDataVersionSelect/txtServerMaxPlanetId");
    a->Kill();
    a.emplace("a", kNoServer);
    a->Do("run 3");
    EXPECT_TRUE(a->IsShown("DlgDataVersionSelect")) << "the recorded choice was forgotten";
    EXPECT_TRUE(a->IsShown("DlgDataVersionSelect/txtUnreachable"));
    // The copy's figures, as the player saw them, though the server that told them can't be reached.
    EXPECT_EQ(a->Text("DlgDataVersionSelect/txtServerHC"), gemsOfTheCopy);
    EXPECT_EQ(a->Text("DlgDataVersionSelect/txtServerMaxPlanetId"), planetOfTheCopy);
    EXPECT_THROW(a->Do("tap UIMenuBar/menuTglAlien"), DriverError);
    a->Quit();
    a.emplace("a", wire.Url());
  }
  a->Do("away 3600");
  EXPECT_TRUE(a->IsShown("DlgDataVersionSelect"));
  EXPECT_FALSE(a->IsShown("UIOfflineIncome")) << "a game about to be replaced offers its welcome back";
  EXPECT_EQ(a->Gems(), kGems);

  // The link comes back, and the choice is made: the cloud's game comes in, with nothing played since lost.
  wire.Disarm();
  wire.SetDown(false);
  a->PlayUntil([&] { return a->Gems() == kGems - kAlienPrice; }, 0.5);
  a->Do("until PlayScene");
  a->Do("run 1");
  EXPECT_EQ(a->Gems(), kGems - kAlienPrice) << "the cloud's game never came";
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect"));
  EXPECT_EQ(CopyGems(novaId), kGems - kAlienPrice);
}

TEST_F(ACloudGameThatCannotLoadYet, CanStillBeGivenUpForTheGameOnTheDevice) {
  ASSERT_NO_FATAL_FAILURE(TakeTheCloudGameAsTheLinkDrops());
  ASSERT_TRUE(a->IsShown("DlgDataVersionSelect/txtUnreachable"));
  a->Do("away 3600");  // The welcome back waits while the game is to be replaced.
  ASSERT_FALSE(a->IsShown("UIOfflineIncome"));

  a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
  a->Await("until Dialog/ButtonConfirm");  // The keeping waits for the server too, and says so.
  a->Tap("Dialog/ButtonConfirm");
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect"));
  // The game stays, and so does the time away from it.
  ASSERT_NO_THROW(a->Await("until UIOfflineIncome")) << "the game kept gives no welcome back";
  a->Tap("UIOfflineIncome/OnBtnCancel");
  // Two purchases, so that the game is told from the copy that B wrote.
  a->OpenTheMarket();
  a->BuyAnAlien();
  a->BuyAnAlien();
  wire.Disarm();
  wire.SetDown(false);
  CopyReaches(*a, kGems - 2 * kAlienPrice);
  EXPECT_EQ(a->Gems(), kGems - 2 * kAlienPrice) << "the game on the device was replaced after all";
  EXPECT_EQ(CopyGems(novaId), a->Gems()) << "the kept game never reached the copy";
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect"));
}

TEST_F(ACloudGameThatCannotLoadYet, IsAskedAgainWithoutTheUnreachableServerWhenTheCopyIsNewerStill) {
  ASSERT_NO_FATAL_FAILURE(TakeTheCloudGameAsTheLinkDrops());
  ASSERT_TRUE(a->IsShown("DlgDataVersionSelect/txtUnreachable"));
  const std::string gemsShown = a->Text("DlgDataVersionSelect/txtServerHC");
  b.emplace("b", backend);  // B writes again meanwhile.
  b->OpenTheMarket();
  b->BuyAnAlien();
  ASSERT_TRUE(CopyReaches(*b, kGems - 2 * kAlienPrice));

  wire.Disarm();
  wire.SetDown(false);
  EXPECT_TRUE(a->PlayUntil([&] { return a->Text("DlgDataVersionSelect/txtServerHC") != gemsShown; }))
      << "the question never showed the newer copy";
  EXPECT_TRUE(a->IsShown("DlgDataVersionSelect"));
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect/txtUnreachable"))
      << "the question of the newer copy says that the server can't be reached";
  EXPECT_EQ(a->Gems(), kGems);
}

INSTANTIATE_TEST_SUITE_P(Choices, ACloudGameThatCannotLoadYet,
                         testing::Values(Then::PlaysOn, Then::IsKilledAndStartsWithoutTheServer), [](const auto& info) {
                           return info.param == Then::PlaysOn ? std::string("InTheSameRun")
                                                              : std::string("AfterAKillAndAStartWithoutTheServer");
                         });

/// An answer given again at a start without the server, before anyone has signed in, and how the server comes back.
struct AnswerBeforeASignIn {
  const char* name;
  const char* button;
  bool startsAgainWithTheServer;
};

void PrintTo(const AnswerBeforeASignIn& answer, std::ostream* out) { *out << answer.name; }

class AnAnswerBeforeASignIn : public ACloudGameChosenOffline,
                              public testing::WithParamInterface<AnswerBeforeASignIn> {};

/// A is killed, starts without the server and is asked again; the answer tapped then is made as tapped once the server
/// is back, and nothing is asked again.
TEST_P(AnAnswerBeforeASignIn, IsMadeAsTappedOnceTheServerIsBack) {
  ASSERT_NO_FATAL_FAILURE(TakeTheCloudGameAsTheLinkDrops());
  a->Kill();
  wire.Disarm();
  a.emplace("a", wire.Url());
  a->Do("run 3");
  ASSERT_TRUE(a->IsShown("DlgDataVersionSelect/txtUnreachable"));

  const bool keeps = std::string(GetParam().button).ends_with("OnBtnUseLocal");
  a->Tap(GetParam().button);
  int gems = kGems - kAlienPrice;  // B's, in the copy.
  if (keeps) {
    a->Await("until Dialog/ButtonConfirm");
    a->Tap("Dialog/ButtonConfirm");
    ASSERT_FALSE(a->IsShown("DlgDataVersionSelect"));
    // Two purchases, so that the game is told from the copy that B wrote.
    a->OpenTheMarket();
    a->BuyAnAlien();
    a->BuyAnAlien();
    gems = kGems - 2 * kAlienPrice;
  } else {
    a->Do("run 3");
    EXPECT_TRUE(a->IsShown("DlgDataVersionSelect")) << "the question went while its choice can't be made";
    EXPECT_THROW(a->Do("tap UIMenuBar/menuTglAlien"), DriverError) << "the game that is to be replaced can be played";
  }

  if (GetParam().startsAgainWithTheServer) a->Quit();
  wire.SetDown(false);
  if (GetParam().startsAgainWithTheServer) a.emplace("a", wire.Url());
  bool askedAgain = false;
  a->PlayUntil(
      [&] {
        askedAgain |= keeps && a->IsShown("DlgDataVersionSelect");
        return a->Gems() == gems && CopyGems(novaId) == gems;
      },
      0.5);
  a->Do("until PlayScene");
  a->Do("run 3");
  EXPECT_EQ(a->Gems(), gems) << (keeps ? "the game on the device was replaced" : "the cloud's game never came");
  EXPECT_EQ(CopyGems(novaId), gems);
  EXPECT_FALSE(askedAgain || a->IsShown("DlgDataVersionSelect")) << "asked again";
}

constexpr AnswerBeforeASignIn kAnswersBeforeASignIn[] = {
    {"LoadTheCloudGameAndStartAgainWithTheServer", "DlgDataVersionSelect/OnBtnUseServer", true},
    {"LoadTheCloudGameAndTheLinkComesBack", "DlgDataVersionSelect/OnBtnUseServer", false},
    {"KeepThisGameAndTheLinkComesBack", "DlgDataVersionSelect/OnBtnUseLocal", false},
};

INSTANTIATE_TEST_SUITE_P(Answers, AnAnswerBeforeASignIn, testing::ValuesIn(kAnswersBeforeASignIn),
                         [](const auto& info) { return std::string(info.param.name); });

/// A record of a choice, damaged while A was closed. `VERSION` stands for the version of the copy that A descends from,
/// `PLAYER` for Nova's id.
struct DamagedChoice {
  const char* name;
  std::string text;
};

void PrintTo(const DamagedChoice& choice, std::ostream* out) { *out << choice.name; }

const DamagedChoice kDamagedChoices[] = {
    {"NotJson", R"({"game":"device","copy)"},
    {"AnArray", R"(["device",VERSION,"PLAYER"])"},
    {"SixtyFourMegabytesOfText", std::string(64 << 20, 'x')},
    {"ACopyThatIsText", R"({"game":"cloud","copy":"x","player":"PLAYER","hc":"4950","planet":"12"})"},
    {"GemsThatAreNoCount", R"({"game":"cloud","copy":1,"player":"PLAYER","hc":"-1e308","planet":"12"})"},
    {"APlanetThatIsMarkup", R"({"game":"cloud","copy":1,"player":"PLAYER","hc":"4950","planet":"<b>x</b>"})"},
};

class AChoiceOnRecord : public OneGameOnTwoDevices, public testing::WithParamInterface<DamagedChoice> {
 protected:
  /// Stores `text` as A's record of a choice, with A closed. A ends before its leaving writes the copy, so that the
  /// copy is still the one that A's game descends from.
  void StoreChoice(std::string text) {
    const std::string version = std::to_string(a->Do("pref Key_ServerDataVer")["value"].get<int64_t>());
    a->LeaveUnwritten();
    a.reset();
    for (const auto& [mark, value] : {std::pair<std::string, std::string>("VERSION", version), {"PLAYER", novaId}}) {
      for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.replace(at, mark.size(), value);
    }
    SQLite::Database prefs(test::TempFolder() / "a" / "prefs.db", SQLite::OPEN_READWRITE);
    SQLite::Statement store(prefs, "INSERT OR REPLACE INTO preferences VALUES ('Key_GameChoice', ?)");
    store.bind(1, text);
    store.exec();
  }
};

/// A starts as usual, with no question while the copy is its own; once B writes, A is asked about B's copy, and its
/// answer reaches the copy.
TEST_P(AChoiceOnRecord, ThatIsDamagedBlocksNothing) {
  ASSERT_NO_FATAL_FAILURE(StoreChoice(GetParam().text));
  a.emplace("a", wire.Url());
  a->Do("run 3");
  EXPECT_THAT(a->Do("log")["entries"].dump(), testing::HasSubstr("choice of game that can't be read was dropped"));
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect")) << "asked with no newer copy";
  if (a->IsShown("DlgDataVersionSelect")) a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
  ASSERT_EQ(a->Gems(), kGems);

  b->OpenTheMarket();
  b->BuyAnAlien();
  CopyReaches(*b, kGems - kAlienPrice);
  ASSERT_EQ(CopyGems(novaId), kGems - kAlienPrice);
  ASSERT_TRUE(AskedWithin(*a, 10)) << "A was never asked about B's newer copy";
  EXPECT_EQ(a->Text("DlgDataVersionSelect/txtServerHC"), "4.95K") << "not asked about B's copy";

  a->Tap("DlgDataVersionSelect/OnBtnUseLocal");
  CopyReaches(*a, kGems);
  EXPECT_EQ(CopyGems(novaId), kGems) << "A's answer never reached the copy";
  EXPECT_FALSE(a->IsShown("DlgDataVersionSelect"));
  EXPECT_TRUE(a->Do("pref Key_GameChoice")["value"].is_null());
}

INSTANTIATE_TEST_SUITE_P(Damaged, AChoiceOnRecord, testing::ValuesIn(kDamagedChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// A record as the game writes it, but for a game that is neither of the two that the question offers.
const DamagedChoice kChoicesOfNoGame[] = {
    {"AGameThatIsNeitherSide", R"({"game":"both","copy":VERSION,"player":"PLAYER","hc":"4950","planet":"12"})"},
};

INSTANTIATE_TEST_SUITE_P(DamagedGame, AChoiceOnRecord, testing::ValuesIn(kChoicesOfNoGame),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
