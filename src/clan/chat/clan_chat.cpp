/*
 * Connects the chat view with ClanSystem: history and new messages flow into the view, filtered to
 * the own clan, and typed lines flow out through SendChatMsg. Showing the tab fills the list and
 * marks it as seen, and a refresh event repeats this while the tab is shown.
 */
#include "clan/chat/clan_chat.h"

#include "clan/chat/ui_chat_controller.h"
#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "data/config.h"
#include "engine/widgets/scroll_view.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"

using Duneshire::Guild::ChatMessage;

void ClanChat::OnInit() {
  chatController->EMessageDidEntered.Add(*this, [this](const std::string& msg) { OnEventSendMsg(msg); });
  ListenWhileShown(Config::Notify_ClanUIRefreshChatList, [this] { InitChatList(); });
  ListenWhileShown(Config::Notify_ClanUIAddNewChatMessage,
                   [this](const ChatMessage& message) { OnNotifyNewChatMessage(message); });
}

void ClanChat::InitChatList() {
  chatController->RemoveAllMessage();
  Game::clanSys->GetChatMessageList([self = engine::Ref(this)](const ClanSystem::ChatMessages& messages) {
    if (self && self->IsRunning()) self->ShowMessages(messages);
  });
  // If the list comes from the server, this line can run before the answer and marks only what is
  // held locally. The refresh event posted by that load then runs InitChatList again and marks the
  // rest.
  Game::clanSys->ReadNewMessages();
}

void ClanChat::ShowMessages(const std::vector<ChatMessage>& messages) {
  // Cleared once more, because the refresh event and the waiting callback of one load can both end
  // here, which would otherwise double the bubbles.
  chatController->RemoveAllMessage();
  for (const ChatMessage& message : messages) {
    if (Game::clanSys->IsOwnClan(message.TeamId)) chatController->AddMessage(message);
  }
  chatController->Scroll->SetVerticalNormalizedPosition(0);
}

void ClanChat::OnNotifyNewChatMessage(const ChatMessage& message) {
  if (!Game::clanSys->IsOwnClan(message.TeamId)) return;
  chatController->AddMessage(message);
  Game::clanSys->ReadNewMessages();
  clan_screens::PlaySound("message");
}

void ClanChat::OnEventSendMsg(const std::string& msg) {
  Game::clanSys->SendChatMsg(msg, [self = engine::Ref(this)](bool success) {
    if (success || !self) return;
    Tarnwell::UI::ShowTips(Tarnwell::L10N::T("TEXT_ERROR_SEND_CHAT_MSG"), self->templateTips, self->goDlgParent.Get());
  });
}
