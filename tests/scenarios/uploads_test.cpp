// The game's writes to its copy on the server, seen from outside: over a slow link, a lost reply and a kill, the copy
// catches up with the game, no one is asked anything, and nothing is paid twice.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;

constexpr int kGems = 5000;

/// Mike, with Gems to spend, has his alien market open. Nova has an account too.
class Purchases : public TwoPlayers {
 protected:
  void SetUp() override {
    TwoPlayers::SetUp();
    Json game;
    {
      Device mike("mike", wire.Url());
      game = mike.State();
      mike.Quit();
    }
    game["player"]["rmb"] = std::to_string(kGems);
    mike.emplace("mike", wire.Url(), game);
    mike->Do("run 11");  // Saved and uploaded, with its gift unread.
    mike->Tap("UIMenuBar/menuTglAlien");
    mike->Tap("UIAlienList/transMarketButton");
  }

  void TearDown() override {
    if (mike) mike->Quit();
  }

  /// Buys the first alien on offer: a spend of Gems, which is uploaded at once.
  void BuyAnAlien() {
    mike->Do("tap UIAlienMarketSingleCell[0]/OnBtnBuy");
    mike->Do("until DlgLootInfo/ButtonClose");
    mike->Do("tap DlgLootInfo/ButtonClose");
    mike->Do("gone DlgLootInfo");
  }

  /// Holds every request from the next upload on, as a slow link does, and plays on meanwhile.
  void HoldTheNextUpload() {
    wire.CutAt("\"UploadData", test::WireCut::Moment::Held);
    mike->Do("patience 0");
  }

  void Release() {
    wire.Release();
    mike->Do("patience 2");
  }

