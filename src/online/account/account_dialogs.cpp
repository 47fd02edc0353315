/*
 * Runs the dialogs that show the player's account, bind one, log in to another and wait for a
 * switch to end. Input is checked here first, and only credentials that pass go on to
 * AccountSystem. The settings dialog reads the account from API and redraws itself once one
 * appears.
 */
#include "online/account/account_dialogs.h"

#include <string>

#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "framework/l10n.h"
#include "framework/l10n_text.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/account_system.h"
#include "online/api.h"
#include "platform/text.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 12;

/// Empty for a player without an account.
std::string AccountText() {
  // The user name comes first; the FB id stands in only when there is no name.
  if (!API::UserName().empty() || API::FBID().empty()) return API::UserName();
  return "FB-" + API::FBID();
}

bool HoldsOrAlert(bool rule, const char* textKey) {
  if (!rule) UI::ShowAlert(L10N::T(textKey));
  return rule;
}

/// Tells the player the first rule that they break.
bool CheckCredentials(const std::string& account, const std::string& password) {
  const size_t length = platform::CharacterCount(password);
  // The && stops at the first failure, so the player sees one alert, not two. Both length limits
  // are inclusive: 6 and 12 characters pass, 5 and 13 do not.
  return HoldsOrAlert(Util::CheckEmailVailed(account), "TEXT_TIPS_ACCOUNT_INVALID") &&
         HoldsOrAlert(length >= kShortestPassword && length <= kLongestPassword, "TEXT_TIPS_PWD_INVALID");
}

}  // namespace

void DlgAccountSetting::OnBegin() {
  Dialog::OnBegin();
  if (API::AccountsStayInThisFolder()) {
    textDesc->node().Get<Tarnwell::L10NText>()->SetKey("TEXT_ACCOUNT_DESC_IN_FOLDER");
    textBound->node().Get<Tarnwell::L10NText>()->SetKey("TEXT_ACCOUNT_BOUND_DESC_IN_FOLDER");
  }
  RefreshUI();
  StartRoutine(RefreshOnceBound());
}

engine::Routine DlgAccountSetting::RefreshOnceBound() {
  // Lets the open dialog change from its buttons to the account details once an account is bound.
  // It waits a single time, so later changes do not redraw through it.
  co_await engine::Until([] { return !AccountText().empty(); });
  RefreshUI();
}

void DlgAccountSetting::RefreshUI() {
  const std::string account = AccountText();
  goGroupButton->SetActive(account.empty());
  goGroupLabelInfo->SetActive(!account.empty());
  textAccount->SetText(platform::ToLower(account));
  textDisplayName->SetText(Util::Unicode2String(Game::player->Name()));
}

void DlgAccountSetting::OnBtnChangeAccount() {
  // The prefab is copied into the callback, which therefore does not touch this dialog when the
  // player confirms.
  UI::ShowConfirm(L10N::T("TEXT_SINGIN_CONFIRM"))->actionConfirm = [prefab = prefabChangeAccount] {
    UI::ShowDialog(prefab);
  };
}

void DlgBindAccount::OnBegin() {
  Dialog::OnBegin();
  btnBind->onClick.Add(*this, [this] { OnBtnBind(); });
  inputConfirmPassword->onSubmit.Add(*this, [this](const std::string&) { OnBtnBind(); });
}

void DlgBindAccount::OnBtnBind() {
  const std::string& password = inputPassword->Value();
  if (!CheckCredentials(inputAccount->Value(), password)) return;
  if (!HoldsOrAlert(inputConfirmPassword->Value() == password, "TEXT_TIPS_CONFIRM_PWD_INVALID")) return;
  // The answer may come after the dialog is gone, so the callback holds a Ref and tests it before
  // closing. A failure leaves the dialog open for another try.
  AccountSystem::BindAccount(inputAccount->Value(), password, [self = engine::Ref(this)](bool success) {
    if (success && self) self->Close();
  });
}

void DlgChangeAccount::OnBegin() {
  Dialog::OnBegin();
  btnLogin->onClick.Add(*this, [this] { OnBtnLogin(); });
  inputPassword->onSubmit.Add(*this, [this](const std::string&) { OnBtnLogin(); });
}

void DlgChangeAccount::OnBtnLogin() {
  if (!CheckCredentials(inputAccount->Value(), inputPassword->Value())) return;
  AccountSystem::LoginAccount(inputAccount->Value(), inputPassword->Value());
}

DlgFinishSwitch::DlgFinishSwitch() {
  // With outside touches and the back button both turned off, the dialog stays up until Update
  // sees that the switch has ended.
  touchOutsideClose = false;
  canUseBackClose = false;
}

void DlgFinishSwitch::OnBtnRetry() { AccountSystem::RetrySwitch(); }

void DlgFinishSwitch::Update() {
  Dialog::Update();
  // An empty target means that no switch is pending. The IsClosing test keeps later updates from
  // calling Close again while the dialog is on its way out.
  if (!IsClosing() && API::SwitchTarget().empty()) Close();
}
