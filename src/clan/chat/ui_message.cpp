/*
 * Fills one chat bubble and keeps its text in the player's language. BindMessage stores the
 * message, and ShowText derives the text from it anew through GetMessage, so a change of language
 * needs no new binding. The bubble listens for such changes from OnEnable to OnDisable. Flag, name
 * and time are set at binding, and for member messages only.
 */
#include "clan/chat/ui_message.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "online/illegal_words_filter.h"
#include "online/player_short_info.h"
#include "platform/date_time.h"
#include "platform/number_text.h"
#include "ui/common/sprite_helper.h"

using Tarnwell::L10N;

namespace Duneshire::Guild {
namespace {

std::string EventText(const ChatMessage& message) {
  // Without event details the type is NONE, which leads past the switch to the raw text.
  const GroupMessageInfo event = message.groupMsg.value_or(GroupMessageInfo());
  const std::string actor = message.Sender ? message.Sender->Name : "";
  const auto tell = [](const char* key, const auto&... arguments) {
    return platform::Format(L10N::T(key), arguments...);
  };
  switch (event.type) {
    case ChatGroupType::JOIN:
      return tell("TEXT_GUILD_SYSMSG_JOIN", event.pName);
    case ChatGroupType::LEAVE:
      return tell("TEXT_GUILD_SYSMSG_LEAVE", event.pName);
    case ChatGroupType::PROMOTE:
      return tell("TEXT_GUILD_SYSMSG_PROMOTE", event.pName, actor, UIMessage::RoleNameByRole(event.role));
    case ChatGroupType::DEMOTE:
      return tell("TEXT_GUILD_SYSMSG_DEMOTE", event.pName, actor, UIMessage::RoleNameByRole(event.role));
    case ChatGroupType::KICKOUT:
      return tell("TEXT_GUILD_SYSMSG_KICKOUT", event.pName, actor);
    case ChatGroupType::UPDATEINFO:
      return tell("TEXT_GUILD_SYSMSG_UPDATE_INFO", actor);
    // Here pName is a flag and not a name: "0" picks the text for a failed level-up, and other
    // values pick the one for success.
    case ChatGroupType::LEVELUP:
      return tell(event.pName == "0" ? "TEXT_GUILD_SYSMSG_LEVELUP_FAILED" : "TEXT_GUILD_SYSMSG_LEVELUP_SUC",
                  event.role);
    case ChatGroupType::JOBDONE:
      return tell("TEXT_GUILD_SYSMSG_JOBDONE", event.pName, event.role);
    case ChatGroupType::NONE:
      break;
  }
  return message.Text();
}

}  // namespace

std::string UIMessage::RoleNameByRole(int role) {
  // A temporary membership that serves only to reach StrRole, so the chat names roles just as
  // PlayerClanInfo does.
  PlayerClanInfo membership;
  membership.role = role;
  return membership.StrRole();
}

void UIMessage::BindMessage(const ChatMessage& msg) {
  _message = msg;
  ShowText();
  // An event bubble may lack the widgets used below, so it has to leave before they are touched.
  if (msg.Type != MessageType::MemberMessage) return;

  const SenderInfo sender = msg.Sender.value_or(SenderInfo());
  ImageUserFlag->sprite = SpriteHelper::GetNationalFlag(sender.Flag);
  TextUserName->SetText(FilterWords(sender.Name));
  const DateTime sentAt = DateTime::FromUnixMilliseconds(msg.Time).ToLocalTime();
  TextMessageTime->SetText(sentAt.ToString(OnlyShowTime ? "H:mm" : "MM-dd H:mm"));
}

std::string UIMessage::GetMessage() const {
  // OnEnable can run before a message is bound, and the bubble then shows an empty text.
  if (!_message) return {};
  // The filter runs on the finished sentence, so it also covers the player names put into it.
  return FilterWords(_message->Type == MessageType::GroupMessage ? EventText(*_message) : _message->Text());
}

void UIMessage::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { ShowText(); });
  // The language may have changed while the bubble was disabled and not subscribed, so the text is
  // built again.
  ShowText();
}

void UIMessage::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void UIMessage::ShowText() { TextMessage->SetText(GetMessage()); }

}  // namespace Duneshire::Guild
