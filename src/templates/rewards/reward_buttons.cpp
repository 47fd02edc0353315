/*
 * Builds the column of reward buttons on the main screen and hands them to one UIActivity
 * component, which is added to the column before the buttons so that its fields can take them.
 * Most of the buttons only name a dialog path to open. The task button also carries a component
 * with its own pictures, and the daily reward button sends its click through a component that
 * holds the dialog prefab.
 */
#include "templates/rewards/reward_buttons.h"

#include "templates/kit/kit.h"
#include "ui/hud/ui_activity.h"
#include "ui/rewards/dlg_achievement.h"
#include "ui/rewards/dlg_daily_reward.h"
#include "ui/rewards/dlg_task_progress.h"

namespace templates {
namespace {

using namespace kit;

constexpr float kButtonSize = 88;

/// A button that is there only while something waits, and so always wears a badge.
Widget<engine::Button> WaitingButton(const Box& column, std::string name, std::string_view icon, Color ink) {
  const auto button = column.RoundButton(std::move(name), icon, ink);
  Pulse(button.Picture("Badge", "kit/badge", 28).Pin(anchor::kTopRight).node(), 1.15f);
  return button;
}

// The button opens the dialog, while ButtonTask receives the pictures and both button sprites. The
// glow is 170 wide against a button of 88, so it shows well past the edge.
Widget<engine::Button> TaskButton(const Box& column) {
  const auto button = column.BareButton("goTask", Vec2(kButtonSize)).Opens("Dialogs/DlgTaskProgress");
  auto& task = button.Add<ButtonTask>();
  const auto glow = button.Picture("imgMask", "effects/glow", 170).Ink(color::kGood.WithAlpha(0.7f));
  Breathe(glow.node());
  task.imgMask = glow;
  task.imgBG = button.Picture("imgBG", "", kButtonSize);
  task.sprBtnNormal = engine::Sprite::Load("kit/round_button");
  task.sprBtnDone = engine::Sprite::Load("kit/round_button_done");
  task.imgProgress = button.Picture("imgProgress", "kit/ring", kButtonSize).Ink(color::kSpeed);
  // A clockwise fill lets the ring stand for a fraction of the task. The done ring is a separate
  // picture with its own ink.
  task.imgProgress->fill = engine::Image::Fill::Clockwise;
  task.imgProgressDone = button.Picture("imgProgressDone", "kit/ring", kButtonSize).Ink(color::kGood);
  button.Glyph("task", 46);
  return button;
}

}  // namespace

UIActivity& AddActivityButtons(const Box& column) {
  auto& activity = column.Add<UIActivity>();
  activity.goTask = TaskButton(column);

  const auto gift = WaitingButton(column, "goDailyReward", "gift", color::kReward);
  auto& opener = gift.Add<DailyRewardButton>();
  opener.prefabDlg = engine::PrefabAt("Dialogs/DlgDailyReward");
  activity.goDailyReward = gift.OnClick(opener, &DailyRewardButton::OnBtnClick);

  activity.goEmail = WaitingButton(column, "goEmail", "mail", color::kText).Opens("Dialogs/DlgEmail");
  // Made with RoundButton directly, so unlike the gift and the mail it has no pulsing badge.
  activity.goNoOfflineIncome =
      column.RoundButton("goNoOfflineIncome", "clock", color::kBadge).Opens("Dialogs/DlgNoOfflineIncome");
  return activity;
}

void AddAchievementButton(const Box& column) {
  column.RoundButton("Achievements", "trophy", color::kReward).Add<AchievementButton>().prefabDlg =
      engine::PrefabAt("Dialogs/DlgAchievement");
}

}  // namespace templates
