/*
 * Runs the settings, the advanced switches, the wipe of the data and the credits. A press on a
 * switch flips the live setting first, and the image is then drawn from that setting, so the two
 * agree. The advanced switches are also saved under their keys and applied at once. The regional
 * edition goes without the units switch and the panel of links.
 */
#include "ui/settings/dlg_setting.h"

#include "data/config.h"
#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/audio_manager.h"
#include "framework/device.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "platform/device.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

using Tarnwell::L10N;

namespace {

bool IsRegionalEdition() { return Config::AppRegion == Config::Region::CML; }

}  // namespace

void DlgSetting::OnBegin() {
  Dialog::OnBegin();
  ShowSwitches();
  const std::string id = API::UserShortId();
  // The pattern takes its arguments out of order: `{3}` puts the edition right behind the app
  // version. An empty id shows as "----".
  textAppInfo->SetText(platform::Format("App v{0}{3}  Data v{1}  ID {2}", Tarnwell::Device::AppVersion(),
                                        Global::DATA_VERSION, id.empty() ? "----" : id,
                                        IsRegionalEdition() ? "CML" : "GLB"));
  // The panel may be left unset, hence the test.
  if (goDebugPanel) goDebugPanel->SetActive(Game::player->isTester);
  btnCopyPlayerId->onClick.Add(*this, [this] { OnBtnCopyPlayerId(); });
}

void DlgSetting::ShowSwitches() {
  imgBtnMusic->sprite = Game::audioManager->musicEnabled ? sprMusicOn : sprMusicOff;
  imgBtnSound->sprite = Game::audioManager->efxEnabled ? sprSoundOn : sprSoundOff;
}

void DlgSetting::OnBtnMusic() {
  Game::audioManager->SetMusicEnabled(!Game::audioManager->musicEnabled);
  ShowSwitches();
}

void DlgSetting::OnBtnSound() {
  Game::audioManager->SetEfxEnabled(!Game::audioManager->efxEnabled);
  ShowSwitches();
}

void DlgSetting::OnBtnCopyPlayerId() {
  // Without an id the clipboard keeps what it held, and no alert claims a copy.
  if (API::UserId().empty()) return;
  platform::device::SetClipboard(API::UserId());
  Tarnwell::UI::ShowAlert(L10N::T("TEXT_PLAYER_ID_COPIED_TIPS"), node().Parent());
}

void DlgSettingAdvanced::OnBegin() {
  Dialog::OnBegin();
  BindSwitch(*btnScreen, Config::ScreenAlwaysOn, Config::KEY_P_SCREEN_ALWAYS_ON, Game::ApplyDisplaySettings);
  BindSwitch(*btnPerformance, Config::HighQualityFrameRate, Config::KEY_P_HIGH_QUALITY_FRAMERATE,
             Game::ApplyDisplaySettings);
  BindSwitch(*btnScientific, Config::UseScientificUnits, Config::KEY_P_SCIENTIFIC_UNITS,
             [] { L10N::Instance().CallLangaugeChanged(); });
  // Either condition is enough to hide the switch: the regional edition, or Chinese as the current
  // language.
  goScientific->SetActive(!IsRegionalEdition() && !Game::Root().CurLanguageIsChinese());
}

// Both lambdas keep `setting` by reference, so it must outlive the button's handler, as a local
// variable would not. `apply` is a plain function pointer, so a lambda passed for it can't capture
// anything.
void DlgSettingAdvanced::BindSwitch(engine::Button& button, bool& setting, const char* key, void (*apply)()) {
  const auto show = [this, &setting, image = engine::Ref(button.node().GetInChildren<engine::Image>())] {
    image->sprite = setting ? sprOn : sprOff;
  };
  show();
  // `show` is copied into the handler, along with the image it looked up, and so lives on after
  // this method returns.
  button.onClick.Add(*this, [&setting, key, apply, show] {
    // The flip comes first because `apply` is not given the new value.
    setting = !setting;
    platform::preferences::SetBool(key, setting);
    apply();
    show();
  });
}

void ClearDataConfirm::OnButtonConfirm() {
  Game::Root().ClearDataAndRestart();
  Dialog::OnButtonConfirm();
}

void DlgCredits::OnBegin() {
  Dialog::OnBegin();
  goBtnPanel->SetActive(!IsRegionalEdition());
  for (const auto& [button, link] : {
           // Spelling out the type of the first entry lets the others be plain braces.
           std::pair{btnReddit, Global::ABOUT_REDDIT_LINK},
           {btnFacebook, Global::ABOUT_FACEBOOK_LINK},
           {btnTwitter, Global::ABOUT_TWITTER_LINK},
           {btnInstagram, Global::ABOUT_INSTAGRAM_LINK},
           {btnDiscord, Global::ABOUT_DISCORD_LINK},
           {btnPrivacy, Global::PRIVACY_LINK},
           {btnVolunteer, Global::ABOUT_VOLUNTEER},
       }) {
    // The link is captured by value, since the list is gone by the time a button is pressed.
    button->onClick.Add([link] { Tarnwell::UI::OpenLink(link); });
  }
}
