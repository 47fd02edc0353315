/*
 * Checks the main screen in a running game: the sheet of lists and the tabs that open it, the
 * route, the skill buttons, the VIP mark and the layout in several windows. The fixture enters a
 * game halfway through and waits for the first slide to end. Tests mix taps with direct changes to
 * the game's state, and after such a change they let frames run or post the matching event,
 * because the widgets follow only then.
 */
#include <gmock/gmock.h>

#include "data/global.h"
#include "data/shop_table.h"
#include "driver/driver.h"
#include "engine/drawing/image.h"
#include "engine/drawing/screen.h"
#include "engine/world.h"
#include "framework/util.h"
#include "game/aliens/alien_system.h"
#include "game/game_fixture.h"
#include "game/statistic.h"
#include "scene/skills/go_skill_runner.h"
#include "templates/kit/box.h"
#include "ui/hud/system_navigation.h"
#include "ui/hud/ui_ship_progress.h"
#include "ui/hud/ui_skill_bar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds to wait until the sheet has finished sliding in or out.
constexpr double kSlide = 0.5;

class MainScreen : public testing::Test {
 protected:
  void SetUp() override {
    d.EnterGame(Driver::Fixture("middle"));
    d.Run(kSlide);
  }

  // Searches the scene for the widget of this type. There must be one, since the result is
  // dereferenced at once.
  template <class T>
  static T& The() {
    return *engine::Ref(engine::World::SceneRoot().GetInChildren<T>());
  }

  // Gives the names of the lists that are active, so that a test sees at once when two are open
  // together or none is.
  std::vector<std::string> ActiveLists() {
    const auto& nav = The<SystemNavigation>();
    std::vector<std::string> names;
    for (auto list : {nav.skillList, nav.engineList, nav.researchList, nav.buildingList, nav.alienList, nav.shopList}) {
      if (list->IsActive()) names.push_back(list->name);
    }
    return names;
  }

  void TapAndSettle(std::string_view target) {
    d.Tap(target);
    d.Run(kSlide);
  }

  Driver d;
};

TEST_F(MainScreen, ATabSwapsTheSkillBarForItsListUntilItIsClosedEitherWay) {
  // Measured while the sheet is closed, to check later that the route grows back to its full
  // length.
  const float longRoute = d.Get("UIShipProgress/sbProgress").rect.height;
  // A list closes by its button or by a second tap on its own tab. Skill is the tab that is open
  // by then.
  for (const char* closer : {"SystemNavigation/OnBtnCloseList", "UIMenuBar/menuTglSkill"}) {
    SCOPED_TRACE(closer);
    // Made anew in each round, so the count starts from zero.
    const EventRecorder changes(UIMenuBar::Notify_MenuListStateChanged);
    TapAndSettle("UIMenuBar/menuTglEngine");
    EXPECT_THAT(ActiveLists(), ElementsAre("engineList"));
    EXPECT_FALSE(d.IsShown("UISkillBar"));
    const auto route = d.Get("UIShipProgress/sbProgress").rect;
    // Here y grows downwards: the route's lower end has to stay above the sheet's upper edge.
    EXPECT_LT(route.y + route.height, d.Get("SystemNavigation").rect.y);

    TapAndSettle("UIMenuBar/menuTglSkill");
    EXPECT_THAT(ActiveLists(), ElementsAre("skillList"));

    d.Tap(closer);
    EXPECT_THAT(ActiveLists(), ElementsAre("skillList")) << "the list stays while the sheet slides out";
    d.Run(kSlide);
    EXPECT_THAT(ActiveLists(), IsEmpty());
    EXPECT_FALSE(d.IsShown("SystemNavigation"));
    EXPECT_TRUE(d.IsShown("UISkillBar"));
    EXPECT_FLOAT_EQ(d.Get("UIShipProgress/sbProgress").rect.height, longRoute);
    // Opening and closing make two events. The check must stop the test on failure, because the
    // next line reads the second one.
    ASSERT_EQ(changes.Count(), 2) << "going from tab to tab is not announced";
    EXPECT_EQ(changes.At<UIMenuBar::State>(1), UIMenuBar::State::None);
  }
}

TEST_F(MainScreen, APlanetVisitLeavesTheSheetAsItWas) {
  auto& nav = The<SystemNavigation>();
  // The first round hides and returns a closed sheet, the second an open one. The list and the
  // skill bar take each other's place, so exactly one of them is back afterwards.
  for (const bool open : {false, true}) {
    if (open) TapAndSettle("UIMenuBar/menuTglEngine");
    nav.ChangedAniState(UIAniState::MoveOut);
    d.Run(kSlide);
    EXPECT_FALSE(d.IsShown("SystemNavigation"));
    nav.ChangedAniState(UIAniState::MoveIn);
    d.Run(kSlide);
    EXPECT_EQ(d.IsShown("SystemNavigation/engineList"), open);
    EXPECT_EQ(d.IsShown("UISkillBar"), !open);
  }
}

