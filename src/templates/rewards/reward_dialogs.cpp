/*
 * Builds the node trees of the reward dialogs and of the cells that fill their grids and lists. A
 * dialog builder creates the frame and its behaviour together, then stores the widgets the
 * behaviour needs in its fields and binds the buttons to its methods. Cell builders are not
 * registered by path: each is handed to its dialog as prefabCell, to be run for a cell's root
 * node. ListRewardDialogs ties the dialog builders to the paths by which other code opens them.
 */
#include "templates/aliens/loot_chain.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "ui/rewards/dlg_achievement.h"
#include "ui/rewards/dlg_daily_reward.h"
#include "ui/rewards/dlg_email.h"
#include "ui/rewards/dlg_task_progress.h"

namespace templates {
namespace {

using namespace kit;
using engine::Sprite;

/// A prize in turning rays of light.
Widget<engine::Image> Prize(const Box& parent, std::string name, float size) {
  // The stage takes 30 more than the prize in height, so a prize of 170 gets 200. The rays are 2.1
  // times the prize, 357 here, and so reach beyond the room that the layout keeps for them.
  const Box stage = parent.Group("Prize").Height(size + 30);
  Spin(stage.Picture("Rays", "effects/rays", size * 2.1f).Ink(color::kReward.WithAlpha(0.3f)).node(), 24);
  const auto prize = stage.Picture(std::move(name), "", size);
  Bob(prize.node(), {0, 5});
  // Only the prize picture goes back to the caller, which keeps it as imgIcon. The rays need no
  // further handling once they spin.
  return prize;
}

void BuildDailyRewardCell(Node& root) {
  auto& cell = root.Add<DailyRewardCell>();
  const Box card = Box(root).AsColumn(2).Pad(Insets::Axes(6, 12)).On(surface::kCard);
  // Stretched over the whole card and added before the day, the icon and the amount, so it can
  // light up the cell as one piece without changing its layout.
  cell.imgNextReward = card.Panel("imgNextReward", surface::kLitCard).Stretch();
  const Box top = card.Group("Top").Height(32);
  cell.textDay = top.Label("textDay", type::kSmallBold).Ink(color::kMuted).Stretch();
  cell.imgHaveCollect = top.Picture("imgHaveCollect", "icons/check", 32).Ink(color::kGood);
  cell.imgIcon = card.Picture("imgIcon", "", 84);
  cell.textAmount = card.Label("textAmount", type::kSmallBold).Ink(color::kReward);
}

void BuildDailyReward(Node& root) {
  auto [dialog, body] = Dialog<DlgDailyReward>(root, "TEXT_DAILY_REWARD_TITLE");
  // The loot manager is added to the dialog's root, not to the body, and the dialog keeps it in a
  // field.
  dialog.lootManager = AddLootManager(root);
  dialog.imgIcon = Prize(body, "imgIcon", 170);
  const Box next = body.Column("Next", 4);
  dialog.textDay = next.Label("textDay", type::kNote);
  dialog.textReward = next.Label("textReward", type::kFigure);

  const Box days = body.Grid("transContent", 4);
  days->Get<engine::Grid>()->SetJustify(Align::Center);
  dialog.transContent = days;
  // The builder function itself serves as the prefab, so this cell needs no path in the list at
  // the end.
  dialog.prefabCell = BuildDailyRewardCell;

  dialog.btnGetReward =
      body.PrimaryButton("btnGetReward", "TEXT_COLLECT").OnClick(dialog, &DlgDailyReward::OnBtnGetReward);
  dialog.textNextReward = body.Label("textNextReward", type::kNote).Ink(color::kSpeed).Height(32);
}

void BuildTaskProgress(Node& root) {
  auto [dialog, body] = Dialog<DlgTaskProgress>(root, "TEXT_TASK_TITLE");
  dialog.sprSC = Sprite::Load("icons/coin");
  dialog.sprHC = Sprite::Load("icons/gem");
  dialog.imgIcon = Prize(body, "imgIcon", 130);
  dialog.textRewardAmount = body.Label("textRewardAmount", type::kTitle);

  const Box goal = body.Column("Goal", 16).On(surface::kWell).Pad(24);
  dialog.textDesc = goal.Paragraph("textDesc", type::kName);
  dialog.imgProgress = goal.ProgressBar("imgProgress", color::kGood, 20);
  // ProgressBar gives back the fill, so the track has to be reached through the parent node. The
  // colour is set there and the fill keeps its own. This relies on the fill's parent having a
  // graphic.
  dialog.imgProgress->node().Parent()->graphic()->color = color::kCard;
  dialog.textProgress = goal.Label("textProgress", type::kNote);
  dialog.btnCollect = body.PrimaryButton("btnCollect", "TEXT_COLLECT").OnClick(dialog, &DlgTaskProgress::OnBtnCollect);
}

void BuildAchievementCell(Node& root) {
  auto& cell = root.Add<AchievementCell>();
  const Box card = Box(root).AsRow(16).Pad(14).On(surface::kCard);
  cell.imgIcon = card.Portrait("imgIcon", "", 108);

  const Box lines = card.Column("Lines", 4).Flex();
  cell.textName = lines.Label("textName", type::kName).Left();
  cell.textProgress = lines.Paragraph("textProgress", type::kSmall).Left().ColorTags();
  const Box stars = lines.Row("Stars", 4);
  // Counts up before use, so the first pointer gets "imgStar1" and the last "imgStar6". The order
  // of the pointers therefore decides both the names and the places in the row.
  int stage = 0;
  for (auto* star : {&cell.imgStar1, &cell.imgStar2, &cell.imgStar3, &cell.imgStar4, &cell.imgStar5, &cell.imgStar6}) {
    // The socket is a dark star that stays in the row, and the bright star is its child. Hiding
    // the bright one leaves the dark one visible, and the row keeps its width.
    const auto socket = stars.Glyph("star", 28, color::kWell);
    *star = socket.Picture("imgStar" + std::to_string(++stage), "icons/star", 28).Ink(color::kReward);
  }

  // The medal and the collect button share this one space of fixed size, so the row keeps its
  // shape whichever of them is shown.
  const Box end = card.Group("End").Size(150, kButtonHeight);
  cell.imgComplete = end.Picture("imgComplete", "icons/medal", 72).Ink(color::kGood);
  const PriceButtonParts collect = end.PriceButton("btnCollect", "icons/gem");
  collect.caption.Key("TEXT_COLLECT");
  cell.btnCollect = collect.button.Stretch().OnClick(cell, &AchievementCell::OnBtnCollect);
  // The caption is a fixed text and needs no field. The price is what the cell fills in with the
  // award.
  cell.textAward = collect.price;
}

void BuildAchievements(Node& root) {
  auto [dialog, body] = Dialog<DlgAchievement>(root, "TEXT_ACHIEVEMENTS_TITLE", {.width = kWideDialog, .height = 1080});
  // Cells belong under the list's content node, not under the list itself, so the content is what
  // the dialog gets.
  dialog.transContent = body.List("transContent").Content();
  dialog.prefabCell = BuildAchievementCell;
}

void BuildAttachmentCell(Node& root) {
  auto& cell = root.Add<EmailAttachmentCell>();
  const Box card = Box(root).AsColumn(4).Pad(12).On(surface::kEdgedCard);
  cell.imageIcon = card.Picture("imageIcon", "", 80);
  cell.textAmount = card.Label("textAmount", type::kSmallBold).Ink(color::kReward);
  cell.sprSC = Sprite::Load("icons/coin");
  cell.sprHC = Sprite::Load("icons/gem");
  cell.sprScience = Sprite::Load("icons/science");
  cell.sprCommonAlien = Sprite::Load("shop/alien_pod");
}

void BuildEmail(Node& root) {
  auto [dialog, body] = Dialog<DlgEmail>(root, "TEXT_MAIL_TITLE");
  dialog.lootManager = AddLootManager(root);
  body.Emblem("mail", color::kSpeed);
  dialog.textEmailTitle = body.Label("textEmailTitle", type::kFigure).Cut();

  // The text, the divider and the attachments share one list, while the title and the button stay
  // outside it.
  const auto letter = body.List("Letter", kGap);
  dialog.textEmailDesc = letter.Paragraph("textEmailDesc", type::kBody);
  dialog.goEmptyCell = letter.Divider();
  const Box attachments = letter.Grid("transContent", 4);
  attachments->Get<engine::Grid>()->SetJustify(Align::Center);
  // Both fields point at the same grid: one serves as the parent for the cells, the other to show
  // or hide them all at once.
  dialog.goAttachment = dialog.transContent = attachments;
  dialog.prefabCell = BuildAttachmentCell;

  const auto read = body.PrimaryButton("OnBtnRead", "TEXT_OK").OnClick(dialog, &DlgEmail::OnBtnRead);
  // This is the image of the button's face. With the two sprites below, the dialog can switch the
  // button between the primary and the secondary look, and taking them from the looks keeps them
  // in step with other buttons.
  dialog.imgButton = read.Content().Get<engine::Image>();
  dialog.sprYellow = Sprite::Load(look::kPrimary.face.sprite);
  dialog.sprBlue = Sprite::Load(look::kSecondary.face.sprite);
}

}  // namespace

// The paths must match the strings given to Opens and PrefabAt letter for letter, as in
// "Dialogs/DlgTaskProgress", which the task button opens.
void ListRewardDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgDailyReward", BuildDailyReward},
      {"Dialogs/DlgTaskProgress", BuildTaskProgress},
      {"Dialogs/DlgAchievement", BuildAchievements},
      {"Dialogs/DlgEmail", BuildEmail},
  });
}

}  // namespace templates
