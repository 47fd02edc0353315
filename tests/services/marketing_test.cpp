/*
 * Plays through the parts of the game that reach outside it: screenshots and sharing, feedback,
 * rating, links and promoted apps. The tests tap controls by their path, let time run, and then
 * look at what the device was handed, which the driver collects in its outbox. The Marketing
 * fixture brings the game to the right planet or dialog and picks entries out of that outbox.
 * Reading the outbox empties it, so each look covers just what came since the one before, and the
 * order of looks and taps matters.
 */
#include <gmock/gmock.h>

#include "driver/promoted_apps.h"
#include "driver/staged_games.h"
#include "framework/l10n.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/text.h"
#include "scene/planet_events.h"
#include "services/ads/x_app_key_config.h"
#include "services/rating/rate_manager.h"
#include "ui/driven_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kRatingPage[] = "https://orvalis.example/rate";

class Marketing : public DrivenTest {
 protected:
  // The other tests start from the "middle" save with its tutorial step set to 10; the step has to
  // be in the save before the game is entered.
  void Enter() {
    Json game = Fixture("middle");
    game["player"]["tutStep"] = 10;
    EnterGame(game);
  }

  /// One field of the entries of one type that the device was handed since the last look.
  std::vector<std::string> Handed(const char* type, const char* field) {
    std::vector<std::string> values;
    // One look takes entries of every type, and those of other types are dropped here. A test that
    // needs both links and clipboard texts from the same moment has to gather them in one loop
    // over Outbox() instead.
    for (const Json& entry : Outbox()) {
      if (entry["type"] == type) values.push_back(entry[field]);
    }
    return values;
  }

  std::vector<std::string> Links() { return Handed("link", "url"); }

  void ArriveAt(int planet) {
    EnterGame(GameArrivingAt(planet));
    Until("UIPlanetInfo/btnExplore");
  }

  void TakeScreenshot() {
    ArriveAt(9);
    Tap("UIPlanetInfo/btnScreenshot");
    Tap("UIPlanetInfo/goPanelScreenshot/OnBtnClick");
    Until("CanvasScreenshot");
  }

  // Goes through a whole visit, since the question about liking the game comes up after the player
  // has left the planet.
  void ExploreAndLeave(int planet) {
    ArriveAt(planet);
    Tap("UIPlanetInfo/btnExplore");
    TapThroughLoot(*this);
    Tap("UIPlanetInfo/btnLeave");
  }

  // Posts the end of a departure without another visit. The four seconds leave time for a prompt
  // to appear, so that its absence afterwards means something.
  void RepeatDeparture() {
    NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniLeaveFinish);
    Run(4);
  }
};

TEST_F(Marketing, AScreenshotCanBeSavedAndShared) {
  TakeScreenshot();
  EXPECT_TRUE(IsShown("UIPlanetInfo/goPanelScreenshot"));
  EXPECT_FALSE(IsShown("UIPlanetInfo/Signature"));

  Tap("CanvasScreenshot/OnBtnDownload");
  Until("Tips");
  const auto pictures = Handed("picture", "path");
  // The name starts with the date of the game's clock; the prefix leaves the last digit of the day
  // open, so 1 to 9 January 2030 all match.
  ASSERT_THAT(pictures, ElementsAre(HasSubstr("Pictures/2030010")));
  EXPECT_EQ(engine::Sprite::FromFile(pictures[0]).Size(), engine::kDesignSize);
  Run(2);

  // The save may already hold a count, so the test compares with the value before the tap and not
  // with 1.
  const auto shares = Game::statistic->countShare;
  Tap("CanvasScreenshot/OnBtnShare");
  Until("ShareSheet");
  Tap("ShareSheet/OnBtnCopy");
  EXPECT_EQ(Game::statistic->countShare, shares + 1);
  EXPECT_THAT(Handed("clipboard", "text"),
              ElementsAre(AllOf(StartsWith("I have reached"), HasSubstr("\nhttps://orvalis.example/download"))));
}

