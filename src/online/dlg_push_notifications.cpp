/*
 * Connects the dialog's buttons to the settings in `Game::pushSys`, which holds the state; the
 * dialog keeps none of its own. A tap changes the setting, redraws every button from the settings
 * and then turns to the notification controller.
 */
#include "online/dlg_push_notifications.h"

#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "game/game.h"
#include "online/push_notification_system.h"
#include "online/qv_notification_controller.h"

namespace {

void FlipAll() {
  // The main switch has no flag to flip: its state is asked of a function, and a tap opens or
  // closes all reminders at once.
  if (Game::pushSys->isOn4Main()) return Game::pushSys->CloseAllPushNotification();
  Game::pushSys->OpenAllPushNotification();
}

void Flip(bool& isOn) { isOn = !isOn; }

}  // namespace

void DlgPushNotifications::OnBegin() {
  Dialog::OnBegin();
  BindSwitch(*btnMain, FlipAll);
  BindSwitch(*btnSkill, [] { Flip(Game::pushSys->isOn4Skill); });
  BindSwitch(*btnPlanet, [] { Flip(Game::pushSys->isOn4Planet); });
  BindSwitch(*btnLeaderboard, [] { Flip(Game::pushSys->isOn4Leaderboard); });
  // Chat is switched through a method that takes the wanted state, so don't replace it with a
  // plain `Flip` of `isOn4Chat`.
  BindSwitch(*btnClanChat, [] { Game::pushSys->SwitchChat(!Game::pushSys->isOn4Chat); });
  BindSwitch(*btnFreeTask, [] { Flip(Game::pushSys->isOn4FreeTask); });
  RefreshUI();
  QVNotificationController::GetAuthorizationStatius({});
}

// `flip` is a plain function pointer, so the lambdas passed in can't capture anything. They look
// up `Game::pushSys` at each tap.
void DlgPushNotifications::BindSwitch(engine::Button& button, void (*flip)()) {
  button.onClick.Add(*this, [this, flip] {
    flip();
    // All the buttons are redrawn, not just the tapped one, because the main switch changes the
    // others too. It comes after `flip()`, or the old state would be shown.
    RefreshUI();
    QVNotificationController::TryOpenNotificaionFromSetting();
  });
}

void DlgPushNotifications::RefreshUI() {
  const auto show = [this](engine::Button& button, bool isOn) {
    button.node().GetInChildren<engine::Image>()->sprite = isOn ? sprOn : sprOff;
  };
  const PushNotificationSystem& settings = *Game::pushSys;
  show(*btnMain, settings.isOn4Main());
  show(*btnSkill, settings.isOn4Skill);
  show(*btnPlanet, settings.isOn4Planet);
  show(*btnLeaderboard, settings.isOn4Leaderboard);
  show(*btnClanChat, settings.isOn4Chat);
  show(*btnFreeTask, settings.isOn4FreeTask);
}
