/*
 * Dialogs for choosing a clan from a list, finding one by its id and entering a clan's password. A
 * clan picked in the list and one found by id both go through ClanOpener to OnCellClicked, which
 * opens the clan's info dialog. Replies may arrive after a dialog has gone, so the handlers hold a
 * Ref to it and test that first. The two prompts share the routine that focuses their input field.
 */
#include "clan/finding/finding_dialogs.h"

#include "clan/clan_screens.h"
#include "clan/info/clan_cells.h"
#include "clan/info/clan_info_dialogs.h"
#include "data/config.h"
#include "data/global.h"
#include "engine/widgets/input_field.h"
#include "online/api.h"
#include "online/busy_request.h"
#include "platform/json.h"
#include "platform/text.h"

using Tarnwell::UI;

namespace {

constexpr int kClansListed = 10;
constexpr int kClanIdLength = 5;
constexpr const char* kWrongId = "TEXT_GUILD_ID_WRONG";

}  // namespace

void DlgClanList::OnInit() {
  Dialog::OnInit();
  // A join is made from the info dialog opened on top of this one; once it succeeds, the list
  // closes as well.
  ListenWhileShown(Config::Notify_ClanJoinSuccess, [this] { Close(); });
}

void DlgClanList::OnBegin() {
  Dialog::OnBegin();
  goLoading->SetActive(true);
  API::ClanListRequest(0, kClansListed, [self = engine::Ref(this)](bool success, const Json& clans) {
    if (self) self->OnAnswer(success, clans);
  });
}

void DlgClanList::OnAnswer(bool success, const Json& clans) {
  goLoading->SetActive(false);
  // Returning here keeps a failed request from being shown as an empty list.
  if (!success) return AlertError(Config::ErrorInfo_NoNetwork, node().Parent());

  for (const Json& entry : platform::json::AsArray(clans)) {
    ClanInfo clan;
    clan.loadJson(entry);
    auto& cell = templateCell.Instantiate<ClanListCell>(*transContent);
    cell.OnActionCellClicked = ClanOpener();
    // `clan` lives for one pass of the loop; the cell keeps its own copy.
    cell.BindData(clan);
  }
  // The content node's children are counted, so anything in it besides the cells would keep the
  // notice hidden.
  goEmpty->SetActive(transContent->Children().empty());
}

void DlgClanList::OnCellClicked(const ClanInfo& clan) {
  UI::ShowDialog<DlgClanInfo>(templateDlgClanInfo, node().Parent())->BindData(clan);
}

void DlgClanList::OnBtnFindClan() {
  UI::ShowDialog<DlgFindClan>(templateDlgFindClan, node().Parent())->OnActionFindClan = ClanOpener();
}

std::function<void(const ClanInfo&)> DlgClanList::ClanOpener() {
  return [self = engine::Ref(this)](const ClanInfo& clan) {
    if (self) self->OnCellClicked(clan);
  };
}

// The field is passed by value because the coroutine outlives the call. Without an animator the
// first wait ends at once. The dialog may start to close during either wait, hence the check
// before taking the focus.
engine::Routine ClanPromptDialog::FocusWhenOpen(engine::Ref<engine::InputField> input) {
  co_await engine::Until([this] { return !animatorContent || animatorContent->openAnimationFinished; });
  co_await engine::EndOfFrame();
  if (!IsClosing()) input->Focus();
}

void DlgFindClan::OnBegin() {
  Dialog::OnBegin();
  StartRoutine(FocusWhenOpen(inputClanId));
  inputClanId->onEndEdit.Add(*this, [this](const std::string& text) {
    if (platform::Trim(text).empty()) return;
    // The tap that ends the edit may go on to close the dialog, or to press the button that searches.
    searchAfterEdit_ = Invoke(0, [this] {
      if (!IsClosing()) OnBtnFind();
    });
  });
}

void DlgFindClan::OnBtnFind() {
  // Pressing the button also ends the edit, which schedules a search of its own; cancelling it
  // keeps the same id from being requested twice.
  searchAfterEdit_.Cancel();
  if (clan_screens::LengthOf(inputClanId->Value()) != kClanIdLength) return AlertError(kWrongId, node().Parent());
  const auto answer = [self = engine::Ref(this)](bool success, const Json& clan) {
    if (self) self->OnAnswer(success, clan);
  };
  API::ClanGetInfoByClanId(inputClanId->Value(), BusyUntil(answer, node().Parent()));
}

void DlgFindClan::OnAnswer(bool success, const Json& clan) {
  // An empty reply counts as an unknown id. The dialog stays open for another try.
  if (!success || clan.empty()) return AlertError(kWrongId, node().Parent());
  ClanInfo found;
  found.loadJson(clan);
  if (OnActionFindClan) OnActionFindClan(found);
  Close();
}

void DlgClanPassword::OnBegin() {
  Dialog::OnBegin();
  // The limit only caps the length; the minimum is checked in OnBtnOK, which the keyboard's submit
  // reaches too.
  inputPassword->characterLimit = Global::GUILD_PASSWORD_LENGTH_MAX;
  inputPassword->onSubmit.Add(*this, [this](const std::string&) { OnBtnOK(); });
  StartRoutine(FocusWhenOpen(inputPassword));
}

void DlgClanPassword::OnBtnOK() {
  if (!clan_screens::CheckPassword(inputPassword->Value(), node().Parent())) return;
  if (OnActionEnterPasswordEnd) OnActionEnterPasswordEnd(inputPassword->Value());
}
