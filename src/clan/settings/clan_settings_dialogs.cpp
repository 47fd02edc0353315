/*
 * Runs the forms that found a clan and edit it. The base dialog handles the fields, the badge
 * choice and the checks; the two derived ones override SelectIcon to show what the badge costs,
 * and send the request. Badge changes pass through that virtual method, so the shown cost follows
 * the selection. OnBegin has to select a badge before anything reads the price, since the price is
 * taken from it.
 */
#include "clan/settings/clan_settings_dialogs.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "clan/settings/dlg_clan_icon_list.h"
#include "data/config.h"
#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"

namespace {

constexpr int kFirstBadgeId = 1;

/// A field shows its text filtered. One that still reads so has not been changed, and may not be the player's to
/// change.
const std::string& EditedText(const engine::InputField& field, const std::string& original) {
  // Returning the raw original matters: if a stored name X is shown as Y, an untouched field sends
  // X, whereas sending Y would replace the stored name with its filtered form.
  return field.Value() == FilterWords(original) ? original : field.Value();
}

}  // namespace

void ClanSettingsDialog::OnBegin() {
  Dialog::OnBegin();
  inputName->characterLimit = Global::GUILD_NAME_LENGTH_MAX;
  inputDesc->characterLimit = Global::GUILD_NOTICE_LENGTH_MAX;
  inputPassword->characterLimit = Global::GUILD_PASSWORD_LENGTH_MAX;
  for (const auto& field : {inputName, inputDesc}) {
    // Filtering when editing ends puts the result back into the field, so CheckForm measures the
    // text the player sees.
    field->onEndEdit.Add(*this, [field](const std::string& text) { field->SetValue(FilterWords(text)); });
  }
}

void ClanSettingsDialog::OnBtnChangeIcon() {
  const auto picker = Tarnwell::UI::ShowDialog<DlgClanIconList>(templateDlgClanIcon, node().Parent());
  picker->OnActionSelectIcon = [self = engine::Ref(this)](const SDGuildBadge* badge) {
    if (self) self->SelectIcon(badge);
  };
  // This marks the present badge without firing OnActionSelectIcon, which waits for the picker's
  // OK.
  picker->OnCellClicked(_selectIcon);
}

void ClanSettingsDialog::SelectIcon(const SDGuildBadge* badge) {
  _selectIcon = badge;
  clan_screens::ShowBadge(*imgIcon, badge->id);
}

void ClanSettingsDialog::SelectIconById(int id) {
  const SDGuildBadge* badge = Game::guildBadgeDataManager.GetObjectByID(id);
  // The fallback needs at least one row in the badge table.
  SelectIcon(badge ? badge : Game::guildBadgeDataManager.objects.at(0));
}

void ClanSettingsDialog::OnTglValueChanged() { inputPassword->SetInteractable(tglPrivate->IsOn()); }

void ClanSettingsDialog::SetPrivate(bool isPrivate) {
  (isPrivate ? tglPrivate : tglAnyone)->SetIsOn(true);
  OnTglValueChanged();
}

bool ClanSettingsDialog::CheckForm(double price) {
  using namespace clan_screens;
  engine::Node* parent = node().Parent();
  // The chain stops at the first failure, in the order Gems, name, notice, password. The password
  // counts only for a private clan.
  return CheckGems(price, templateHCNotEnough, parent) &&
         CheckLength(inputName->Value(), Global::GUILD_NAME_LENGTH_MIN, Global::GUILD_NAME_LENGTH_MAX,
                     "TEXT_GUILD_BIND_NAME", parent) &&
         CheckLength(inputDesc->Value(), Global::GUILD_NOTICE_LENGTH_MIN, Global::GUILD_NOTICE_LENGTH_MAX,
                     "TEXT_GUILD_BIND_DESCRIPTION", parent) &&
         (!tglPrivate->IsOn() || CheckPassword(inputPassword->Value(), parent));
}

void DlgCreateClan::OnBegin() {
  ClanSettingsDialog::OnBegin();
  SelectIconById(kFirstBadgeId);
  SetPrivate(false);
}

