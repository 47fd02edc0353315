#include "templates/upgrades/upgrade_lists.h"

#include <initializer_list>

#include "engine/drawing/particle_system.h"
#include "templates/kit/kit.h"
#include "ui/upgrades/upgrade_adjusters.h"
#include "ui/upgrades/upgrade_lists.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

constexpr float kCellHeight = 136;
constexpr float kIconSize = 108;
constexpr Vec2 kBuyButtonSize{184, 100};

struct CellParts {
  Box row;
  Box icon;
  /// Holds the name and the level, and takes what else the cell has to say.
  Box lines;
};

/// Both buttons lie on one spot and share one label, since only one of them is shown at a time.
void AddBuyButtons(const Box& row, UpgradeCell& cell, std::string_view currencySprite) {
  // With the gaps on either side it is as wide as the tutorial's arrow and its bounce.
  constexpr float kArrowRoom = 88;
  cell.arrowRoom = row.Group("arrowRoom").Width(kArrowRoom).Hidden();
  const Box area = row.Group("transButton").Size(kBuyButtonSize.x, kBuyButtonSize.y);
  const Box label = area.Column("Label", 2).Justify(Align::Center).Stretch({10, 0, 10, 5});
  const auto count = label.Label("textCountLevel", type::kSmall);
  const Box price = label.Row("Price", 6).Justify(Align::Center);
  price.Picture("Icon", currencySprite, 30);
  const auto cost = price.Label("textCost", type::kName);

  const auto addButton = [&](std::string name) {
    const auto button = area.Button(std::move(name), look::kPrimary).Stretch();
    button->onStateChanged.Add([label, count, cost, face = &button.Content()](engine::Control::State state) {
      count->color = cost->color = (state == engine::Control::State::Disabled ? look::kDisabled : look::kPrimary).ink;
      label->SetOffset(face->Offset()).SetScale(face->Scale());
    });
    return button.OnClick(cell, &UpgradeCell::OnBtnUpgrade);
  };
  cell.btnUnlock = addButton("btnUnlock");
  cell.btnUpgrade = addButton("btnUpgrade");
  label->SetAsLastSibling();
  cell.transButton = area;
  cell.textCountLevel = count;
  cell.textCost = cost;
}

engine::ParticleSystem& AddSparks(const Box& parent) {
  return parent.Group("Sparks")->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .sprite = engine::Sprite::Load("effects/star"),
      .looping = false,
      .playOnEnable = false,
      .radius = 24,
      .lifetime = {0.35f, 0.6f},
      .speed = {120, 260},
      .drag = 4,
      .size = {16, 30},
      .colors = {color::kReward, color::kWhite},
      .sizeOverLife = {1, 1, 0},
  });
}

/// The card flashes, the icon jumps among sparks, and the level swells.
void AnimatePurchase(const CellParts& parts, UpgradeCell& cell) {
  constexpr float kSeconds = 0.4f;
  Node& flash = parts.row.Panel("Flash", surface::kOutline.Tinted(color::kReward)).Stretch().node().SetOpacity(0);
  Clip bought(kSeconds);
  bought.Opacity(flash, {{0, 1}, {kSeconds, 0, Ease::InQuad}})
      .Event(0, [&sparks = AddSparks(parts.icon)] { sparks.Emit(10); })
      .Event(0, [&cell, unlock = SoundCue("unlock"), upgrade = SoundCue("upgrade")] {
        cell.IsJustUnlocked() ? unlock() : upgrade();
      });
  for (Node* part : {&cell.imgIcon->node(), &cell.textLevel->node()}) {
    bought.Scale(*part, {{0, 1}, {0.08f, 1.22f, Ease::OutQuad}, {kSeconds, 1, Ease::OutBack}});
  }
  parts.row.Add<engine::Animator>().AddState(UpgradeCell::kBoughtState, std::move(bought));
}

CellParts CellFrame(Node& root, UpgradeCell& cell, std::string_view currencySprite) {
  const Box row = Box(root).AsRow(16).On(surface::kCard).Pad(14).MinHeight(kCellHeight);
  const auto icon = row.Portrait("imgIcon", {}, kIconSize);
  const Box lines = row.Column("Lines", 4).Flex();
  const Box heading = lines.Row("Heading", kSmallGap);
  cell.imgIcon = icon;
  cell.textName = heading.Label("textName", type::kName).Left().Flex();
  cell.textLevel = heading.Label("textLevel", type::kSmallBold).Ink(color::kReward).Right();
  AddBuyButtons(row, cell, currencySprite);

  const CellParts parts{row, Box(icon.node()), lines};
  AnimatePurchase(parts, cell);
  return parts;
}

UIEngineBoost& AddBoostPopUp(const Box& row) {
  constexpr float kSeconds = 1.5f;
  const Box popUp = row.Group("engineBoost").Pin(anchor::kCenter, {-30, 0});
  const Box burst = popUp.Group("Burst").Hidden();
  burst.Picture("Backing", "effects/glow", 340).Ink(color::kSky);
  const auto rays = burst.Picture("Rays", "effects/rays", 260).Ink(color::kReward);
  auto& boost = popUp.Add<UIEngineBoost>();
  boost.textBoost = burst.Label("textBoost", type::kHeadline).Ink(color::kWhite);
  boost.textBoost->SetOutline(color::kOnGold, 4);

  Clip pop(kSeconds);
  pop.Active(*burst, {{0, true}, {kSeconds, false}})
      .Scale(*burst, {{0, 0.2f}, {0.3f, 1.1f, Ease::OutBack}, {kSeconds, 1.25f}})
      .Opacity(*burst, {{1.1f, 1}, {kSeconds, 0}})
      .Rotation(rays.node(), {{0, 0}, {kSeconds, -60}});
  auto& animator = popUp.Add<engine::Animator>();
  animator.resetOnEnable = true;
  animator.AddState("Idle", Clip().Active(*burst, {{0, false}})).AsDefault();
  animator.AddState(UIEngineBoost::kBoostState, std::move(pop));
  return boost;
}

