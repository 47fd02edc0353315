#pragma once

#include <deque>
#include <string>

#include "engine/event.h"
#include "engine/prefab.h"

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

namespace Duneshire::Guild {

class ChatMessage;

/// A list of bubbles above an input line. It knows nothing of where messages come from or go.
class UIChatController final : public engine::Component {
 public:
  static constexpr float AnimationTimeKeyBoard = 0.3f;
  static constexpr float AnimationScrollMessage = 0.2f;
  /// The share of the height that is left to the keyboard while the player types.
  static constexpr float KeyBoardPosition = 0.6f;

  /// Sends what has been typed as one line, unless it is blank.
  void OnInputButton();

  void AddMessage(const ChatMessage& msg);
  void RemoveAllMessage();
  void ScrollBottom();

  void OnStart() override;
  void Update() override;

  engine::Event<const std::string&> EMessageDidEntered;
  engine::Ref<engine::ScrollView> Scroll;
  /// The panel that holds the list and the input.
  engine::Ref<engine::Node> GOContent;
  engine::Ref<engine::Node> UIMessageContainer;
  engine::Ref<engine::InputField> Input;
  engine::Prefab templateMemberMessage;
  engine::Prefab templateOwnMessage;
  engine::Prefab templateEventMessage;
  /// Shown while there is no bubble.
  engine::Ref<engine::Node> goEmpty;
  size_t MaxMessageCount = 100;

 private:
  void AnimationUp() { MoveLowerEdge(KeyBoardPosition); }
  void AnimationDown() { MoveLowerEdge(0); }
  void MoveLowerEdge(float share);
  const engine::Prefab& TemplateFor(const ChatMessage& msg) const;

  bool curInputForcused = false;
  /// Oldest first.
  std::deque<engine::Ref<engine::Node>> _messages;
};

}  // namespace Duneshire::Guild
