/*
 * Builds the menu bar, the skill bar and the ship's route, and wires their widgets to the UI
 * components that run them. Each builder creates the nodes, adds the component to the root and
 * fills its fields with the parts made on the way, so the components get their parts by reference
 * and not by a search. Children are drawn in the order they are added, which is why backgrounds
 * come first and labels last. AddMenuBar also fills in the navigation object that it is given, and
 * the tabs depend on that.
 */
#include "engine/widgets/scroll_bar.h"
#include "templates/hud/hud_parts.h"
#include "templates/hud/measures.h"
#include "templates/kit/kit.h"
#include "templates/kit/sounds.h"
#include "ui/hud/system_navigation.h"
#include "ui/hud/ui_ship_progress.h"
#include "ui/hud/ui_skill_bar.h"

namespace templates::hud {
namespace {

using namespace kit;
using engine::Image;

constexpr int kSkillButtons = 5;
constexpr float kSkillSize = 108;
constexpr float kRouteWidth = 16;
constexpr float kTargetSize = 60;

/// A tab covers a faint lock, which is all that the player sees until it is earned.
UIMenuToggle& AddTab(const Box& bar, SystemNavigation& navigation, std::string name, const std::string& icon,
                     const char* key) {
  const Box slot = bar.Group("Slot").Flex();
  slot.Glyph("lock", 34, color::kEdge.WithAlpha(0.55f));

  const auto root = slot.Fill(std::move(name), color::kBar).Stretch();
  const Widget<engine::Toggle> toggle(root.Add<engine::Toggle>());
  // Looks the group up on the bar and uses it unchecked, so the bar must have its ToggleGroup
  // before the first tab is added.
  bar->Get<engine::ToggleGroup>()->Add(*toggle);
  auto& tab = root.Add<UIMenuToggle>();
  tab.toggle = toggle;
  tab.menuBar = navigation.menuBar;
  tab.flashStart = Color::Hex(0x505050);
  tab.efxAppear = AddSound(root.node(), "efxAppear", "unlock");
  // For the icon "skills" these two load "tabs/skills" and "tabs/skills_dim".
  tab.sprNormalHideList = engine::Sprite::Load("tabs/" + icon);
  tab.sprNormal = engine::Sprite::Load("tabs/" + icon + "_dim");
  // Two listeners hear each change: the tab, for its own looks, and the navigation, which is
  // shared by the whole bar.
  toggle.OnChange(tab, &UIMenuToggle::OnTglValueChanged).OnChange(navigation, &SystemNavigation::OnTglValueChanged);

  const auto chosen = root.Fill("Chosen", color::kPanel).Stretch();
  chosen.Picture("Light", "kit/shade", 0).Ink(color::kReward.WithAlpha(0.22f)).Stretch()->mode = Image::Mode::Simple;
  chosen.Fill("Line", color::kReward).DockTop(5);
  chosen.Picture("Icon", "tabs/" + icon, 70).Pin(anchor::kCenter, {0, 14});
  toggle->shownWhenOn = chosen;

  // Added after Chosen, so that the icon and the caption stay visible over the highlight. Only
  // Face is handed to MakeTactile, which leaves the lock and the highlight out of the touch
  // effect.
  const Box face = root.Group("Face").Stretch();
  MakeTactile(*toggle, *face);
  tab.imgIcon = face.Picture("imgIcon", "tabs/" + icon, 62).Pin(anchor::kCenter, {0, 14});
  auto& caption = *face.Caption(key, type::kSmall).DockBottom(32, 10, 4);
  // The caption is captured by reference; it lives in the same tab as the toggle that calls this.
  toggle->onValueChanged.Add([&caption](bool on) { caption.color = on ? color::kReward : color::kMuted; });
  return tab;
}

// The clockwise fill lets a ring show just a part of its circle, as a countdown needs.
Widget<Image> AddRing(const Builder& face, std::string name, Color ink) {
  const auto ring = face.Picture(std::move(name), "kit/ring", kSkillSize).Ink(ink);
  ring->fill = Image::Fill::Clockwise;
  return ring;
}

// The button starts hidden and with no skill of its own; its looks are left to the UISkillButton
// whose fields are filled here.
UISkillButton& AddSkillButton(const Box& bar) {
  const Box root = bar.Group("SkillButton").Size(kSkillSize, kSkillSize).Hidden();
  auto& skill = root.Add<UISkillButton>();
  skill.prefabClearCD = engine::PrefabAt("Dialogs/DlgClearSkillCD");

  // Not one of the kit's buttons, which fade while they take no taps: a casting skill should shine.
  const Widget<engine::Button> button(root.Group("btn").Stretch().Add<engine::Button>());
  skill.btn = button.OnClick(skill, &UISkillButton::OnBtnClick);
  const Box face = button.Group("Face").Stretch();
  MakeTactile(*button, *face);

  face.Picture("Disc", "kit/disc", kSkillSize - 4).Ink(color::kWell.WithAlpha(0.92f));
  // The three rings have the same size and lie on each other: the track at the bottom, then the
  // cooldown, then the duration.
  AddRing(face, "Track", color::kCard);
  skill.imgCD = AddRing(face, "imgCD", color::kSpeed);
  const auto duration = AddRing(face, "imgDuration", color::kReward);
  // The glow is a child of the duration ring, so it is shown and hidden together with it.
  Breathe(duration.Picture("Glow", "effects/glow", 190).Ink(color::kReward.WithAlpha(0.6f)).node());
  skill.imgDuration = duration;
  skill.imgIcon = face.Picture("imgIcon", "", 70);
  // Covers the disc, the rings and the icon, but not the time and the level, which are added later
  // and stay readable.
  skill.goMask = face.Picture("goMask", "kit/disc", kSkillSize).Ink(color::kSky.WithAlpha(0.55f));

  skill.textTime = face.Label("textTime", type::kSmallBold).DockBottom(30, 12);
  skill.textTime->SetOutline(color::kSky, 3);
  const auto level = face.Panel("goLevelBG", surface::kCapsule.Tinted(color::kSpeed)).Size(52, 28);
  skill.goLevelBG = level.Pin(anchor::kBottom, {0, -8});
  skill.textLevel = level.Label("textLevel", {22, true, color::kBar}).Stretch();
  return skill;
}

/// The states in which the route ends at the skill bar, or above the sheet.
void AddRouteLengths(engine::Animator& animator, Node& route) {
  // How far the route's lower end must rise to clear the open sheet: 700 - 288 + 16 = 428 pixels.
  const float lift = kSidesBottomOverSheet - kSidesBottom + 16;
  const auto clip = [&](float from, float to, engine::Ease ease) {
    // Equal ends mean a pose that is held, which needs no running time; only the two changes take
    // kSlideSeconds.
    engine::Clip change(from == to ? 0 : kSlideSeconds);
    change.Value({{0, from}, {kSlideSeconds, to, ease}}, [&route](float inset) { route.Stretch({0, 0, 0, inset}); });
    return change;
  };
  // The names given to Then must match the resting states added here, so rename them together.
  animator.AddState("Long", clip(0, 0, engine::Ease::Linear)).AsDefault();
  animator.AddState("Short", clip(lift, lift, engine::Ease::Linear));
  animator.AddState("LongToShort", clip(0, lift, engine::Ease::OutCubic)).Then("Short");
  animator.AddState("ShortToLong", clip(lift, 0, engine::Ease::InCubic)).Then("Long");
}

}  // namespace

Box AddMenuBar(const Builder& parent, SystemNavigation& navigation) {
  // The padding of 2 at the top keeps the tabs off the Edge line, which is just as high.
  const Box bar = parent.Row("menuBar", 0).AlignItems(Align::Stretch).Pad({0, 2, 0, 0});
  bar->Add<Image>(color::kBar).raycastTarget = true;
  // Lets the chosen tab be switched off again, so that the bar can have no tab on at all.
  bar.Add<engine::ToggleGroup>().allowSwitchOff = true;
  bar.Fill("Edge", color::kEdge).DockTop(2);

  auto& menu = bar.Add<UIMenuBar>();
  // Must come before the tabs, since AddTab reads navigation.menuBar for each of them.
  navigation.menuBar = menu;
  menu.menuTglSkill = AddTab(bar, navigation, "menuTglSkill", "skills", "TEXT_TAB_SKILLS");
  menu.menuTglEngine = AddTab(bar, navigation, "menuTglEngine", "engines", "TEXT_TAB_ENGINES");
  menu.menuTglResearch = AddTab(bar, navigation, "menuTglResearch", "research", "TEXT_TAB_RESEARCH");
  menu.menuTglBuilding = AddTab(bar, navigation, "menuTglBuilding", "buildings", "TEXT_TAB_BUILDINGS");
  menu.menuTglAlien = AddTab(bar, navigation, "menuTglAlien", "aliens", "TEXT_TAB_ALIENS");
  menu.menuTglShop = AddTab(bar, navigation, "menuTglShop", "shop", "TEXT_TAB_SHOP");
  return bar;
}

Box AddSkillBar(const Builder& parent) {
  const Box bar = parent.Row("goSkillBar", 16).Justify(Align::Center);
  auto& skills = bar.Add<UISkillBar>();
  for (int i = 0; i < kSkillButtons; ++i) skills.skillBtns.emplace_back(AddSkillButton(bar));

  const Box goldFinger = bar.Group("goSkillGoldFinger").Size(76, 76).Hidden();
  goldFinger.Picture("Glow", "effects/glow", 130).Ink(color::kReward.WithAlpha(0.45f));
  goldFinger.Picture("Icon", "skills/gold_finger", 68);
  skills.goSkillGoldFinger = goldFinger;
  return bar;
}

UIShipProgress& AddRoute(const Builder& column) {
  const Box root = column.Group("shipProgress").Width(kTargetSize).Flex();
  auto& progress = root.Add<UIShipProgress>();
  const Box route = root.Group("Route").Stretch();
  // The animator sits on the root but moves only Route, so the root keeps the place that the
  // column gave it.
  AddRouteLengths(root.Add<engine::Animator>(), *route);

  // (60 - 16) / 2 = 22 on either side leaves a track 16 wide in the middle of the column. Its top
  // inset of 80 keeps it below the target.
  const float side = (kTargetSize - kRouteWidth) / 2;
  const auto track = route.Panel("sbProgress", surface::kBar.Tinted(color::kEdge));
  track.Stretch({side, kTargetSize + 20, side, 0});
  track.Panel("Groove", surface::kBar.Tinted(color::kWell)).Stretch(Insets::All(2));
  progress.imgForeground = track.Panel("imgForeground", surface::kBar.Tinted(color::kSpeed)).Stretch(Insets::All(2));
  progress.imgForeground->fill = Image::Fill::FromBottom;

  const Box target = route.Group("Target").Size(kTargetSize, kTargetSize).Pin(anchor::kTop, {0, -8});
  target.Picture("Glow", "effects/glow", 130).Ink(color::kReward.WithAlpha(0.35f));
  target.Picture("Disc", "kit/disc", kTargetSize - 2).Ink(color::kWell);
  target.Picture("Ring", "kit/ring", kTargetSize).Ink(color::kReward);
  progress.textTargetID = target.Label("textTargetID", type::kName).Ink(color::kReward).Stretch();

  const Box marker = track.Group("Marker").Size(44, 44);
  marker.Picture("Ship", "tabs/engines", 48);
  const auto plate = marker.Panel("Plate", surface::kCapsule.Tinted(color::kWell.WithAlpha(0.8f))).Size(106, 32);
  // Shifted left by the marker's own width of 44, so that the text stands beside the ship and not
  // over it.
  plate.Pin(anchor::kRight, {-44, 0});
  progress.textProgress = plate.Label("textProgress", type::kSmall).Ink(color::kText).Stretch(Insets::Axes(6, 0));

  // The marker is the bar's handle, and so travels along the track as the value changes. The
  // player can't drag it: the bar only shows progress.
  const Widget<engine::ScrollBar> bar(track.node().Add<engine::ScrollBar>(*marker));
  bar->interactable = false;
  progress.sbProgress = bar.OnChange(progress, &UIShipProgress::OnScrollbarValueChanged);
  return progress;
}

}  // namespace templates::hud