  /// Plays on until Mike's copy holds his game as it is.
  testing::AssertionResult CopyCatchesUp() {
    int gems = 0;
    mike->Do("run 0.2");
    if (mike->PlayUntil([&] { return CopyGems(mikeId) == (gems = mike->Gems()); }, 0.2)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the copy has " << CopyGems(mikeId) << " Gems, the game " << gems;
  }

  /// Expects the copy to hold what the purchases changed in each section that they asked for: the Gems, the statistics
  /// of what was spent, and the aliens bought.
  void ExpectCopyHoldsThePurchases() {
    const Json copy =
        Json::parse(ServerHolds("SELECT document FROM saves WHERE player = ?", mikeId, std::string("{}")));
    const Json game = mike->State();
    EXPECT_EQ(copy["player"]["rmb"], game["player"]["rmb"]);
    EXPECT_EQ(copy["statistic"]["consumeHC"], game["statistic"]["consumeHC"]) << "the statistics were left out";
    EXPECT_EQ(copy["alienSys"], game["alienSys"]) << "the aliens were left out";
  }

  void ExpectNothingAsked() {
    const Json screen = mike->Do("screen");
    EXPECT_FALSE(mike->IsShown("DlgDataVersionSelect")) << screen["texts"];
    EXPECT_FALSE(mike->IsShown("Dialog/ButtonConfirm")) << screen["texts"];
  }

  std::optional<Device> mike;
};

class WithinOneRoundTrip : public Purchases, public testing::WithParamInterface<int> {};

TEST_P(WithinOneRoundTrip, EveryPurchaseReachesTheCopyWithoutAQuestion) {
  HoldTheNextUpload();
  for (int purchase = 0; purchase < GetParam(); ++purchase) BuyAnAlien();
  ASSERT_TRUE(wire.HasCut());
  ASSERT_EQ(mike->Gems(), kGems - GetParam() * 50);
  const int held = wire.Passed("\"UploadData");
  Release();
  EXPECT_TRUE(CopyCatchesUp());
  ExpectCopyHoldsThePurchases();
  ExpectNothingAsked();
  // The first write was on its way; what came meanwhile went in one more.
  EXPECT_EQ(wire.Passed("\"UploadData") - held, GetParam() == 1 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Purchases, WithinOneRoundTrip, testing::Values(1, 3, 10));

TEST_F(Purchases, APurchaseWritesEverySectionThatItChanged) {
  BuyAnAlien();
  EXPECT_TRUE(CopyCatchesUp());
  ExpectCopyHoldsThePurchases();
  ExpectNothingAsked();
}

/// A write is given up on a link so slow that its reply comes after the game stopped waiting, with a purchase waiting
/// behind it; then the link is quick again, with the connection as it was and nothing more bought. With the market
/// open or closed.
class AWriteGivenUp : public Purchases, public testing::WithParamInterface<bool> {};

TEST_P(AWriteGivenUp, IsSentAgainAndWhatWaitedBehindItReachesTheCopy) {
  HoldTheNextUpload();
  BuyAnAlien();
  BuyAnAlien();
  if (!GetParam()) mike->Tap("DlgAlienMarket/ButtonClose");
  ASSERT_TRUE(wire.HasCut());
  // Past the time that the game waits for a reply, with the game's clock near the real one, as the player's is.
  mike->PlayInRealTime(17);
  Release();
  ASSERT_TRUE(CopyCatchesUp());
  ExpectCopyHoldsThePurchases();
  ExpectNothingAsked();
}

INSTANTIATE_TEST_SUITE_P(Purchases, AWriteGivenUp, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheMarketOpen" : "WithTheMarketClosed"; });

TEST_F(Purchases, AGameThatCannotBeReadAfterAKillWithAWriteOnItsWayLeavesTheCopyAsItWasAndAsks) {
  const int64_t version = CopyVersion(mikeId);
  const int gems = CopyGems(mikeId);
  HoldTheNextUpload();
  BuyAnAlien();
  ASSERT_TRUE(wire.HasCut());
  mike->Kill();
  mike.reset();
  wire.Release();
  wire.Disarm();

  mike.emplace("mike", wire.Url(), Json("a saved game that cannot be read"));
  mike->Do("run 5");
  mike->Do("log");  // The game that cannot be read is reported.
  EXPECT_TRUE(mike->IsShown("DlgDataVersionSelect")) << "the blank game was taken for the copy's own";
  EXPECT_EQ(CopyVersion(mikeId), version) << "the blank game replaced the copy";
  EXPECT_EQ(CopyGems(mikeId), gems);
}

/// The switch's write is asked for while the purchase's is on its way, and so is merged into what waits behind it: it
/// still carries the unread mail and the pending score, which routine writes leave out, and each pays once.
TEST_F(Purchases, ALoginRightAfterAPurchaseTakesTheGameItsMailAndItsScoreToTheCopyWithoutAQuestion) {
  mike->Do("pref Key_HistoryHuman " + std::to_string(kPendingOfMike));
  HoldTheNextUpload();
  BuyAnAlien();
  const int gems = mike->Gems();
  mike->Tap("DlgAlienMarket/ButtonClose");
  mike->StartLogIn(kNova);
  mike->Do("tap DlgChangeAccount/btnLogin");
  mike->Do("run 0.5");
  Release();
  mike->Do("gone PlayScene");
  mike->Do("until PlayScene");
  mike->Do("run 1");
  EXPECT_EQ(mike->Name(), "Nova") << "the login was held back";
  EXPECT_EQ(CopyGems(mikeId), gems);
  std::vector<std::string> parked;
  for (const Json& mail : CopyHolds(mikeId, "emailSys.emails")) parked.push_back(mail.value("title", ""));
  EXPECT_THAT(parked, ElementsAre("Gift for Mike")) << "the copy lacks the unread mail";
  EXPECT_EQ(CopyHolds(mikeId, "pendingScore.human"), kPendingOfMike) << "the copy lacks the pending score";

  mike->LogIn(kMike);
  EXPECT_EQ(mike->Name(), "Mike");
  EXPECT_THAT(mike->ReadAllMail(), ElementsAre("Gift for Mike"));
  EXPECT_EQ(mike->Gems(), gems + 50);
  mike->Tap("Canvas/Leaderboard");
  mike->Do("run 3");
  EXPECT_EQ(TotalScore(mikeId), kPendingOfMike);
}

TEST_F(Purchases, ALostReplyAndPurchasesWhileTheLinkComesBackReachTheCopyWithoutAQuestion) {
  wire.CutAt("\"UploadData", test::WireCut::Moment::AfterTheRequest);
  BuyAnAlien();
  ASSERT_TRUE(PlayUntilCut(*mike, wire));
  const std::string lost = Json::parse(mike->Do("pref Key_UploadQueue")["value"].get<std::string>())["sending"]["name"];
  mike->Do("patience 0");
  for (int purchase = 0; purchase < 3; ++purchase) BuyAnAlien();
  mike->Do("patience 2");
  // The link breaks, and comes back.
  wire.DropCutConnections();
  EXPECT_TRUE(CopyCatchesUp());
  ExpectNothingAsked();
  // Its name told the server that the write had landed, and the purchases since went on in one more.
  EXPECT_EQ(wire.Passed(lost), 2);
}

TEST_F(Purchases, AKillWithWritesWaitingLosesNone) {
  HoldTheNextUpload();
  for (int purchase = 0; purchase < 3; ++purchase) BuyAnAlien();
  const int gems = mike->Gems();
  mike->Kill();
  mike.reset();
  wire.Release();
  wire.Disarm();

  mike.emplace("mike", wire.Url());
  EXPECT_EQ(mike->Gems(), gems);
  EXPECT_TRUE(CopyCatchesUp());
  ExpectNothingAsked();
}

TEST_F(Purchases, AWriteHeldWhenThePlayerLogsInAnywayGivesTheNewPlayersGameAndCopyNothing) {
  const int64_t versionOfNova = CopyVersion(novaId);
  HoldTheNextUpload();
  BuyAnAlien();
  mike->Tap("DlgAlienMarket/ButtonClose");
  mike->StartLogIn(kNova);
  mike->Do("tap DlgChangeAccount/btnLogin");
  // Mike's game could not be sent away: the player logs in all the same.
  mike->PlayUntil([&] { return mike->IsShown("Dialog/ButtonConfirm"); });
  mike->Do("tap Dialog/ButtonConfirm");
  mike->Do("run 0.5");
  Release();
  mike->Do("gone PlayScene");
  mike->Do("until PlayScene");
  mike->Do("run 5");
  EXPECT_EQ(mike->Name(), "Nova");
  EXPECT_EQ(mike->Gems(), gemsOfNova);
  ExpectNothingAsked();
  EXPECT_EQ(CopyVersion(novaId), versionOfNova) << "Nova's copy took a write of Mike's game";
  EXPECT_EQ(CopyGems(novaId), gemsOfNova);
}

/// Mike logs in to Nova, whose sign-in is accepted while the write that sends his game away, with his gift, has gone
/// unanswered: the write that still waits when her game comes carries neither his gift nor hers into her copy.
TEST_F(TwoPlayers, ASwitchsWriteThatStillWaitsWhenTheNewGameComesCarriesNoMailIntoTheNewPlayersCopy) {
  Device mike("mike", wire.Url());
  ASSERT_THAT(mike.AwaitMail(), ElementsAre("Gift for Mike"));
  mike.Do("run 11");
  mike.StartLogIn(kNova);
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::TheRequestAloneIsLost);
  mike.Do("tap DlgChangeAccount/btnLogin");
  mike.Await("until Dialog/ButtonConfirm");  // The game could not be sent away: log in all the same?
  mike.Reload("Dialog/ButtonConfirm");
  ASSERT_EQ(mike.Name(), "Nova");
  EXPECT_THAT(mike.MailTitles(), ElementsAre("Welcome back, Nova"));
  mike.Do("run 10");
  EXPECT_FALSE(mike.IsShown("DlgDataVersionSelect"));
  EXPECT_EQ(CopyHolds(novaId, "emailSys"), Json()) << "the copy holds the mail that the device took";
  EXPECT_EQ(CopyHolds(novaId, "pendingScore"), Json());
  EXPECT_EQ(CopyHolds(novaId, "player.name"), "Nova");
  mike.Quit();
}

/// Mike's login to Nova sends his game, with his unread gift, to his copy, and then her sign-in is refused, or the
/// device is killed at a moment of that: he stays, and keeps his gift, which his copy must not hold for another device
/// to pay again.
class ARefusedLogin : public TwoPlayers, public testing::WithParamInterface<CutOff> {};

TEST_P(ARefusedLogin, TakesTheMailThatItSentAwayOutOfTheCopy) {
  const CutOff& cut = GetParam();
  int sentWithTheGift = 0;
  {
    Device mike("mike", wire.Url());
    ASSERT_THAT(mike.AwaitMail(), ElementsAre("Gift for Mike"));
    mike.Do("run 11");
    mike.StartLogIn(kNova);
    mike.Do("type DlgChangeAccount/inputPassword starlight2");
    if (cut.request) {
      wire.CutAt(cut.request, cut.moment);
      mike.Do("tap DlgChangeAccount/btnLogin");
      ASSERT_TRUE(PlayUntilCut(mike, wire));
      mike.Kill();
      wire.Disarm();
    } else {
      mike.Tap("DlgChangeAccount/btnLogin");
      mike.Await("until Dialog/ButtonConfirm");
      mike.Tap("Dialog/ButtonConfirm");
      mike.Quit();
    }
    sentWithTheGift = wire.Passed("Gift for Mike");
  }
  {
    Device mike("mike", wire.Url());
    mike.Do("run 3");
    EXPECT_EQ(mike.Name(), "Mike");
    EXPECT_THAT(mike.MailTitles(), ElementsAre("Gift for Mike"));
    mike.Quit();
  }
  // Nor does any write on the way to the end take it to the copy again.
  EXPECT_EQ(wire.Passed("Gift for Mike"), sentWithTheGift) << "a write after the refusal took the gift to the copy";
  Device other("mike-elsewhere", wire.Url(), Driver::Fixture("early"));
  other.LogIn(kMike);
  EXPECT_THAT(other.ReadAllMail(), testing::IsEmpty()) << "the gift pays on both devices";
}

INSTANTIATE_TEST_SUITE_P(
    CutOff, ARefusedLogin,
    testing::Values(CutOff{"BeforeTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::BeforeTheRequest, "Mike"},
                    CutOff{"DuringTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest, "Mike"},
                    CutOff{"BeforeTheSignIn", "\"auth.password\"", test::WireCut::Moment::BeforeTheRequest, "Mike"},
                    CutOff{"BeforeTheSignInsRefusal", "\"auth.password\"", test::WireCut::Moment::AfterTheRequest,
                           "Mike"},
                    CutOff{"Never", nullptr, test::WireCut::Moment::BeforeTheRequest, "Mike"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