TEST_F(Marketing, APictureThatCannotBeWrittenIsReportedAndNotCounted) {
  TakeScreenshot();
  // A folder that is not empty stands where the picture should go, so the file can neither be
  // opened for writing nor be put in its place by a rename.
  std::filesystem::create_directories(platform::DataFolder() / "screenshort.png" / "in the way");
  test::ExpectError("screenshort.png");
  const auto shares = Game::statistic->countShare;
  for (const char* button : {"CanvasScreenshot/OnBtnShare", "CanvasScreenshot/OnBtnDownload"}) {
    Tap(button);
    Until("CanvasScreenshot/TextContent");
    EXPECT_THAT(Text("CanvasScreenshot/TextContent"), HasSubstr("could not be saved"));
    // The message has to be closed before the next round, or the second button would lie behind it
    // and its own message could not be told from the first.
    Back();
    Run(0.5);
  }
  EXPECT_FALSE(IsShown("ShareSheet"));
  EXPECT_EQ(Game::statistic->countShare, shares);
}

TEST_F(Marketing, FeedbackKeepsItsTextUntilItHasBeenDelivered) {
  // Nothing is served at /feedback yet, so the first real attempt reaches the server but is not
  // accepted.
  test::HttpServer service;
  platform::settings::Set("feedbackHost", service.Url() + "/");
  Enter();
  LoadScene("DemoScene");
  Tap("DemoScene/OnButtonFeedback");
  // With no text entered, confirming sends no request at all.
  Tap("FeedbackDialog/ButtonConfirm");
  Run(0.5);
  EXPECT_THAT(service.Requests(), IsEmpty());

  // The ampersand and the spaces show that the text is percent-encoded; a bare "&" would end the
  // content field of the form early.
  Type("FeedbackDialog/fbContent", "More moons & rings");
  Tap("FeedbackDialog/ButtonConfirm");
  Run(3);
  service.Serve("/feedback", "ok");
  // The text is not typed again: the second request can only carry it if the dialog kept it after
  // the failed attempt. The dialog closes once the server has answered.
  Tap("FeedbackDialog/ButtonConfirm");
  Gone("FeedbackDialog");
  ASSERT_EQ(service.Requests().size(), 2u);
  EXPECT_THAT(service.Requests()[1].body, StartsWith("content=More%20moons%20%26%20rings&contact=&bundleID=org."));
}

TEST_F(Marketing, AContentPlayerIsAskedUntilTheyRate) {
  ExploreAndLeave(7);
  Until("Dialog/DlgLikeGame");
  Tap("Dialog/DlgLikeGame/ButtonConfirm");
  // Liking the game but declining to rate opens no link and settles nothing, so the next departure
  // asks again, this time going straight to the rating dialog.
  Tap("Dialog/DlgRateGame/ButtonCancel");
  EXPECT_THAT(Links(), IsEmpty());

  RepeatDeparture();
  Tap("Dialog/DlgRateGame/ButtonConfirm");
  EXPECT_THAT(Links(), ElementsAre(kRatingPage));
  // After the rating page has been opened, a further departure brings up neither dialog.
  RepeatDeparture();
  EXPECT_FALSE(IsShown("Dialog/DlgRateGame") || IsShown("Dialog/DlgLikeGame"));
}

TEST_F(Marketing, AnUnhappyPlayerGetsOneMailAndIsLeftInPeace) {
  // The title holds characters that have a meaning in a mail link. Encoded as Orvalis%26cc%3Dx
  // they stay part of the subject; unencoded they would add a cc field.
  platform::settings::Set("gameTitle", "Orvalis&cc=x");
  ExploreAndLeave(7);
  Until("Dialog/DlgLikeGame");
  Tap("Dialog/DlgLikeGame/ButtonCancel");
  EXPECT_THAT(
      Links(),
      ElementsAre(StartsWith("mailto:support@orvalis.example?subject=%5BFeedback%5D%20Orvalis%26cc%3Dx&body=%0d%0a")));
  // The mail counts as an answer, so another departure must not ask again.
  RepeatDeparture();
  EXPECT_FALSE(IsShown("Dialog/DlgRateGame") || IsShown("Dialog/DlgLikeGame"));
}