void BuildEngineCell(Node& root) {
  auto& cell = root.Add<UIEngineCell>();
  const auto [row, icon, lines] = CellFrame(root, cell, "icons/coin");
  AddEngineOutput(lines.Gap(8), cell, type::kSmall.size);
  cell.imgBoostProgress = lines.ProgressBar("imgBoostProgress", color::kReward, 10);

  const auto info = icon.BareButton("OnBtnInfo", Vec2(kIconSize)).OnClick(cell, &UIEngineCell::OnBtnInfo);
  info.Glyph("info", 24, color::kMuted).Pin(anchor::kBottomRight, {-5, 5});
  cell.prefabEngineInfo = engine::PrefabAt("Dialogs/UIEngineInfo");
  cell.engineBoost = AddBoostPopUp(row);
}

void BuildBuildingCell(Node& root) {
  auto& cell = root.Add<UIBuildingCell>();
  const Box lines = CellFrame(root, cell, "icons/coin").lines;
  cell.textDesc = lines.Paragraph("textDesc", type::kSmall).Left();
  cell.textProduce = lines.Amount("textProduce", "icons/science", {22, true, color::kScience}).Justify(Align::Start);
}

void BuildResearchCell(Node& root) {
  auto& cell = root.Add<UIResearchCell>();
  const Box lines = CellFrame(root, cell, "icons/science").lines;
  cell.textDesc = lines.Paragraph("textDesc", type::kSmall).Ink(color::kScience).Left();
}

void BuildSkillCell(Node& root) {
  auto& cell = root.Add<UISkillCell>();
  const auto [row, icon, lines] = CellFrame(root, cell, "icons/coin");
  cell.textDesc = lines.Paragraph("textDesc", type::kSmall).Left();

  const Box locked = row.Column("goLocked", 4).On(surface::kWell).Pad(Insets::Axes(10, 6)).Justify(Align::Center);
  locked.Size(kBuyButtonSize.x, kBuyButtonSize.y).Hidden().Glyph("lock", 26, color::kMuted);
  cell.textUnlockDesc = locked.Paragraph("textUnlockDesc", {20, false, color::kMuted});
  cell.goLocked = locked;
}

template <class List>
List& AddList(const SheetPage& page, engine::Prefab cell) {
  auto& list = page.list.Add<List>();
  list.prefabCell = std::move(cell);
  list.transContent = page.list.List("transContent").Stretch().Pad({0, 0, 0, kSmallGap}).Content();
  return list;
}

struct BulkChoice {
  const char* name;
  const char* key;
  engine::Ref<engine::Toggle> BulkChoiceSelector::*toggle;
  void (BulkChoiceSelector::*handler)();
};

using Selector = BulkChoiceSelector;
constexpr BulkChoice kX1{"tglX1", "TEXT_BULK_X1", &Selector::tglX1, &Selector::OnTglX1Changed};
constexpr BulkChoice kX5{"tglX5", "TEXT_BULK_X5", &Selector::tglX5, &Selector::OnTglX5Changed};
constexpr BulkChoice kX10{"tglX10", "TEXT_BULK_X10", &Selector::tglX10, &Selector::OnTglX10Changed};
constexpr BulkChoice kX100{"tglX100", "TEXT_BULK_X100", &Selector::tglX100, &Selector::OnTglX100Changed};
constexpr BulkChoice kMax{"tglXMax", "TEXT_BULK_MAX", &Selector::tglXMax, &Selector::OnTglXMaxChanged};
constexpr BulkChoice kNext{"tglXNext", "TEXT_BULK_NEXT", &Selector::tglXNext, &Selector::OnTglXNextChanged};

/// The segments take touches a little above and below their faces, to be a finger high.
void AddBulkChoices(const Box& header, Selector& selector, std::initializer_list<BulkChoice> choices) {
  const Box row = header.Row("Choices", 6).Stretch();
  for (const BulkChoice& choice : choices) {
    const auto segment = row.Segment(choice.name, choice.key).Height(kFingerSize).OnChange(selector, choice.handler);
    Box(segment.node()).Pad(Insets::Axes(0, 12));
    selector.*choice.toggle = segment;
  }
}

}  // namespace

void AddUpgradeLists(const MainScreenPlaces& places) {
  AddList<UISkillList>(places.skills, BuildSkillCell).prefabReturnEarthCell =
      engine::PrefabAt("Cells/UIReturnEarthCell");
  AddList<UIEngineList>(places.engines, BuildEngineCell);
  AddList<UIResearchList>(places.research, BuildResearchCell);
  AddList<UIBuildingList>(places.buildings, BuildBuildingCell);

  const Box skills = places.skills.header;
  const Box engines = places.engines.header;
  AddBulkChoices(skills, skills.Add<UISkillUpgradeAdjuster>(), {kX1, kX5, kX10, kX100, kMax});
  AddBulkChoices(engines, engines.Add<UIUpgradeAdjuster>(), {kX1, kX10, kX100, kMax, kNext});
}

}  // namespace templates
