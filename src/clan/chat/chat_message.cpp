/*
 * Converts chat messages between their JSON form and ChatMessage, and turns raw chat text into a
 * member's line or a guild event. Loading first puts the entry through IsReadable, so a rejected
 * entry changes nothing. Raw text takes the other path, through ParseMSG, which sets Type and, for
 * an event, groupMsg. Both paths and dumpJson share the two name tables.
 */
#include "clan/chat/chat_message.h"

#include <array>
#include <string_view>

#include "game/save_fields.h"
#include "online/record_fields.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/text.h"

using online::Read;
using platform::json::GetInt;
using platform::json::GetString;
using platform::json::Has;
using platform::json::Member;

namespace Duneshire::Guild {
namespace {

constexpr std::string_view kEventPrefix = "<GROUP>";
constexpr size_t kEventParts = 4;

// In the order of their enumerations.
constexpr std::array<std::string_view, 2> kMessageTypes = {"MemberMessage", "GroupMessage"};
constexpr std::array<std::string_view, 9> kGroupTypes = {"NONE",    "JOIN",       "LEAVE",   "PROMOTE", "DEMOTE",
                                                         "KICKOUT", "UPDATEINFO", "LEVELUP", "JOBDONE"};

// Only msgId is required. The two type names and the time may be absent, but when present they
// must be known names and a number. One unknown name rejects the whole entry.
bool IsReadable(const Json& entry) {
  const Json& event = Member(entry, "groupMsg");
  return Has(entry, "msgId") &&
         (!Has(entry, "type") || MemberNamed<MessageType>(GetString(entry, "type"), kMessageTypes)) &&
         (!Has(event, "type") || MemberNamed<ChatGroupType>(GetString(event, "type"), kGroupTypes)) &&
         (!Has(entry, "time") || platform::ParseDouble(GetString(entry, "time")));
}

}  // namespace

void SenderInfo::loadJson(const Json& json) {
  ID = GetString(json, "id");
  Name = GetString(json, "name");
  Flag = GetString(json, "flag");
}

Json SenderInfo::dumpJson() { return {{"id", ID}, {"name", Name}, {"flag", Flag}}; }

void GroupMessageInfo::loadJson(const Json& json) {
  type = MemberNamed<ChatGroupType>(GetString(json, "type"), kGroupTypes).value_or(ChatGroupType::NONE);
  pName = GetString(json, "pName");
  role = GetInt(json, "role");
}

Json GroupMessageInfo::dumpJson() {
  return {{"type", kGroupTypes.at(static_cast<size_t>(type))}, {"pName", pName}, {"role", role}};
}

ChatMessage::ChatMessage(const Json& json) { loadJson(json); }

void ChatMessage::loadJson(const Json& json) {
  if (!IsReadable(json)) return;
  Read(json, "msgId", msgId);
  // An absent type keeps the present one. An unknown name does not get this far, as IsReadable has
  // turned it down.
  Type = MemberNamed<MessageType>(GetString(json, "type"), kMessageTypes).value_or(Type);
  Read(json, "isMine", IsMine);
  Read(json, "time", Time);
  Read(json, "text", text);
  // These two are set even when the entry has no sender or event, so after a load a filled
  // groupMsg does not by itself mark a guild event; Type does.
  Sender.emplace().loadJson(Member(json, "sender"));
  groupMsg.emplace().loadJson(Member(json, "groupMsg"));
  Read(json, "teamId", TeamId);
}

Json ChatMessage::dumpJson() {
  Json json = {{"msgId", msgId},
               {"type", kMessageTypes.at(static_cast<size_t>(Type))},
               {"isMine", IsMine},
               {"time", std::to_string(Time)},
               {"text", text}};
  if (Sender) json["sender"] = Sender->dumpJson();
  if (groupMsg) json["groupMsg"] = groupMsg->dumpJson();
  if (!TeamId.empty()) json["teamId"] = TeamId;
  return json;
}

void ChatMessage::ParseMSG(const std::string& msg) {
  text = msg;
  const std::vector<std::string> parts = platform::Split(msg, ';');
  // "<GROUP>;JOIN;Ann;0" splits into four parts and becomes an event. A semicolon inside the name
  // would make five, and the text then counts as a member's line.
  if (!msg.starts_with(kEventPrefix) || parts.size() != kEventParts) {
    Type = MessageType::MemberMessage;
    return;
  }

  const auto eventType = MemberNamed<ChatGroupType>(parts[1], kGroupTypes);
  if (!eventType) platform::log::Info("Unknown guild event \"{}\"", parts[1]);
  Type = MessageType::GroupMessage;
  GroupMessageInfo& event = groupMsg.emplace();
  // An unknown event remains a GroupMessage, but with type NONE, by which ClanSystem recognises
  // and ignores it on arrival.
  event.type = eventType.value_or(ChatGroupType::NONE);
  event.pName = parts[2];
  event.role = platform::ParseInt(parts[3]).value_or(0);
}

}  // namespace Duneshire::Guild