TEST_F(MainScreen, TabsComeAndGoOnlyInStraightFlightAndANewOneFlashes) {
  // Runs frames before it looks, as tabs are shown and hidden during a frame.
  const auto isThere = [&](const engine::Ref<UIMenuToggle>& tab) { return d.RunFrames(), tab->node().IsActive(); };
  auto& bar = The<UIMenuBar>();
  EXPECT_EQ(bar.menuTglShop->imgIcon->blend, engine::Blend::Normal) << "a tab from an earlier session";

  Game::player->Cost(Currency::HC, Game::player->HC(), LogSource::DEBUG);
  // With no gems left and the starting amount counted as spent, the player has never had more than
  // the starting gems. One more, as added below, opens the shop.
  Game::statistic->consumeHC = Global::PLAYER_INIT_HC;
  Game::alienSys->ResetData();
  Game::ship->status = Ship::State::AutoPassing;
  // The shop's condition no longer holds, but outside straight flight the tab stays where it is.
  EXPECT_TRUE(isThere(bar.menuTglShop));
  Game::ship->status = Ship::State::Straight;
  EXPECT_FALSE(isThere(bar.menuTglShop)) << "the starting Gems alone do not open the shop";
  EXPECT_FALSE(isThere(bar.menuTglAlien));

  Game::player->AddCurrency(Currency::HC, 1, LogSource::DEBUG);
  EXPECT_TRUE(isThere(bar.menuTglShop));
  EXPECT_EQ(bar.menuTglShop->imgIcon->blend, engine::Blend::Highlight);
  d.Run(1.5);
  EXPECT_EQ(bar.menuTglShop->imgIcon->blend, engine::Blend::Normal);
  // The flash must leave no tint behind once it is over.
  EXPECT_EQ(bar.menuTglShop->imgIcon->color, engine::Color{});
}

TEST_F(MainScreen, ALessonsTabAppearsAfterItsTipWithAnArrowThatGoesWhenItIsOpened) {
  Game::player->tutStep = Game::player->tutTipsStep = 3;
  // Enough coins that the lesson cannot be held up by a price.
  Game::player->AddCurrency(Currency::SC, 1e200, LogSource::DEBUG);
  d.Until("DlgTutorial");
  d.Run(2);
  // The tab keeps waiting for as long as the tip is on screen.
  EXPECT_FALSE(d.IsShown("UIMenuBar/menuTglSkill"));
  d.Tap(375, 300);
  d.Until("UIMenuBar/menuTglSkill/TutArrow", 2);
  // Only the tab of this lesson appears, and the others wait for theirs.
  EXPECT_FALSE(d.IsShown("UIMenuBar/menuTglEngine"));
  TapAndSettle("UIMenuBar/menuTglSkill");
  EXPECT_FALSE(d.IsShown("UIMenuBar/TutArrow"));
}

TEST_F(MainScreen, TheRouteShowsTheShareOfThisLegAndNothingBeyondTheLastPlanet) {
  const auto& targets = Game::targetDataManager.objects;
  // A leg runs from the target before to this one, so `quarterWay(6)` lies a quarter of the way
  // from targets[5] to targets[6] and shows 25 percent.
  const auto quarterWay = [&](int to) { return std::lerp(targets[to - 1]->distance, targets[to]->distance, 0.25); };
  // The first leg starts at distance 0, so half the first target's distance is 50 percent. Past
  // the last target there is no leg left, and the share is 0.
  const std::tuple<double, const char*, float> cases[] = {{targets[0]->distance / 2, "50.00", 0.5f},
                                                          {quarterWay(6), "25.00", 0.25f},
                                                          {targets.back()->distance * 2, "0.00", 0}};
  auto& route = The<UIShipProgress>();
  for (const auto& [distance, percent, fill] : cases) {
    Game::ship->distance = distance;
    // The target has to match the distance, because the share is worked out from both.
    Game::ship->currentTarget = Game::targetDataManager.GetTargetByDistance(distance);
    route.UpdateProgress();
    EXPECT_THAT(route.textProgress->text(), testing::StartsWith(percent));
    EXPECT_NEAR(route.imgForeground->fillAmount, fill, 1e-4);
    EXPECT_EQ(route.textTargetID->text(), std::to_string(Game::ship->currentTarget->id));
  }
}