// With a founding cost of 100 and a badge of 20, say, the price is 120.
double DlgCreateClan::Price() const { return Global::GUILD_CREATE_COST + _selectIcon->price; }

void DlgCreateClan::SelectIcon(const SDGuildBadge* badge) {
  ClanSettingsDialog::SelectIcon(badge);
  textCost->SetText(Util::FormatMoney(Price()));
}

void DlgCreateClan::OnBtnCreateClan() {
  if (!CheckForm(Price())) return;
  // Price and badge are captured as they were sent, so the charge fits the request whatever the
  // form shows by then.
  const auto onCreated = [self = engine::Ref(this), price = Price(), iconId = _selectIcon->id] {
    Game::player->Cost(Currency::HC, price, LogSource::CC, iconId);
    clan_screens::PlaySound("fanfare");
    NotificationCenter::PostEvent(Config::Notify_ClanCreateSuccess);
    if (self) self->Close();
  };
  Game::clanSys->CreateClan(inputName->Value(), inputDesc->Value(), _selectIcon->id, tglPrivate->IsOn(),
                            inputPassword->Value(), BusyRequest(node().Parent(), onCreated));
}

void DlgEditClan::OnBegin() {
  ClanSettingsDialog::OnBegin();
  const ClanInfo& clan = Game::clanSys->selfClan;
  SelectIconById(static_cast<int>(clan.curIcon));
  inputName->SetValue(FilterWords(clan.teamName));
  inputDesc->SetValue(FilterWords(clan.desc));
  inputPassword->SetValue(clan.password);
  SetPrivate(clan.isPrivate);
  // This has to follow SetPrivate, which enables the password field by the toggle alone and would
  // undo the limit set by the player's rights.
  EnableControlsByRights();
}

void DlgEditClan::EnableControlsByRights() {
  using Right = SDGuildRight::Right;
  const ClanSystem& clanSys = *Game::clanSys;
  inputName->SetInteractable(clanSys.HaveRight(Right::CHANGE_NAME));
  btnChangeIcon->SetInteractable(clanSys.HaveRight(Right::CHANGE_BADGE));
  inputDesc->SetInteractable(clanSys.HaveRight(Right::CHANGE_DESC));
  const bool mayChangeAccess = clanSys.HaveRight(Right::CHANGE_ACC);
  tglAnyone->SetInteractable(mayChangeAccess);
  tglPrivate->SetInteractable(mayChangeAccess);
  inputPassword->SetInteractable(mayChangeAccess && clanSys.selfClan.isPrivate);
}

void DlgEditClan::SelectIcon(const SDGuildBadge* badge) {
  ClanSettingsDialog::SelectIcon(badge);
  const bool owned = Game::clanSys->HaveBoughtBadge(*badge);
  goOK->SetActive(owned);
  goCost->SetActive(!owned);
  textCost->SetText(Util::FormatMoney(badge->price));
}

void DlgEditClan::OnBtnOK() {
  // A badge the clan already has is free, so the Gems check runs with 0 and nothing is deducted.
  const double price = Game::clanSys->HaveBoughtBadge(*_selectIcon) ? 0 : _selectIcon->price;
  if (awaitingAnswer_ || !CheckForm(price)) return;

  const auto answer = BusyRequest(node().Parent(), [self = engine::Ref(this), price, iconId = _selectIcon->id] {
    if (price > 0) Game::player->Cost(Currency::HC, price, LogSource::EC, iconId);
    NotificationCenter::PostEvent(Config::Notify_ClanEditSuccess);
    if (self) self->Close();
  });
  // The flag is static, so it also holds back a form opened anew while the first request is still
  // out.
  awaitingAnswer_ = true;
  const ClanInfo& clan = Game::clanSys->selfClan;
  Game::clanSys->EditClan(EditedText(*inputName, clan.teamName), EditedText(*inputDesc, clan.desc), _selectIcon->id,
                          tglPrivate->IsOn(), inputPassword->Value(), [answer](bool success, const std::string& error) {
                            // Cleared on failure too, or the OK button would stay dead after one
                            // error.
                            awaitingAnswer_ = false;
                            answer(success, error);
                          });
}
