#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/prefab.h"
#include "tools/chat_viewer/team_chat_api.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Duneshire::Guild {
class UIChatController;
}

/// A clan in the chat viewer's list. Its node is a button.
class DebugTeamInfoCell final : public engine::Component {
 public:
  void OnCreate() override;
  void BindData(const TeamInfo& info);

  std::function<void(const TeamInfo&)> OnCellClick;
  engine::Ref<engine::Text> textIndex;
  engine::Ref<engine::Text> textID;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  TeamInfo teamInfo;
};

/// Lets an administrator page through the clans and read their chat.
class TeamChatScene final : public engine::Component {
 public:
  static constexpr int LIMIT = 100;

  enum class State {
    RequestToken,
    ResponseToken,
    RequestTeamCount,
    ResponseTeamCount,
    RequestTeamList,
    ResponseTeamList,
    RequestChatCount,
    ResponseChatCount,
    RequestChatList,
    ResponseChatList,
  };

  void OnStart() override;
  void Update() override;

  engine::Ref<engine::Button> btnReconenct;
  engine::Ref<engine::Text> textState;
  /// On the same node, so that its callbacks end with this component.
  engine::Ref<TeamChatAPI> teamChatAPI;
  engine::Ref<engine::Text> textCurTeam;
  engine::Ref<engine::Button> btnOpenTeamList;
  engine::Ref<engine::Node> goTeamList;
  engine::Ref<engine::Node> transTeamListContent;
  engine::Prefab cellTeamInfo;
  engine::Ref<engine::Button> btnCloseTeamList;
  engine::Ref<engine::Button> btnTeamLastPage;
  engine::Ref<engine::Button> btnTeamNextPage;
  engine::Ref<engine::Text> textTeamPage;
  engine::Ref<Duneshire::Guild::UIChatController> uiChatController;
  engine::Ref<engine::Button> btnChatLastPage;
  engine::Ref<engine::Button> btnChatNextPage;
  engine::Ref<engine::Text> textChatPage;
  /// Covers the controls, so that there is one request at a time.
  engine::Ref<engine::Node> goLoading;
  engine::Ref<engine::Text> textLoadingTips;

 private:
  void BindButtons();
  void ChangeState(State state);
  void RequestTeamCount();
  void RequestTeamList();
  void RequestChatCount();
  void RequestChatList();
  void SelectTeam(const TeamInfo& team);
  void CloseTeamList();
  void TurnPage(int& page, int by, int count, State request);
  void ShowStatus(const std::string& status, bool loading);
  void ShowPaging();

  std::optional<TeamInfo> curTeam;
  int dCountTeams = 0;
  int dCurPageTeam = 0;
  int dCountChat = 0;
  int dCurPageChat = 0;
  std::vector<engine::Ref<engine::Node>> queueTeams;
};
