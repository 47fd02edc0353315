#pragma once

#include <optional>
#include <string>

#include "clan/chat/chat_message.h"
#include "engine/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Duneshire::Guild {

/// One bubble of the chat. That of a guild event needs only `TextMessage`.
class UIMessage final : public engine::Component {
 public:
  static std::string RoleNameByRole(int role);

  void BindMessage(const ChatMessage& msg);
  const std::optional<ChatMessage>& Message() const { return _message; }
  /// The filtered text to show; a guild event is told in the player's language.
  std::string GetMessage() const;

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Image> ImageUserFlag;
  engine::Ref<engine::Text> TextUserName;
  engine::Ref<engine::Text> TextMessageTime;
  engine::Ref<engine::Text> TextMessage;
  /// Leaves the date out of the time.
  bool OnlyShowTime = false;

 private:
  void ShowText();

  std::optional<ChatMessage> _message;
};

}  // namespace Duneshire::Guild
