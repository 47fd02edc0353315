#pragma once

#include <string>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace Duneshire::Guild {
class ChatMessage;
class UIChatController;
}  // namespace Duneshire::Guild

/// The chat tab: it feeds the chat view with the own clan's messages, marks them as seen, and sends what is typed.
class ClanChat final : public Tarnwell::SceneBehaviour {
 public:
  void OnEnable() override { InitChatList(); }

  engine::Ref<Duneshire::Guild::UIChatController> chatController;
  engine::Prefab templateTips;
  engine::Ref<engine::Node> goDlgParent;

 protected:
  void OnInit() override;

 private:
  void InitChatList();
  void ShowMessages(const std::vector<Duneshire::Guild::ChatMessage>& messages);
  void OnNotifyNewChatMessage(const Duneshire::Guild::ChatMessage& message);
  void OnEventSendMsg(const std::string& msg);
};
