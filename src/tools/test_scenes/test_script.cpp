/*
 * Builds chat messages with fixed text and hands them to the chat controller. MessageNow sets what
 * all of them share, and LineFrom adds a sender on top. The group message has its own type and no
 * sender.
 */
#include "tools/test_scenes/test_script.h"

#include <string>

#include "clan/chat/chat_message.h"
#include "clan/chat/ui_chat_controller.h"
#include "platform/clock.h"

using Duneshire::Guild::ChatMessage;

namespace {

ChatMessage MessageNow(const std::string& text, bool isMine) {
  ChatMessage message;
  message.SetText(text);
  message.IsMine = isMine;
  // Milliseconds since the Unix epoch, in UTC, so one minute is 60000.
  message.Time = platform::clock::UtcNow().ToUnixMilliseconds();
  return message;
}

ChatMessage LineFrom(const std::string& name, const std::string& text, bool isMine) {
  ChatMessage message = MessageNow(text, isMine);
  // `sender` refers into `message`, so the fields set below are part of what is returned.
  auto& sender = message.Sender.emplace();
  sender.Flag = "flag";
  sender.ID = "123";
  sender.Name = name;
  return message;
}

}  // namespace

void TestScript::OnOtherMessage() { Controller->AddMessage(LineFrom("user name", "hello, world", false)); }

void TestScript::OnMyMessage() { Controller->AddMessage(LineFrom("My name", "what should i say?", true)); }

void TestScript::OnGroupMessage() {
  ChatMessage message = MessageNow("welcome aboard", true);
  message.Type = Duneshire::Guild::MessageType::GroupMessage;
  Controller->AddMessage(message);
}
