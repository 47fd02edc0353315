/*
 * Builds the main screen as four groups, top, left, right and bottom, that slide off towards their
 * own edges. The sheet with its six pages sits in the bottom group and has an animator of its own,
 * which also resizes the left column. AddMainScreen first creates the frame and wires the
 * navigation, then lets FillPlaces put the features' content into the empty places, and returns
 * the parts that the caller still needs.
 */
#include "templates/play/main_screen.h"

#include "templates/hud/hud_parts.h"
#include "templates/hud/measures.h"
#include "templates/hud/wrapping_column.h"
#include "templates/kit/kit.h"
#include "ui/hud/hud.h"
#include "ui/hud/system_navigation.h"

namespace templates {
namespace {

using namespace kit;
using namespace hud;

constexpr float kSideButtonSize = 88;
constexpr float kSideGap = 14;
// The page title ends 80 below the sheet's top, 16 of offset and 64 of height, so the list starts
// 12 under it.
constexpr float kSheetHeaderHeight = 92;

/// The distance and the speed, between the side columns. Gives the column that they stand in.
Box AddReadout(const Box& top) {
  // Starts 4 above the line where the side columns begin.
  const Box lines = top.Column("Readout", 0).Size(316, 200).Pin(anchor::kTop, {0, -kSidesTop + 4});
  auto& readout = top.Add<HUD>();
  readout.textDistance = lines.Label("textDistance", type::kHeadline).Shadowed().Height(70);
  readout.textDistance->SetShrinkToFit(30);
  readout.textSpeed = lines.Label("textSpeed", {30, false, color::kSpeed}).Shadowed().Height(44);

  const Box vip = lines.Row("goVIP", 6).On(surface::kCapsule.Tinted(color::kReward)).Size(136, 34).Hidden();
  // The mark's background must not take touches, so that they go to the button laid over it.
  vip.Justify(Align::Center).AlignSelf(Align::Center)->graphic()->raycastTarget = false;
  vip.Glyph("crown", 24, color::kOnGold);
  vip.Caption("TEXT_VIP_MARK", {22, true, color::kOnGold});
  // At 80 high over a mark of 34, the button reaches 23 beyond it above and below.
  vip.BareButton("btnVIPInfo", {140, kFingerSize}).Pin(anchor::kCenter).Opens("Dialogs/DlgVIPInfo");
  readout.goVIP = vip;
  return lines;
}

// Stores the page in the navigation's field as a side effect and leaves it hidden, so showing one
// is up to the navigation. The header stops 92 short of the right edge, where the close button is
// pinned.
SheetPage AddPage(const Box& sheet, std::string name, const char* titleKey, engine::Ref<Node>& field) {
  const Box page = sheet.Group(std::move(name)).Stretch().Hidden();
  field = page;
  page.Caption(titleKey, type::kFigure).Left().Size(180, 64).Pin(anchor::kTopLeft, {32, -16});
  return {.list = page.Group("List").Stretch({20, kSheetHeaderHeight, 20, 0}),
          .header = page.Group("Header").Size(440, 64).Pin(anchor::kTopRight, {-92, -16})};
}

/// The sheet rises from behind the menu bar, and the left column of buttons makes room for it.
void AnimateSheet(const Box& sheet, SystemNavigation& navigation, Node& leftButtons) {
  // Changes the bottom inset and restates the other three, which have to match those that
  // AddMainScreen gives the column. The clips keep the reference, so the column has to live as
  // long as the sheet's animator.
  const auto endColumnAt = [&leftButtons](float bottom) { leftButtons.Stretch({kMargin, kSidesTop, 0, bottom}); };
  SlideClips clips;
  clips.Slide(*sheet, {0, -kSheetHeight});
  // The column shrinks in the first moment of the rise, before the sheet can cover it. The way out
  // has no such key, so the column grows back when "NormalHide" is reached and the sheet is gone.
  clips.moveIn.Value({{0, kSidesBottomOverSheet}}, endColumnAt);
  clips.normalShow.Value({{0, kSidesBottomOverSheet}}, endColumnAt);
  clips.normalHide.Value({{0, kSidesBottom}}, endColumnAt);
  clips.normalHide.AtEnd([&navigation] { navigation.OnAniEventNormalHideComplete(); });
  clips.AddTo(sheet.Add<engine::Animator>(), false);
}

}  // namespace

MainScreen AddMainScreen(const Box& canvas) {
  const Box root = canvas.Group("Main").Stretch();

  const Box top = root.Group("Top").Stretch();
  top.Picture("Shade", "kit/shade", 0).Ink(color::kSky.WithAlpha(0.75f)).DockTop(280)->mode =
      engine::Image::Mode::Simple;
  AddBalances(top);
  const auto noMorePlanets = AddReadout(top).Paragraph("goTextNoMorePlanet", type::kSmall).Key("TEXT_NO_MORE_PLANET");
  noMorePlanets.Ink(color::kReward).Shadowed().Hidden();

  const Box left = root.Group("LeftButtons").Stretch({kMargin, kSidesTop, 0, kSidesBottom});
  // The column's height changes with the sheet, so its buttons have to wrap into the room that is
  // left.
  left->Add<WrappingColumn>(kSideButtonSize, kSideGap);

  // The left inset is reckoned from the design width, which leaves a strip exactly one side button
  // wide on a canvas of that width.
  const Box right = root.Column("Right", 0)
                        .Stretch({engine::kDesignSize.x - kMargin - kSideButtonSize, kSidesTop, kMargin, kSidesBottom});
  const Box rightButtons = right.AlignItems(Align::Center).Column("RightButtons", kSideGap).AlignItems(Align::Center);
  UIShipProgress& route = AddRoute(right);

  const Box bottom = root.Group("Bottom").Stretch();
  const Box skillBar = AddSkillBar(bottom).DockBottom(112, kMenuBarHeight + 26);
  const Box sheet = bottom.Group("sysNav").On(surface::kSheet).DockBottom(kSheetHeight, kMenuBarHeight);
  auto& navigation = sheet.Add<SystemNavigation>();
  navigation.goSkillBar = skillBar;
  // Added after the sheet, so the bar is drawn over it while it slides.
  AddMenuBar(bottom, navigation).DockBottom(kMenuBarHeight);
  AnimateSheet(sheet, navigation, *left);

  // AddPage also sets the navigation's page fields, so this has to come before anything that uses
  // them.
  const MainScreenPlaces places{
      .skills = AddPage(sheet, "skillList", "TEXT_TAB_SKILLS", navigation.skillList),
      .engines = AddPage(sheet, "engineList", "TEXT_TAB_ENGINES", navigation.engineList),
      .research = AddPage(sheet, "researchList", "TEXT_TAB_RESEARCH", navigation.researchList),
      .buildings = AddPage(sheet, "buildingList", "TEXT_TAB_BUILDINGS", navigation.buildingList),
      .aliens = AddPage(sheet, "alienList", "TEXT_TAB_ALIENS", navigation.alienList),
      .shop = AddPage(sheet, "shopList", "TEXT_TAB_SHOP", navigation.shopList),
      .leftButtons = left,
      .rightButtons = rightButtons,
  };
  navigation.skillUpgradeAdjuster = places.skills.header;
  navigation.upgradeAdjuster = places.engines.header;
  sheet.GlyphButton("OnBtnCloseList", "chevron_down")
      .Pin(anchor::kTopRight, {-8, -8})
      .OnClick(navigation, &SystemNavigation::OnBtnCloseList);
  // Comes after the pages, headers and navigation are in place, since features may build on any of
  // these.
  FillPlaces(places);

  SlideClips clips;
  // The left column is driven by two animators: this one moves its offset and opacity, while the
  // sheet's sets its insets.
  clips.Slide(*top, {0, 260}).Slide(*left, {-220, 0}).Slide(*right, {220, 0}).Slide(*bottom, {0, -300});
  clips.AddTo(root.Add<engine::Animator>(), true);

  // Goes on the canvas's parent rather than under the root, so rewards stay in view when the main
  // screen slides away.
  AddRewardLayer(*canvas->Parent());
  return {root, navigation, route, noMorePlanets.node()};
}

}  // namespace templates
