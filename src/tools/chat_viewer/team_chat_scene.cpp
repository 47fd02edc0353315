#include "tools/chat_viewer/team_chat_scene.h"

#include "clan/chat/ui_chat_controller.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "platform/log.h"
#include "platform/number_text.h"

using platform::Format;

void DebugTeamInfoCell::OnCreate() {
  node().Get<engine::Button>()->onClick.Add(*this, [this] {
    if (OnCellClick) OnCellClick(teamInfo);
  });
}

void DebugTeamInfoCell::BindData(const TeamInfo& info) {
  teamInfo = info;
  textIndex->SetText(std::to_string(info.rank));
  textID->SetText(info.id);
  textName->SetText(info.name);
  textLevel->SetText(Format("Lv {0}", info.level));
}

void TeamChatScene::OnStart() {
  teamChatAPI->OnAccessTokenChanged = [this] { textState->SetText("Get Access Token"); };
  teamChatAPI->OnJWTTokenChanged = [this] {
    textState->SetText("Get JWT Token");
    ChangeState(State::ResponseToken);
  };
  teamChatAPI->OnTokenFailed = [this](const std::string& reason) {
    ShowStatus("Get Token Failed: " + reason, false);
    btnReconenct->SetInteractable(true);
  };
  ChangeState(State::RequestToken);
  BindButtons();
}

void TeamChatScene::Update() { textLoadingTips->SetText(textState->text()); }

void TeamChatScene::BindButtons() {
  btnReconenct->onClick.Add(*this, [this] { ChangeState(State::RequestToken); });
  btnOpenTeamList->onClick.Add(*this, [this] { goTeamList->SetActive(true); });
  btnCloseTeamList->onClick.Add(*this, [this] { CloseTeamList(); });
  btnTeamLastPage->onClick.Add(*this, [this] { TurnPage(dCurPageTeam, -1, dCountTeams, State::RequestTeamList); });
  btnTeamNextPage->onClick.Add(*this, [this] { TurnPage(dCurPageTeam, 1, dCountTeams, State::RequestTeamList); });
  btnChatLastPage->onClick.Add(*this, [this] { TurnPage(dCurPageChat, -1, dCountChat, State::RequestChatList); });
  btnChatNextPage->onClick.Add(*this, [this] { TurnPage(dCurPageChat, 1, dCountChat, State::RequestChatList); });
}

void TeamChatScene::ChangeState(State state) {
  switch (state) {
    case State::RequestToken:
      ShowStatus("Start Get Token", true);
      goTeamList->SetActive(true);
      btnReconenct->SetInteractable(false);
      return teamChatAPI->GetToken();
    case State::ResponseToken:
      ShowStatus("Token is Ready", false);
      btnReconenct->SetInteractable(true);
      return ChangeState(State::RequestTeamCount);
    case State::RequestTeamCount:
      return RequestTeamCount();
    case State::ResponseTeamCount:
      ShowStatus(Format("Get Team Count: {0}", dCountTeams), false);
      return ChangeState(State::RequestTeamList);
    case State::RequestTeamList:
      return RequestTeamList();
    case State::ResponseTeamList:
      return ShowStatus("Get Team List", false);
    case State::RequestChatCount:
      return RequestChatCount();
    case State::ResponseChatCount:
      ShowStatus(Format("Get Chat Count: {0}", dCountChat), false);
      return ChangeState(State::RequestChatList);
    case State::RequestChatList:
      return RequestChatList();
    case State::ResponseChatList:
      return ShowStatus("Get Chat List", false);
  }
}

void TeamChatScene::RequestTeamCount() {
  dCountTeams = dCurPageTeam = 0;
  ShowStatus("Start Request Team Count", true);
  teamChatAPI->CountOfTeams([this](int count) {
    dCountTeams = count;
    ChangeState(State::ResponseTeamCount);
  });
}

void TeamChatScene::RequestTeamList() {
  ShowStatus(Format("Start Request Team List Page:{0}", dCurPageTeam + 1), true);
  teamChatAPI->GetTeamList(LIMIT, dCurPageTeam * LIMIT, [this](const TeamChatAPI::Teams& teams) {
    for (const auto& cell : queueTeams) cell->Destroy();
    queueTeams.clear();
    if (teams.empty()) platform::log::Info(">>> No team data");
    for (const TeamInfo& team : teams) {
      engine::Node& row = cellTeamInfo.Instantiate(*transTeamListContent);
      auto& cell = *row.GetInChildren<DebugTeamInfoCell>();
      cell.BindData(team);
      cell.OnCellClick = [this](const TeamInfo& chosen) { SelectTeam(chosen); };
      queueTeams.emplace_back(row);
    }
    ChangeState(State::ResponseTeamList);
  });
}

void TeamChatScene::RequestChatCount() {
  dCountChat = dCurPageChat = 0;
  if (!curTeam) return ShowStatus("Invaild team", false);
  ShowStatus("Start Request Chat Count", true);
  teamChatAPI->CountOfChat(curTeam->id, [this](int count) {
    dCountChat = count;
    ChangeState(State::ResponseChatCount);
  });
}

void TeamChatScene::RequestChatList() {
  ShowStatus(Format("Start Request Chat List Page: {0}", dCurPageChat + 1), true);
  uiChatController->RemoveAllMessage();
  teamChatAPI->GetChatList(curTeam->id, LIMIT, dCurPageChat * LIMIT, [this](const TeamChatAPI::Messages& messages) {
    if (messages.empty()) platform::log::Info(">>> No chat data");
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
      uiChatController->AddMessage(*message);
    ChangeState(State::ResponseChatList);
  });
}

void TeamChatScene::SelectTeam(const TeamInfo& team) {
  curTeam = team;
  goTeamList->SetActive(false);
  ChangeState(State::RequestChatCount);
}

void TeamChatScene::CloseTeamList() {
  if (!curTeam) {
    textState->SetText("Please select one team");
    return;
  }
  goTeamList->SetActive(false);
}

void TeamChatScene::TurnPage(int& page, int by, int count, State request) {
  if (page + by < 0) {
    textState->SetText("Current Page is First Now");
    return;
  }
  if (by > 0 && (page + by) * LIMIT >= count) {
    textState->SetText("Curent Page is Last Now");
    return;
  }
  page += by;
  ChangeState(request);
}

void TeamChatScene::ShowStatus(const std::string& status, bool loading) {
  textState->SetText(status);
  goLoading->SetActive(loading);
  textCurTeam->SetText(curTeam ? Format("({0}){1}", curTeam->id, curTeam->name) : "null");
  btnCloseTeamList->SetInteractable(curTeam.has_value());
  ShowPaging();
}

void TeamChatScene::ShowPaging() {
  const bool idle = !goLoading->IsActiveInTree();
  const auto show = [idle](int page, int count, engine::Text& label, engine::Button& last, engine::Button& next) {
    label.SetText(Format("{0}/{1}", page + 1, count / LIMIT + 1));
    last.SetInteractable(idle && page > 0);
    next.SetInteractable(idle && page < count / LIMIT);
  };
  show(dCurPageTeam, dCountTeams, *textTeamPage, *btnTeamLastPage, *btnTeamNextPage);
  show(dCurPageChat, dCountChat, *textChatPage, *btnChatLastPage, *btnChatNextPage);
}
