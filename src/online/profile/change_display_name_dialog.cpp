/*
 * Lets the player edit a name and pick a flag, then stores the name locally and sends both to the
 * backend. Listed words are masked when editing ends and again on confirming, because a name with
 * such words must not be submitted. The flag comes from a separate list dialog through a callback,
 * and the current choice is held until the player confirms.
 */
#include "online/profile/change_display_name_dialog.h"

#include "data/config.h"
#include "data/flag_table.h"
#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "online/illegal_words_filter.h"
#include "online/profile/national_flags.h"
#include "platform/text.h"
#include "scene/tutorial/tutorial_creater.h"
#include "services/analytics/vx_analytics.h"
#include "ui/common/sprite_helper.h"

using Tarnwell::L10N;

void ChangeDisplayNameDialog::OnInit() {
  const bool hasName = !Game::player->Name().empty();
  // Without a name all three ways out are shut: the tap outside, the back action and the close
  // button. The first two are set before the base class initialises, so that it starts with the
  // right values.
  touchOutsideClose = canUseBackClose = hasName;
  Dialog::OnInit();
  goContent->Find("ButtonClose")->SetActive(hasName);
}

void ChangeDisplayNameDialog::OnBegin() {
  Dialog::OnBegin();
  // The backend does not know a name that was chosen offline.
  inputFiledName->SetValue(API::UserDisplayName().empty() ? Game::player->Name() : API::UserDisplayName());
  StartRoutine(FocusWhenOpen());
  inputFiledName->onEndEdit.Add(*this, [this](const std::string&) { OnInputFiledEndEdit(); });

  // In this region the flag list does not offer TW, so such a player starts from the CN entry.
  // Unless another flag is picked, confirming submits CN.
  const bool showsAsChina = Config::AppRegion == Config::Region::CML && API::NationalFlag() == "tw";
  // Sets curFlag as well as the picture; OnBtnChange reads its code without a null check, so this
  // has to come first.
  OnActionSelectFlag(Game::nationalFlagMangaer.GetNationalFlagByISOCode(showsAsChina ? "CN" : API::NationalFlag()));
  VXAnalytics::ProgressionChangeDisplayName(GAProgressionStatus::Start);
}

engine::Routine ChangeDisplayNameDialog::FocusWhenOpen() {
  // The field takes the focus only once the opening animation has finished and that frame has
  // ended.
  co_await engine::Until([this] { return animatorContent->openAnimationFinished; });
  co_await engine::EndOfFrame();
  inputFiledName->Focus();
}

// Only an empty field disables the button. A name of nothing but blanks gets through here and is
// turned down in OnBtnChange.
void ChangeDisplayNameDialog::Update() { btnOK->SetInteractable(!inputFiledName->Value().empty()); }

void ChangeDisplayNameDialog::OnInputFiledEndEdit() {
  // Taking the field off the screen ends the edit too.
  if (!IsClosing() && IsRunning()) MaskBadWords();
}

bool ChangeDisplayNameDialog::MaskBadWords() {
  // Filter trims its result, so the input is trimmed too; otherwise a mere leading space would
  // look like a masked word.
  const std::string typed = platform::Trim(inputFiledName->Value());
  const std::string filtered = IllegalWordsFilter::instance()->Filter(typed);
  if (filtered == typed) return false;
  inputFiledName->SetValue(filtered);
  Tarnwell::UI::ShowAlert(L10N::T("TEXT_BAD_WORDS"), node().Parent());
  return true;
}

void ChangeDisplayNameDialog::OnBtnChange() {
  const std::string name = platform::Trim(inputFiledName->Value());
  if (!platform::HasVisibleCharacter(name)) {
    Tarnwell::UI::ShowTips(L10N::T("TEXT_NICKNAME_ERROR_FORMAT"), {}, node().Parent());
    return;
  }
  // A masked name is not submitted at once: the player sees the altered text and has to confirm
  // again.
  if (MaskBadWords()) return;

  Game::tutCreater->SetupLaunchInterval();
  // Stored without waiting for the backend's reply, so the name holds even when the request fails.
  Game::player->SetName(name);
  API::ChangeDisplayName(curFlag->ISOCode, name, {});
  VXAnalytics::ProgressionChangeDisplayName(GAProgressionStatus::Complete);
  Close();
}

void ChangeDisplayNameDialog::OnBtnSelectFlag() {
  const auto list = Tarnwell::UI::ShowDialog<DlgNationalFlagList>(prefabFlagList, node().Parent());
  list->OnActionSelectFlag = [self = engine::Ref(this)](const SDNationalFlag* flag) {
    // The flag list may outlive this dialog, and its choice is then ignored.
    if (self) self->OnActionSelectFlag(flag);
  };
  list->SetCurSelectFlag(curFlag);
}

void ChangeDisplayNameDialog::OnActionSelectFlag(const SDNationalFlag* flag) {
  curFlag = flag;
  imgFlag->sprite = SpriteHelper::GetNationalFlag(flag->strSprite);
}