TEST_F(Marketing, TheStarsDecideBetweenTheRatingPageAndAMail) {
  Enter();
  Tap("UIActivity/Settings");
  // The border lies between three and four stars: three offer the feedback button and a mail, four
  // the rating page. Each round reads the outbox, so the second sees just its own link.
  for (auto [star, button, link] :
       {std::tuple{"OnBtnStar3", "btnFeedback", "mailto:"}, {"OnBtnStar4", "btnRate", kRatingPage}}) {
    Tap("DlgSetting/Rate");
    Tap(std::string("DlgOrvalisRateUs/") + star);
    Tap(std::string("DlgOrvalisRateUs/") + button);
    EXPECT_THAT(Links(), ElementsAre(StartsWith(link)));
    Gone("DlgOrvalisRateUs");
  }
}

TEST_F(Marketing, TheRatingLinkFollowsTheChannelAndThePromptKeepsItsDistance) {
  Enter();
  Tarnwell::RateManager& rating = *Game::rateManager;
  // Both values are in hours. The steps below add up to 0.9, before the delay of 1 is over, then
  // 1.1, which prompts. From that prompt on, 4.9 is still within the cooldown of 5, and 5.1
  // prompts again.
  rating.LoadConfig({{"delay", 1}, {"cooldown", 5}});
  for (auto [hours, prompts] : {std::pair{0.9, false}, {0.2, true}, {4.9, false}, {0.2, true}}) {
    ShiftClock(hours * 3600);
    EXPECT_EQ(rating.TryPromptRate(), prompts);
  }
  rating.GoRate();
  EXPECT_FALSE(rating.RatedThisVersion()) << "there was no link to open";

  // A cooldown of 0 takes the wait since the last prompt out of play, so the refusal at the end
  // comes from having rated. The entry in "links" for the current channel goes before the general
  // link, which serves as long as no entry matches.
  rating.LoadConfig({{"link", "https://a.example"}, {"cooldown", 0}, {"links", {{"10043", "https://b.example"}}}});
  rating.GoRate();
  XAppKeyConfig::m_currentChannel = "10043";
  rating.GoRate();
  EXPECT_THAT(Links(), ElementsAre("https://a.example", "https://b.example"));
  EXPECT_FALSE(rating.TryPromptRate());
}

/// The taps, from the settings, that lead to a link.
class UnopenedLink : public Marketing, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(UnopenedLink, IsCopiedAndATipSaysSo) {
  Enter();
  // Has to come before the taps, as the links are then reported as not opened and the game falls
  // back to the clipboard.
  RefuseLinks();
  Tap("UIActivity/Settings");
  for (const std::string& target : GetParam()) Tap(target);
  Until("Tips");
  EXPECT_EQ(Text("Tips/TextContent"), Tarnwell::L10N::T("TEXT_LINK_NOT_OPENED"));
  std::vector<std::string> links, copied;
  // Links and copied texts are gathered in a single pass, because a second look at the outbox
  // would find it empty.
  for (const Json& entry : Outbox()) {
    if (entry["type"] == "link") links.push_back(entry["url"]);
    if (entry["type"] == "clipboard") copied.push_back(entry["text"]);
  }
  ASSERT_EQ(links.size(), 1u);
  EXPECT_THAT(copied, ElementsAre(links[0]));
}

// Each case is named after its last tap, so those must differ between the lists. Test names may
// not contain a slash, which is why DlgSetting/Feedback becomes DlgSetting_Feedback.
INSTANTIATE_TEST_SUITE_P(Marketing, UnopenedLink,
                         testing::Values(std::vector<std::string>{"DlgSetting/Feedback"},
                                         std::vector<std::string>{"DlgSetting/Credits", "DlgCredits/btnPrivacy"},
                                         std::vector<std::string>{"DlgSetting/Credits", "DlgCredits/btnDiscord"},
                                         std::vector<std::string>{"DlgSetting/Rate", "DlgOrvalisRateUs/OnBtnStar5",
                                                                  "DlgOrvalisRateUs/btnRate"},
                                         std::vector<std::string>{"DlgSetting/Rate", "DlgOrvalisRateUs/OnBtnStar2",
                                                                  "DlgOrvalisRateUs/btnFeedback"}),
                         [](const auto& info) { return platform::Replace(info.param.back(), "/", "_"); });

