// What the server sends unasked, republished as events.

#include <utility>

#include "clan/chat/chat_message.h"
#include "data/config.h"
#include "framework/notification_center.h"
#include "game/message.h"
#include "game/save_fields.h"
#include "online/api.h"
#include "online/api/session.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace json = platform::json;
using Duneshire::Guild::ChatMessage;

namespace {

// The two kinds of push keep the sender's words and the extra details in different places, so the
// caller passes each apart; the message id is read from the push itself in both cases.
void PostChatMessage(const Json& push, const Json& line, const Json& details) {
  NotificationCenter::PostEvent(Config::Notify_ClanNewChatMessage,
                                online::ReadChatMessage(json::GetString(push, "messageId"), line, details));
}

void OnScriptMessage(const Json& push) {
  const std::string code = json::GetString(push, "extCode");
  platform::log::Info("<<<<<<<<<<<< msgID:{}   extCode:{}", json::GetString(push, "messageId"), code);
  const auto type = MemberNamed<Message::Type>(code, Message::kTypeNames);
  // A code that names no known type ends here, with the log line above as its only trace.
  if (!type) return;

  const Json& data = json::Member(push, "data");
  switch (*type) {
    case Message::Type::PlayerConnected:
      return NotificationCenter::PostEvent(Config::Notify_PlayerConnectedServer);
    case Message::Type::SyncTime:
      return;
    case Message::Type::SyncDataVer:
      return online::OnSyncDataVer(data);
    case Message::Type::Email:
      return online::OnMail(data);
    case Message::Type::ClanKickedOut:
      return NotificationCenter::PostEvent(Config::Notify_ClanKickedOutByOwner);
    case Message::Type::ChatSystemInfo:
      // The data of a system line serves as both the line and its details; data that is not an
      // object posts nothing.
      if (data.is_object()) PostChatMessage(push, data, data);
      return;
    case Message::Type::ClanSyncInfo:
      return NotificationCenter::PostEvent(Config::Notify_ClanExpandMaxMembers);
    case Message::Type::SocialAcceptInvite:
      return NotificationCenter::PostEvent(Config::Notify_HavePlayerAcceptInvite);
  }
}

/// Reports each change of `API::Connected`.
class ConnectionWatch final : public platform::Service {
 public:
  // Compares the present state with the last one noted, so a connection lost and regained between
  // two polls goes unreported. The new state is noted even while no callback is set, and is then
  // not reported later.
  void Poll() override {
    if (connected_ == API::Connected()) return;
    connected_ = !connected_;
    if (onChange) onChange(connected_);
  }
  void Stop() override { onChange = nullptr; }

  std::function<void(bool)> onChange;

 private:
  // Starting from the present state means that the first report is of a change: a watch made while
  // connected stays silent until the connection drops, then reports false.
  bool connected_ = API::Connected();
};

}  // namespace

// `line` gives the sender, text and team, `details` the country and sending time. A caller whose
// push holds them all in one object may pass it twice.
ChatMessage online::ReadChatMessage(const std::string& id, const Json& line, const Json& details) {
  ChatMessage message;
  message.msgId = id;
  auto& sender = message.Sender.emplace();
  sender.ID = json::GetString(line, "fromId");
  sender.Name = json::GetString(line, "who");
  sender.Flag = json::GetString(details, "senderCountry");
  message.IsMine = sender.ID == API::UserId();
  message.SetText(json::GetString(line, "message"));
  // The time is in Unix milliseconds; a message without a sending date takes the device's present
  // UTC time.
  message.Time = json::GetInt64(details, "sendDate", platform::clock::UtcNow().ToUnixMilliseconds());
  message.TeamId = json::GetString(line, "teamId");
  return message;
}

void API::OnMessage() {
  platform::Backend().SetScriptMessageListener(OnScriptMessage);
  platform::Backend().SetChatMessageListener(
      [](const Json& push) { PostChatMessage(push, push, json::Member(push, "scriptData")); });
}

void API::OnGSAvailable(std::function<void(bool)> done) {
  // The watch is made at the first call and lives until the program ends. A later call replaces
  // the callback but keeps the noted state, so the new callback is not told of the present
  // connection.
  static ConnectionWatch watch;
  watch.onChange = std::move(done);
}
