#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/json_persistable.h"
#include "platform/json_fwd.h"

namespace Duneshire::Guild {

enum class MessageType { MemberMessage, GroupMessage };

/// The guild events that the server writes into the chat.
enum class ChatGroupType { NONE, JOIN, LEAVE, PROMOTE, DEMOTE, KICKOUT, UPDATEINFO, LEVELUP, JOBDONE };

class SenderInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  std::string ID;
  std::string Name;
  std::string Flag;
};

/// A guild event.
class GroupMessageInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  ChatGroupType type = ChatGroupType::NONE;
  /// The player whom it is about.
  std::string pName;
  /// The number that goes with it: a role, a level or a score.
  int role = 0;
};

/// A member's line or a guild event. Its identity is `msgId` alone.
class ChatMessage final : public IJsonPersistable {
 public:
  ChatMessage() = default;
  explicit ChatMessage(const Json& json);

  /// Reads the stored form. An entry that has no id or cannot be read leaves the message untouched.
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  const std::string& Text() const { return text; }
  void SetText(const std::string& value) { ParseMSG(value); }
  /// Sets the text. One of the form "<GROUP>;TYPE;name;number" makes this a guild event.
  void ParseMSG(const std::string& msg);

  bool operator==(const ChatMessage& other) const { return msgId == other.msgId; }

  std::string msgId;
  MessageType Type = MessageType::MemberMessage;
  /// Milliseconds since 1970.
  int64_t Time = 0;
  std::optional<SenderInfo> Sender;
  /// Present in every guild event.
  std::optional<GroupMessageInfo> groupMsg;
  std::string TeamId;
  std::string text;
  bool IsMine = false;
};

}  // namespace Duneshire::Guild

template <>
struct std::hash<Duneshire::Guild::ChatMessage> {
  size_t operator()(const Duneshire::Guild::ChatMessage& message) const {
    return std::hash<std::string>()(message.msgId);
  }
};
