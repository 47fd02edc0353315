/*
 * Builds the clan chat page and hands its parts to the chat controller. AddChatView gives the
 * controller one builder for each kind of message, which are stored and not run there, and then
 * lays out the history, the input bar and a hint for typing. FillChatPage puts the clan's own chat
 * component on the same node and links it to that controller.
 */
#include "clan/chat/clan_chat.h"
#include "clan/chat/ui_chat_controller.h"
#include "clan/chat/ui_message.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"

namespace templates::clan {
namespace {

using namespace kit;
using Duneshire::Guild::UIChatController;
using Duneshire::Guild::UIMessage;

constexpr float kWidestBubble = 540;
constexpr float kInputBarHeight = 112;
constexpr size_t kLongestLine = 200;

/// The own lines stand at the right, and the others' at the left.
void BuildBubble(Node& root, bool own) {
  auto& message = root.Add<UIMessage>();
  const Align side = own ? Align::End : Align::Start;
  const Box lines = Box(root).AsColumn(6).AlignItems(side);

  const Box sender = lines.Row("Sender", 10).Pad(Insets::Axes(8, 0));
  message.ImageUserFlag = sender.Picture("ImageUserFlag", "", 36);
  message.TextUserName =
      NameLine(sender, "TextUserName", type::kSmallBold).Ink(own ? color::kReward : color::kSpeed).MaxWidth(380);
  message.TextMessageTime = sender.Label("TextMessageTime", type::kSmall);

  const Box bubble = lines.Column("Bubble").On(own ? surface::kLitCard : surface::kEdgedCard).MaxWidth(kWidestBubble);
  // Left applies to the text inside the bubble, so own lines also read from the left though their
  // bubble stands at the right.
  message.TextMessage = bubble.Pad(Insets::Axes(22, 16)).Paragraph("TextMessage", type::kBody).Left();
}

// Uses the same component as the other bubbles but sets only its text. Sender, flag and time stay
// unset, so code that fills an event must not touch them.
void BuildEventBubble(Node& root) {
  const Box note = Box(root).AsColumn().AlignItems(Align::Center).Column("Note").MaxWidth(640);
  note.On(surface::kRounded.Tinted(color::kWell.WithAlpha(0.8f))).Pad(Insets::Axes(24, 10));
  root.Add<UIMessage>().TextMessage = note.Paragraph("TextMessage", type::kSmall);
}

void AddInputBar(const Box& panel, UIChatController& chat) {
  const Box bar = panel.Row("InputBar", kSmallGap).Pad(Insets::Axes(20, 0)).DockBottom(kInputBarHeight);
  bar.Fill("Bar", color::kPanel).Stretch();
  chat.Input = bar.Input("Input", "TEXT_GUILD_CHAT_PLACEHOLDER", kLongestLine).Flex();
  // It shows one line, but takes the line break that sends it.
  chat.Input->multiLine = true;
  chat.Input->label->node().Parent()->Stretch(Insets::Axes(22, 24));
  const auto send = bar.Button("OnInputButton", look::kPrimary).Size(112, 88);
  send.OnClick(chat, &UIChatController::OnInputButton).Glyph("send", 44);
}

}  // namespace

UIChatController& AddChatView(const Box& page) {
  auto& chat = page.Add<UIChatController>();
  chat.templateMemberMessage = [](Node& root) { BuildBubble(root, false); };
  chat.templateOwnMessage = [](Node& root) { BuildBubble(root, true); };
  chat.templateEventMessage = BuildEventBubble;

  const Box panel = page.Group("GOContent").Stretch();
  chat.GOContent = panel;
  // Leaves free at the bottom just the height that the input bar docks with, so the last message
  // is not covered.
  const Box history = panel.Group("History").Stretch({0, 0, 0, kInputBarHeight});
  chat.goEmpty = Placard(history, "goEmpty", "chat", "TEXT_GUILD_CHAT_EMPTY");
  const auto list = history.List("Scroll", 18).Stretch().Pad(20);
  chat.Scroll = list;
  chat.UIMessageContainer = list.Content();
  AddInputBar(panel, chat);

  // Without a keyboard on the screen, the room that is made for one says how to send.
  const Box hint = Placard(page, "TypingHint", "send", "TEXT_GUILD_CHAT_HINT").Hidden();
  // Spans the full width from the bottom up to the share of the height given by KeyBoardPosition.
  // As first sibling it is drawn behind the chat, though it was made later.
  hint->SetAnchors({0, 0}, {1, UIChatController::KeyBoardPosition}).SetAsFirstSibling();
  // Captures the node and not the Box, which is a local and is gone by the time the focus changes.
  chat.Input->onFocusChanged.Add(*hint, [&hint = *hint](bool focused) { hint.SetActive(focused); });
  return chat;
}

void FillChatPage(const Box& page, Node& dialogs) {
  auto& view = AddChatView(page);
  auto& chat = page.Add<ClanChat>();
  chat.chatController = view;
  chat.templateTips = engine::PrefabAt("Dialogs/Tips");
  chat.goDlgParent = dialogs;
}

}  // namespace templates::clan
