/*
 * Draws the current task with its reward, and the task button with its ring. The dialog redraws
 * when it begins and when the task system announces a collection, and it closes itself if no task
 * is left. The button polls the progress instead.
 */
#include "ui/rewards/dlg_task_progress.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/task_system.h"
#include "ui/currency/currency_display.h"

void DlgTaskProgress::OnInit() {
  Dialog::OnInit();
  ListenWhileAlive(TaskSystem::Notify_TaskSystemCollectAward, [this] { RefreshUI(); });
}

void DlgTaskProgress::OnBegin() {
  Dialog::OnBegin();
  RefreshUI();
}

void DlgTaskProgress::RefreshUI() {
  const TaskSystem& tasks = *Game::taskSys;
  if (!tasks.HaveTasks()) return Close();
  imgIcon->sprite = tasks.currentTask->rewardType == Currency::SC ? sprSC : sprHC;
  textDesc->SetText(tasks.currentTask->Desc());
  textRewardAmount->SetText(Util::FormatMoney(tasks.currentTask->rewardValue));
  imgProgress->fillAmount = float(tasks.CurrentTaskProgress());
  textProgress->SetText(Tarnwell::L10N::T("TEXT_HAVE_COMPLETE") + " " + tasks.CurrentTaskProgressToString());
  btnCollect->SetInteractable(tasks.CanCollectCurrentTask());
}

void DlgTaskProgress::OnBtnCollect() {
  if (!Game::taskSys->CanCollectCurrentTask()) return;
  // Taken before the collection, which may move `currentTask` on; the currency in flight has to
  // match the task just paid.
  const SDTask* task = Game::taskSys->currentTask;
  Game::taskSys->CollectCurrentTaskReward();
  CurrencyDisplay::ShowFlyingCurrency(task->rewardType, task->rewardValue, btnCollect->node().WorldPosition());
  Open();
}

void ButtonTask::OnEnable() {
  RefreshUI();
  // The direct call above covers the time until the first repeat.
  InvokeWhileShown(delay, delay, [this] { RefreshUI(); });
}

void ButtonTask::RefreshUI() {
  imgProgress->fillAmount = float(Game::taskSys->CurrentTaskProgress());
  // A progress of 0.5 keeps the ring, while 1 hides it and turns on the done image and the mask.
  const bool done = imgProgress->fillAmount >= 1;
  imgBG->sprite = done ? sprBtnDone : sprBtnNormal;
  imgMask->SetEnabled(done);
  imgProgressDone->SetEnabled(done);
  imgProgress->SetEnabled(!done);
}
