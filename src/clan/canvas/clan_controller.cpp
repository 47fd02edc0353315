/*
 * Opens, refreshes and closes the clan canvas, and swaps the scene's canvases for the task game.
 * Clan data is fetched through Game::clanSys, and a refresh reaches the screens as a posted
 * notification, not as a direct call. The flag _inTask ties the task's steps together: starting
 * the task sets it, closing the task's UI clears it, and each change also flips the three
 * canvases.
 */
#include "clan/canvas/clan_controller.h"

#include <string>

#include "clan/canvas/clan_canvas.h"
#include "clan/clan_system.h"
#include "clan/station/guild_task.h"
#include "data/config.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "online/qv_notification_controller.h"

void ClanController::OnInit() {
  for (const char* event : {Config::Notify_ClanKickedOutByOwner, Config::Notify_ClanExpandMaxMembers}) {
    ListenWhileShown(event, [this] { UpdateClanInfo(); });
  }
}

void ClanController::ShowClanCanvas() {
  Game::clanSys->GetSelfClan(BusyRequest(nullptr, [canvas = goCanvasClan] {
    if (canvas) canvas->SetActive(true);
  }));
}

void ClanController::CloseClanCanvas() {
  if (ClanShowing()) goCanvasClan->Get<ClanCanvas>()->OnBtnClose();
}

void ClanController::UpdateClanInfo() {
  // A hidden canvas needs no request here, since ShowClanCanvas fetches the clan anew before it
  // opens.
  if (!goCanvasClan->IsActive()) return;
  Game::clanSys->GetSelfClan([](bool success, const std::string& /*error*/) {
    if (success) NotificationCenter::PostEvent(Config::Notify_ClanInfoChanged);
  });
}

void ClanController::StartClanTask() {
  if (_inTask) return;
  canvasGuildTask = templateClanTask.Instantiate();
  auto& task = *canvasGuildTask->Get<Duneshire::Guild::VXGuildTaskController>();
  // The callbacks and LevelInfo are in place before SetActive below, so the task game has them
  // once it is switched on.
  task.OnActionGuildTaskDidFinished = [self = engine::Ref(this)](int count) {
    self->OnActionGuildTaskDidFinished(count);
  };
  task.OnActionGuildTaskUIDidClosed = [self = engine::Ref(this)] { self->OnActionGuildTaskUIDidClosed(); };
  task.LevelInfo = Game::GuildLevelManager.GetObjectByID(static_cast<int>(Game::clanSys->selfClan.level));
  canvasGuildTask->SetActive(true);
  SetInTask(true);
}

void ClanController::OnActionGuildTaskDidFinished(int count) {
  const auto report = [task = canvasGuildTask](bool success, const std::string& error) {
    // The task canvas may be gone when the answer comes, so the alert checks for it. The event
    // goes out on success and failure alike.
    if (!success && task) AlertError(error, task.Get());
    NotificationCenter::PostEvent(Config::Notify_ClanCompleteOneTask, error);
  };
  Game::clanSys->UploadTaskScore(count, BusyUntil(report, canvasGuildTask.Get()));
}

void ClanController::OnActionGuildTaskUIDidClosed() {
  SetInTask(false);
  QVNotificationController::TryPromptOpenNotification(PushPromptType::FreeTask, goCanvasClan.Get());
}

void ClanController::SetInTask(bool inTask) {
  _inTask = inTask;
  for (const auto& canvas : {goCanvasUI, goCanvasDefault, goCanvasClan}) canvas->SetActive(!inTask);
}