/// A language, and a window's width and height.
using LinksOfTheCreditsOn = testing::TestWithParam<std::tuple<const char*, int, int>>;

/// Each link of the Credits that cannot be opened is copied, even while the tip of the one before still shows, and
/// the tip covers none of the dialog's buttons.
TEST_P(LinksOfTheCreditsOn, EachTakeEffectAndTheTipCoversNoButton) {
  const auto [language, width, height] = GetParam();
  // The driver is made here and not by a fixture, since the window's size has to be given when it
  // is constructed and differs by case.
  Driver d({.width = width, .height = height});
  d.SetPref("Key_CurLanguage", language);
  Json game = Driver::Fixture("middle");
  game["player"]["tutStep"] = 10;
  d.EnterGame(game);
  d.RefuseLinks();
  d.Tap("UIActivity/Settings");
  d.Tap("DlgSetting/Credits");
  d.Until("DlgCredits/btnPrivacy");
  d.Run(0.5);  // Until it has popped in.
  std::vector<std::string> buttons;
  for (const std::string& control : d.Screen().controls) {
    if (control.starts_with("DlgCredits/btn")) buttons.push_back(control);
  }
  // Guards the search by prefix: if buttons were renamed or not yet shown, the loop below would
  // pass while checking too few of them.
  ASSERT_EQ(buttons.size(), 7u);
  // Drops whatever was handed over on the way here, so that the first round finds exactly one
  // link.
  d.Outbox();

  // Boxes that merely touch do not overlap: one from x 0 with a width of 100 and another from x
  // 100 fail the test b.x < a.x + a.width, as 100 is not less than 100.
  const auto overlap = [](const ShownNode::Box& a, const ShownNode::Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const std::string& button : buttons) {
    SCOPED_TRACE(button);
    d.Tap(button);
    d.Until("Tips");
    d.Run(0.4);  // Until it has popped in, and well before it goes.
    std::vector<std::string> links, copied;
    for (const Json& entry : d.Outbox()) {
      if (entry["type"] == "link") links.push_back(entry["url"]);
      if (entry["type"] == "clipboard") copied.push_back(entry["text"]);
    }
    ASSERT_EQ(links.size(), 1u);
    EXPECT_THAT(copied, ElementsAre(links[0]));
    EXPECT_EQ(platform::device::Clipboard(), links[0]);
    // The tip of the button before may still have been up at the tap; the new one has to take its
    // place, not lie on top of it.
    ASSERT_EQ(d.Find("Tips").size(), 1u);
    const ShownNode::Box tip = d.Get("Tips/Content").rect;
    for (const std::string& other : buttons) EXPECT_FALSE(overlap(tip, d.Get(other).rect)) << other;
  }
  EXPECT_THAT(d.Screen().problems, IsEmpty());
}

// Three languages, one width and two heights make six cases, with names such as English_750x1334.
INSTANTIATE_TEST_SUITE_P(Marketing, LinksOfTheCreditsOn,
                         testing::Combine(testing::Values("English", "ChineseSimplified", "Japanese"),
                                          testing::Values(750), testing::Values(1334, 1624)),
                         [](const auto& info) {
                           return fmt::format("{}_{}x{}", std::get<0>(info.param), std::get<1>(info.param),
                                              std::get<2>(info.param));
                         });

TEST_F(Marketing, NothingIsPromotedUnlessTheConfigurationSaysSo) {
  Enter();
  Tap("UIActivity/Settings");
  // Waits for the settings to be up, or the missing MoreGames entry would prove nothing.
  Until("DlgSetting/Rate");
  for (const char* entry : {"UIActivity/Promote", "UIActivity/goHotApp/imgIcon", "DlgSetting/MoreGames"})
    EXPECT_FALSE(IsShown(entry)) << entry;
}

