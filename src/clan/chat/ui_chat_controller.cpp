/*
 * Runs the chat view: it keeps a capped queue of bubbles, sends the typed line on a line break,
 * and moves the panel when the input gains or loses focus. Update notices a change of focus and
 * starts the move, whose end scrolls the list down. New bubbles use the same ScrollBottom, where
 * position 0 is the bottom.
 */
#include "clan/chat/ui_chat_controller.h"

#include "clan/chat/ui_message.h"
#include "engine/tween.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "platform/text.h"

namespace Duneshire::Guild {

void UIChatController::OnStart() {
  Scroll->SetVerticalNormalizedPosition(0);
  Input->onValueChanged.Add(*this, [this](const std::string& text) {
    if (text.find('\n') != std::string::npos) OnInputButton();
  });
}

void UIChatController::Update() {
  if (Input->IsFocused() == curInputForcused) return;
  curInputForcused = Input->IsFocused();
  if (curInputForcused) {
    AnimationUp();
  } else {
    AnimationDown();
  }
}

void UIChatController::OnInputButton() {
  const std::string typed = platform::Replace(Input->Value(), "\n", "");
  // " hi\n" goes out as "hi" and empties the field. Text pasted as "a\nb" is joined to "ab", since
  // the breaks are removed and not replaced by spaces.
  const std::string line = platform::Trim(typed);
  // A blank line stays, but not its break, which would send the next letter on its own.
  Input->SetValue(line.empty() ? typed : "");
  if (!line.empty()) EMessageDidEntered(line);
}

void UIChatController::AddMessage(const ChatMessage& msg) {
  // With the default limit of 100, the oldest bubble goes before the next is added, so the count
  // stays at 100.
  if (_messages.size() >= MaxMessageCount) {
    _messages.front()->Destroy();
    _messages.pop_front();
  }
  auto& bubble = TemplateFor(msg).Instantiate<UIMessage>(*UIMessageContainer);
  bubble.BindMessage(msg);
  _messages.emplace_back(bubble.node());
  goEmpty->SetActive(false);
  Invoke(AnimationScrollMessage, [this] { ScrollBottom(); });
}

void UIChatController::RemoveAllMessage() {
  for (const auto& bubble : _messages) bubble->Destroy();
  _messages.clear();
  goEmpty->SetActive(true);
}

void UIChatController::ScrollBottom() {
  // Ends a scroll that is still running, so that two of them don't set the position against each
  // other.
  engine::tween::Kill(*Scroll);
  engine::tween::Value(*Scroll, AnimationScrollMessage,
                       [list = Scroll, from = Scroll->VerticalNormalizedPosition()](float share) {
                         list->SetVerticalNormalizedPosition(engine::Lerp(from, 0, share));
                       });
}

void UIChatController::MoveLowerEdge(float share) {
  engine::tween::Kill(*this);
  engine::tween::Value(*this, AnimationTimeKeyBoard, [this, from = GOContent->AnchorMin().y, share](float progress) {
    // On the way from 0 to 0.6 the lower edge stands at 0.3 when progress is 0.5. Starting from
    // the current anchor lets a change of focus midway turn back without a jump.
    GOContent->SetAnchors({0, engine::Lerp(from, share, progress)}, GOContent->AnchorMax());
  }).OnComplete([this] { ScrollBottom(); });
}

const engine::Prefab& UIChatController::TemplateFor(const ChatMessage& msg) const {
  // Tested before IsMine, so a guild event gets its own template whoever caused it.
  if (msg.Type == MessageType::GroupMessage) return templateEventMessage;
  return msg.IsMine ? templateOwnMessage : templateMemberMessage;
}

}  // namespace Duneshire::Guild
