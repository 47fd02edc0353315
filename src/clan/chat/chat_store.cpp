// The chat half of ClanSystem.

#include <algorithm>
#include <utility>

#include "clan/canvas/clan_controller.h"
#include "clan/chat/chat_message.h"
#include "clan/clan_system.h"
#include "data/config.h"
#include "framework/notification_center.h"
#include "online/api.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace json = platform::json;
using Duneshire::Guild::ChatGroupType;
using Duneshire::Guild::ChatMessage;
using Duneshire::Guild::MessageType;

namespace {

constexpr size_t kStoredMessages = 50;

// Stable, so that messages with equal times keep their order. Other methods rely on the newest
// message being last.
void SortByTime(ClanSystem::ChatMessages& messages) { std::ranges::stable_sort(messages, {}, &ChatMessage::Time); }

bool IsUnknownEvent(const ChatMessage& message) {
  return message.Type == MessageType::GroupMessage &&
         (!message.groupMsg || message.groupMsg->type == ChatGroupType::NONE);
}

}  // namespace

void ClanSystem::LoadLocalChatMessage() {
  const Json stored = json::Parse(platform::preferences::GetString(Config::KEY_P_CHAT_MESSAGES)).value_or(Json());
  lastSeenMsg.loadJson(json::Member(stored, "lastSeenMsg"));
  chatMsgList.clear();
  for (const Json& entry : json::GetArray(stored, "curMsg")) {
    ChatMessage message(entry);
    // A message whose entry could not be read still has an empty msgId, and is left out here.
    if (!message.msgId.empty()) chatMsgList.push_back(std::move(message));
  }
}

void ClanSystem::SaveChatMessage() {
  platform::preferences::SetString(Config::KEY_P_CHAT_MESSAGES, json::Print(dumpChatMsgJSON()));
}

Json ClanSystem::dumpChatMsgJSON() {
  // This trims the live list as well as the stored copy. Of 53 messages the first 3 go, which are
  // the oldest because the list is sorted by time.
  if (chatMsgList.size() > kStoredMessages) chatMsgList.erase(chatMsgList.begin(), chatMsgList.end() - kStoredMessages);
  Json stored = {{"curMsg", Json::array()}};
  for (ChatMessage& message : chatMsgList) stored["curMsg"].push_back(message.dumpJson());
  if (!lastSeenMsg.msgId.empty()) stored["lastSeenMsg"] = lastSeenMsg.dumpJson();
  return stored;
}

void ClanSystem::GetChatList(API::Done done) {
  API::ClanRecentChatMessages([this, done = std::move(done)](bool success, ChatMessages history) {
    // A failed request leaves the present list as it was.
    if (success) {
      chatMsgList = std::move(history);
      SortByTime(chatMsgList);
    }
    if (done) done(success);
  });
}

void ClanSystem::TryLoadChatListFromServer(API::Done done) {
  GetChatList([this, done = std::move(done)](bool success) {
    if (success) {
      // Set before the event is posted: ClanChat answers that event through GetChatMessageList,
      // which would start another load if the flag were still unset.
      _haveSyncChat = true;
      NotificationCenter::PostEvent(Config::Notify_ClanUIRefreshChatList, this);
    }
    if (done) done(success);
  });
}

void ClanSystem::GetChatMessageList(std::function<void(const ChatMessages&)> done) {
  if (_haveSyncChat) return done(chatMsgList);
  // The caller gets a list even on failure, namely the one held locally. The flag then stays
  // unset, so the next call tries the server again.
  TryLoadChatListFromServer([this, done = std::move(done)](bool /*success*/) { done(chatMsgList); });
}

void ClanSystem::ResetChatList() {
  // Cleared before the request, so a failed load leaves an empty list and not the old messages.
  chatMsgList.clear();
  GetChatList([this](bool success) {
    if (success) NotificationCenter::PostEvent(Config::Notify_ClanUIRefreshChatList, this);
  });
}

void ClanSystem::SendChatMsg(const std::string& msg, API::Done done) {
  API::ClanSendChatMessage(selfClan.teamId, msg, std::move(done));
}

void ClanSystem::ReadNewMessages() {
  if (!chatMsgList.empty()) lastSeenMsg = chatMsgList.back();
}

// Compares times, not ids: if the last seen message has time 1000, a newest one at 1000 is not
// new, but one at 1001 is.
bool ClanSystem::HaveNewChatMsg() const {
  return HaveJoinedClan() && !chatMsgList.empty() && chatMsgList.back().Time > lastSeenMsg.Time;
}

void ClanSystem::OnNotifyNewClanChatMessage(const std::any& obj) {
  const auto* message = std::any_cast<ChatMessage>(&obj);
  if (!message) return;
  platform::log::Info("---------------msgId: {}", message->msgId);
  if (IsUnknownEvent(*message) || std::ranges::count(chatMsgList, *message) > 0) return;
  // Equal times pass, so a second message from the same millisecond is still accepted.
  if (message->Time < lastSeenMsg.Time) return;

  // The list must be up to date before the event is posted, because ClanChat's handler calls
  // ReadNewMessages, which takes the last entry as seen.
  chatMsgList.push_back(*message);
  SortByTime(chatMsgList);
  NotificationCenter::PostEvent(Config::Notify_ClanUIAddNewChatMessage, obj);
  ClanController* controller = ClanController::instance();
  // A guild event can mean that the clan's members or level have changed, so the clan is fetched
  // again.
  if (controller && message->Type == MessageType::GroupMessage) controller->UpdateClanInfo();
}