TEST_F(Marketing, PromotedAppsTakeTurnsAndAreListed) {
  // Not used by name, but its lifetime matters: it is made before the game is entered and stays
  // until the test ends.
  const PromotedApps apps;
  Enter();
  // With two apps the third tap comes round to the first again.
  for (const char* name : {"Comet", "Orbit", "Comet"}) {
    Tap("UIActivity/Promote");
    EXPECT_EQ(Text("DlgPopoutApp/TextTitle"), name);
    Tap("DlgPopoutApp/ButtonConfirm");
    EXPECT_THAT(Links(), ElementsAre(PromotedApps::StoreUrl(name)));
    Gone("DlgPopoutApp");
  }
  Tap("UIActivity/Settings");
  Tap("DlgSetting/MoreGames");
  // The index counts from 0, so this is the second app of the list.
  Tap("MoreGameCell[1]/OnBtnClick");
  EXPECT_THAT(Links(), ElementsAre(PromotedApps::StoreUrl("Orbit")));
}

TEST_F(Marketing, TheFeaturedIconSkipsAnAppThatWasSeenEnough) {
  const PromotedApps apps;
  // Comet has been shown 5 times and is passed over, while Orbit with 4 gets one more turn. That
  // turn makes its showTime 5, and the tap raises clickTime from 2 to 3.
  SetPref("__TarnHotAppRecords_Key__Comet", R"({"showTime":5})");
  SetPref("__TarnHotAppRecords_Key__Orbit", R"({"clickTime":2,"showTime":4})");
  Enter();
  Until("UIActivity/goHotApp/imgIcon");
  Tap("UIActivity/goHotApp");
  EXPECT_THAT(Links(), ElementsAre(PromotedApps::StoreUrl("Orbit")));
  EXPECT_EQ(Pref("__TarnHotAppRecords_Key__Orbit"), R"({"clickTime":3,"showTime":5})");
  EXPECT_FALSE(IsShown("UIActivity/goHotApp/imgIcon"));
}

/// The tip of a link that could not be opened puts no cover over the screen as it fades out: every button beside it
/// takes the first touch then, as while the tip showed, both those of the dialog whose link it speaks of and those of
/// the screen.
TEST_F(Marketing, TheTipOfALinkLeavesEveryTouchBesideItThroughAsItCloses) {
  Enter();
  RefuseLinks();
  Tap("UIActivity/Settings");
  Tap("DlgSetting/Credits");
  Until("DlgCredits/btnPrivacy");
  Run(0.5);  // Until it has popped in.
  /// Waits until the tip of the last link has begun to close, and touches the target there at once, as a finger
  /// would: a touch that the tip took would be lost, where the driver's own tap waits for the way to clear.
  const auto touchAsTheTipCloses = [this](const std::string& target) {
    Until("Tips");
    // A closing tip leaves the list of dialogs before its node is gone. That gap is the fade-out,
    // and the checks that follow must fall into it.
    Until([this] { return std::ranges::count(Screen().dialogs, std::string("Tips")) == 0; }, 5);
    ASSERT_TRUE(IsShown("Tips")) << "the tip has gone without fading";
    const auto [x, y, width, height] = Get(target).rect;
    EXPECT_FALSE(IsShown("Tips/Cover"));
    Tap(x + width / 2, y + height / 2);
  };

  Tap("DlgCredits/btnPrivacy");
  // Throws away the link of the first tap, so that the one counted below can only come from the
  // touch during the fade.
  Outbox();
  touchAsTheTipCloses("DlgCredits/btnDiscord");
  EXPECT_THAT(Links(), SizeIs(1));

  // The dialogs close while the tip shows, which then lies over the screen alone.
  Tap("DlgCredits/btnPrivacy");
  Tap("DlgCredits/ButtonClose");
  Tap("DlgSetting/ButtonClose");
  touchAsTheTipCloses("UIActivity/Settings");
  Run(0.5);
  EXPECT_TRUE(IsShown("DlgSetting"));
}

}  // namespace
