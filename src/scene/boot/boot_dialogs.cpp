/*
 * Handles the buttons of the consent and update dialogs: both can open a link, and only accepting
 * closes its dialog.
 */
#include "scene/boot/boot_dialogs.h"

#include "data/global.h"
#include "framework/ui.h"
#include "game/game.h"
#include "platform/log.h"
#include "services/analytics/vx_analytics.h"

void DlgPrivacy::OnBegin() {
  Dialog::OnBegin();
  VXAnalytics::EventPrivacy("Popout");
}

void DlgPrivacy::OnBtnPrivacy() {
  Tarnwell::UI::OpenLink(Global::PRIVACY_LINK);
  VXAnalytics::EventPrivacy("OpenURL");
}

void DlgPrivacy::OnBtnAccept() {
  // Stores the consent first, so the boot steps that `actionAccept` starts come after it.
  Game::SetHaveAcceptPrivacy(true);
  if (actionAccept) actionAccept();
  VXAnalytics::EventPrivacy("Accept");
  Close();
}

void AlertNewVersionFound::OnBtnUpdate() {
  platform::log::Info("------------- {}", NewVersionLink);
  Tarnwell::UI::OpenLink(NewVersionLink);
}
