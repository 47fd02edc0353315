/*
 * Runs two invite buttons: one fetches the invite record before it opens the dialog, and the other
 * polls for a waiting reward to choose its picture.
 */
#include "online/social/invite_buttons.h"

#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "online/social_system.h"
#include "services/analytics/vx_analytics.h"

void ButtonOpenInviteDlg::OnBegin() {
  _button = node().Get<engine::Button>();
  _button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void ButtonOpenInviteDlg::OnBtnClick() {
  Game::socialSys->GetInviteInfo(BusyUntil([self = engine::Ref(this)](bool success) {
    // The button may be gone when the answer comes. Then nothing opens and nothing is logged.
    if (!self) return;
    if (success) {
      Tarnwell::UI::ShowDialog(self->prefabDlg);
    } else {
      AlertError();
    }
    self->AnaliticsResult(success);
  }));
}

void ButtonOpenInviteDlg::AnaliticsResult(bool ok) const {
  // A failure is logged without its source.
  if (!ok) return VXAnalytics::EventInviteOpenError();
  switch (source) {
    case Source::Main:
      return VXAnalytics::EventInviteOpenMain();
    case Source::Setting:
      return VXAnalytics::EventInviteOpenSettings();
    case Source::FreeDM:
      return VXAnalytics::EventInviteOpenFreeDM();
  }
}

void UIActiveButtonSocial::OnEnable() {
  RefreshUI();
  InvokeWhileShown(delay, delay, [this] {
    // Redraws only when the answer differs from the one last drawn.
    if (Game::socialSys->CanGetReward() != m_OldStatue) RefreshUI();
  });
}

void UIActiveButtonSocial::RefreshUI() {
  // Stored for the poll, which compares against it.
  m_OldStatue = Game::socialSys->CanGetReward();
  imgBtn->sprite = m_OldStatue ? sprBtnHaveReward : sprBtnNormal;
}
