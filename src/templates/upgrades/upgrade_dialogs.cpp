#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "templates/upgrades/upgrade_lists.h"
#include "ui/upgrades/dlg_clear_skill_cd.h"
#include "ui/upgrades/engine_cell.h"
#include "ui/upgrades/science_cells.h"

namespace templates {
namespace {

using namespace kit;

constexpr TextStyle kAward{26, true, color::kGood};

void AddMilestoneCards(const Box& body, UIEngineInfo& dialog) {
  const Box single = body.Card("SingleBoost").Pad(20);
  const Box singleHeading = single.Row("Heading", kSmallGap);
  singleHeading.Glyph("target", 32, color::kReward);
  dialog.textDesc = singleHeading.Label("textDesc", type::kName).Left().Flex();
  dialog.textNextBoostLevel = singleHeading.Label("textNextBoostLevel", type::kSmallBold).Ink(color::kReward);
  dialog.imgSingleBoostProgress = single.ProgressBar("imgSingleBoostProgress");
  const Box singleTerms = single.Row("Terms");
  dialog.textSingleBoostDesc = singleTerms.Label("textSingleBoostDesc", type::kNote).Left().Flex();
  dialog.textSingleBoostAward = singleTerms.Label("textSingleBoostAward", kAward);

  const Box all = body.Card("AllBoost").Pad(20);
  const Box allHeading = all.Row("Heading", kSmallGap);
  allHeading.Glyph("rocket", 32, color::kSpeed);
  allHeading.Caption("TEXT_ENGINE_ALL", type::kName).Left().Flex();
  dialog.textProgress = allHeading.Label("textProgress", type::kSmallBold).Ink(color::kSpeed);
  dialog.imgAllBoostProgress = all.ProgressBar("imgAllBoostProgress", color::kSpeed);
  const Box allTerms = all.Row("Terms");
  dialog.textAllBoostDesc = allTerms.Label("textAllBoostDesc", type::kNote).Left().Flex();
  dialog.textAllBoostAward = allTerms.Label("textAllBoostAward", kAward);
}

void BuildEngineInfo(Node& root) {
  auto [dialog, body] = Dialog<UIEngineInfo>(root, {}, {.width = 660});
  dialog.textTitleName = body.Label("textTitleName", type::kTitle).Size(500, 60).AlignSelf(Align::Center);

  const Box hero = body.Group("Hero").Height(190);
  hero.Picture("Glow", "effects/glow", 340).Ink(color::kSpeed.WithAlpha(0.35f));
  dialog.imgIcon = hero.Picture("imgIcon", {}, 190);
  Bob(dialog.imgIcon->node(), {0, 6});
  dialog.textStory = body.Paragraph("textStory");

  const Box output = body.Column("Now", 8).On(surface::kWell).Pad(20);
  const Box heading = output.Row("Heading");
  dialog.textName = heading.Label("textName", type::kName).Left().Flex();
  dialog.textLevel = heading.Label("textLevel", type::kName).Ink(color::kReward);
  AddEngineOutput(output, dialog, type::kBody.size);
  AddMilestoneCards(body, dialog);
}

/// The skill's icon inside a ring that closes as the cooldown passes.
void AddCooldownDial(const Box& body, DlgClearSkillCD& dialog) {
  const Box dial = body.Group("Dial").Height(200);
  dial.Picture("Glow", "effects/glow", 360).Ink(color::kSpeed.WithAlpha(0.3f));
  dial.Picture("Disc", "kit/disc", 196).Ink(color::kWell);
  dial.Picture("Track", "kit/ring", 196).Ink(color::kEdge);
  dialog.imgProgress = dial.Picture("imgProgress", "kit/ring", 196).Ink(color::kSpeed);
  dialog.imgProgress->fill = engine::Image::Fill::Clockwise;
  dialog.imgIcon = dial.Picture("imgIcon", {}, 128);
}

void BuildClearSkillCD(Node& root) {
  auto [dialog, body] = Dialog<DlgClearSkillCD>(root, "TEXT_SKILL_COOLING_TITLE");
  dialog.prefabNotEnoughDM = engine::PrefabAt("Dialogs/DlgNotEnoughDM");
  AddCooldownDial(body, dialog);
  const Box wait = body.Column("Wait", 0);
  dialog.textName = wait.Label("textName", type::kName);
  dialog.textDesc = wait.Label("textDesc", type::kHeadline).Ink(color::kSpeed);

  const Box offers = body.Row("Offers").AlignItems(Align::Stretch);
  const Box cut = offers.Card("Cut").Flex();
  dialog.textADReduceTime = cut.Paragraph("textADReduceTime", type::kSmallBold).MinHeight(56);
  dialog.btnAD = cut.SecondaryButton("btnAD", "TEXT_FREE", "video").OnClick(dialog, &DlgClearSkillCD::OnBtnWatchAD);
  const auto vip = cut.Button("btnVIP", look::kSecondary).OnClick(dialog, &DlgClearSkillCD::OnBtnVIP);
  vip.Glyph("crown", 38);
  dialog.textBtnVIP = vip.Label("textBtnVIP", type::kButton);
  dialog.btnVIP = vip;

  const Box clear = offers.Card("Clear").Flex();
  clear.Caption("TEXT_SKILL_READY_NOW", type::kSmallBold).Wrap().MinHeight(56);
  const auto buy = clear.Button("OnBtnBuy", look::kPrimary).OnClick(dialog, &DlgClearSkillCD::OnBtnBuy);
  dialog.textPrice = buy.Amount("textPrice", "icons/gem", type::kButton);
}

void BuildResearchBuyAllCell(Node& root) {
  auto& cell = root.Add<UIResearchBuyAllCell>();
  const Box row = Box(root).AsRow().On(surface::kCard).Pad(14);
  cell.textDesc = row.Paragraph("textDesc").Key("TEXT_RESEARCH_BUY_ALL_DESC").Left().Flex();
  cell.btnBuy = row.PrimaryButton("btnBuy", "TEXT_RESEARCH_BUY_ALL").OnClick(cell, &UIResearchBuyAllCell::OnBtnBuy);
}

}  // namespace

void ListUpgrades() {
  engine::RegisterPrefabs({
      {"Dialogs/UIEngineInfo", BuildEngineInfo},
      {"Dialogs/DlgClearSkillCD", BuildClearSkillCD},
      {"Cells/UIResearchBuyAllCell", BuildResearchBuyAllCell},
  });
}

}  // namespace templates