TEST_F(MainScreen, ASkillButtonCastsOnceAndThenShowsItsCooldown) {
  UISkillButton& button = *The<UISkillBar>().skillBtns.front();
  GOSkill& skill = *button.skill();
  // A skill at level 0 has not been learned, and its button is hidden.
  skill.mdSkill->level = 0;
  d.RunFrames();
  EXPECT_FALSE(button.node().IsActive());
  skill.mdSkill->level = 3;
  // The level was set directly, so the event that makes the button show it is posted by hand.
  NotificationCenter::PostEvent("Notify_SkillLevelChanged", skill.mdSkill.get());
  // The skill may still be cooling down in the fixture, which would refuse the cast below.
  Game::goSkillRunner->ClearCD();
  d.RunFrames();
  EXPECT_EQ(d.Text("UISkillButton[0]/textLevel"), "3");

  const double uses = Game::statistic->SkillUsedCount(skill.sdSkill->id);
  Game::ship->status = Ship::State::AutoPassing;
  d.Tap("UISkillButton[0]/btn");
  // A tap outside straight flight casts nothing and starts no cooldown.
  EXPECT_EQ(skill.state, GOSkill::State::Ready);
  Game::ship->status = Ship::State::Straight;
  d.Tap("UISkillButton[0]/btn");
  d.Run(skill.Duration() / 4);
  EXPECT_FALSE(d.IsEnabled("UISkillButton[0]/btn"));
  // The ring shows what is left: after a quarter of the duration it stands at 0.75.
  EXPECT_NEAR(button.imgDuration->fillAmount, 0.75, 0.01);
  EXPECT_EQ(Game::statistic->SkillUsedCount(skill.sdSkill->id), uses + 1);

  d.Until("UISkillButton[0]/goMask", skill.Duration());
  // This ring fills up instead: with 30 of 120 seconds to go it would stand at 0.75.
  EXPECT_NEAR(button.imgCD->fillAmount, 1 - skill.RemaindCD() / skill.CD(), 0.01);
  // The button is locked only while the skill works, and can be pressed again during the cooldown.
  EXPECT_TRUE(d.IsEnabled("UISkillButton[0]/btn"));
  Game::goSkillRunner->ClearCD();
  d.Until("UISkillButton[0]/goLevelBG", 0.1);
  EXPECT_FALSE(d.IsShown("UISkillButton[0]/textTime"));
}

TEST_F(MainScreen, TheVIPMarkFollowsThePurchaseOfTheVIPPackAtOnce) {
  // The player is a VIP from here on, yet the mark must wait: neither an event without an item nor
  // one with another item may bring it up.
  Game::player->SetIsVIP(true);
  NotificationCenter::PostEvent("Notify_ShopBuyItemSuccess");
  NotificationCenter::PostEvent("Notify_ShopBuyItemSuccess", Game::shopDataManager.objects.front());
  EXPECT_FALSE(d.IsShown("HUD/goVIP"));
  NotificationCenter::PostEvent("Notify_ShopBuyItemSuccess", Game::shopDataManager.VIPPack());
  d.Until("HUD/goVIP/UIPrompt", 1.1);
  // No event is posted for the loss, so the mark has to notice it by itself within 5 seconds.
  Game::player->SetIsVIP(false);
  d.Gone("HUD/goVIP", 5);
}

TEST_F(MainScreen, NoButtonIsCoveredOrOffScreenInAnyWindowWithTheSheetOpenOrClosed) {
  // Wraps the existing column of buttons, so that extra ones can be added in the same way as the
  // real ones.
  const kit::Box left(*engine::World::FindNamed("LeftButtons"));
  const auto shownCount = [&] { return std::ranges::count_if(left->Children(), &engine::Node::IsActive); };
  d.Run(10);  // The offers that are due come up by themselves.
  while (shownCount() < 10) left.RoundButton("Extra", "gift");

  // One window at 9:16, a taller one at 3:7 and a wide one at 16:9, as each squeezes the column
  // differently.
  for (const glm::ivec2 window : {glm::ivec2(540, 960), {450, 1050}, {1600, 900}}) {
    engine::screen::SetWindowSize(window);
    // The same tab opens the sheet in the first round and closes it in the second, so this order
    // must stay. Each window then starts with the sheet closed.
    for (const bool open : {true, false}) {
      SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << (open ? " open" : " closed"));
      d.Run(0.1);
      TapAndSettle("UIMenuBar/menuTglEngine");
      EXPECT_THAT(d.Screen().problems, IsEmpty());
      // What the buttons could run into depends on the sheet: the sheet itself when it is open,
      // otherwise the skill bar. All rectangles are in world coordinates, so they can be compared
      // although their nodes have different parents.
      const engine::Rect below = d.Get(open ? "SystemNavigation" : "UISkillBar").node->WorldRect();
      const engine::Rect readout = d.Get("HUD/textDistance").node->WorldRect();
      for (const engine::Node* button : left->Children()) {
        if (!button->IsActive()) continue;
        EXPECT_TRUE(button->WorldRect().Intersection(below).IsEmpty());
        EXPECT_TRUE(button->WorldRect().Intersection(readout).IsEmpty());
      }
    }
  }
}

}  // namespace
