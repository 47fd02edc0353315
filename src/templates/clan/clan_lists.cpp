// Clans as others see them: in the list, in the ranking and on their cards.

#include "clan/finding/finding_dialogs.h"
#include "clan/info/clan_cells.h"
#include "clan/info/clan_info_dialogs.h"
#include "clan/info/clan_leaderboard.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace clan {
namespace {

using namespace kit;
using engine::PrefabAt;

// The card button that both kinds of clan cell share. It returns the button so that the caller can
// put the contents into it, and it takes the base type, so that a ClanLeaderboardCell gets the
// same click handler.
Widget<engine::Button> CellButton(Node& root, ClanListCell& cell) {
  const auto button = Box(root).AsColumn().CardButton("OnBtnClickCell").Gap(14).Pad(Insets::Axes(16, 10));
  return button.OnClick(cell, &ClanListCell::OnBtnClickCell);
}

// Fills only the fields of the base cell, so the list and the ranking share one layout. Whatever a
// caller adds to the row before this call stands to the left of the icon.
void FillCell(const Builder& row, ClanListCell& cell) {
  cell.imgIcon = row.Picture("imgIcon", "", 92);
  // Takes the width that the icon and the figures leave, so long names cannot push the figures
  // aside.
  const Box words = row.Column("Words", 2).Flex();
  cell.textName = NameLine(words, "textName", type::kName).Left();
  cell.textDesc = NameLine(words, "textDesc", type::kSmall).Left();
  cell.textDesc->SetShrinkToFit(0);

  // A fixed width keeps the figures of all rows in line, however many digits they have.
  const Box figures = row.Column("Figures", 6).Width(112);
  const Box level = figures.Row("Level", 6).Justify(Align::End);
  level.Caption("TEXT_LEVEL_ABBREVIATION", type::kSmallBold).Ink(color::kReward);
  cell.textLevel = level.Label("textLevel", type::kName).Ink(color::kReward);
  const Box members = figures.Row("Members", 6).Justify(Align::End);
  members.Glyph("people", 26, color::kMuted);
  cell.textMembers = members.Label("textMembers", type::kSmallBold).Ink(color::kMuted);
}

void BuildClanListCell(Node& root) {
  auto& cell = root.Add<ClanListCell>();
  FillCell(CellButton(root, cell), cell);
}

void BuildClanLeaderboardCell(Node& root) {
  auto& cell = root.Add<ClanLeaderboardCell>();
  const auto button = CellButton(root, cell);
  // The cell keeps the button's own background image together with two sprites for it, one for
  // ordinary rows and one for the player's own clan.
  cell.imgBG = button.Content().Get<engine::Image>();
  cell.sprNormalCellBG = engine::Sprite::Load(surface::kCard.sprite);
  cell.sprSelfCellBG = engine::Sprite::Load(surface::kLitCard.sprite);
  cell.fullInk = Color::Hex(0xeba25c);
  cell.roomLeftInk = Color::Hex(0x92a6b9);
  // Added before FillCell so that the rank comes first in the row. Its fixed width keeps the icons
  // below each other, whether the rank is 7 or 128.
  cell.textRank = button.Label("textRank", type::kFigure).Width(60);
  FillCell(button, cell);
}

void BuildClanList(Node& root) {
  auto [dialog, body] = Dialog<DlgClanList>(root, "TEXT_GUILD_LIST_TITLE", {.width = kWideDialog, .height = 1080});
  // Rows are built straight from this function, while the dialogs below go by resource path and
  // need no builder from another file.
  dialog.templateCell = BuildClanListCell;
  dialog.templateDlgClanInfo = PrefabAt("Dialogs/DlgClanInfo");
  dialog.templateDlgFindClan = PrefabAt("Dialogs/DlgFindClan");
  const auto [area, list, loading] = FetchedList(body);
  dialog.transContent = list.Content();
  dialog.goLoading = loading;
  // Goes into the area around the list and not into its content, which is for the rows. It starts
  // hidden, so that the dialog does not report an absence of clans before an answer has come.
  dialog.goEmpty = Placard(area, "goEmpty", "shield", "TEXT_GUILD_NONE_YET").Hidden();
  body.SecondaryButton("OnBtnFindClan", "TEXT_GUILD_FIND_TITLE", "search").OnClick(dialog, &DlgClanList::OnBtnFindClan);
}

void BuildFindClan(Node& root) {
  auto [dialog, body] = Dialog<DlgFindClan>(root, "TEXT_GUILD_FIND_TITLE");
  body.Emblem("search", color::kSpeed);
  body.Paragraph("Hint").Key("TEXT_GUILD_FIND_HINT");
  dialog.inputClanId = body.Input("inputClanId", "TEXT_GUILD_ID");
  body.PrimaryButton("OnBtnFind", "TEXT_GUILD_FIND").OnClick(dialog, &DlgFindClan::OnBtnFind);
}

// Reached by its path from the clan card, which holds it as templateDlgPassword.
void BuildPassword(Node& root) {
  auto [dialog, body] = Dialog<DlgClanPassword>(root, "TEXT_GUILD_PRIVATE_TITLE");
  body.Emblem("lock", color::kReward);
  body.Paragraph("Hint").Key("TEXT_GUILD_PASSWORD_HINT");
  dialog.inputPassword = body.Input("inputPassword", "TEXT_GUILD_BIND_PASSWORD");
  body.PrimaryButton("OnBtnOK", "TEXT_GUILD_JOIN").OnClick(dialog, &DlgClanPassword::OnBtnOK);
}

// Returns the text of the value and not the row, since the value is what the dialog fills in
// later. The value takes all the width beside the caption and stands at the right.
Widget<engine::Text> Fact(const Box& body, std::string name, std::string_view icon, std::string key) {
  const Box row = body.Row("Fact", 16).On(surface::kWell).Pad(Insets::Axes(20, 0)).Height(68);
  row.Glyph(icon, 36, color::kSpeed);
  row.Caption(std::move(key)).Left();
  return NameLine(row, std::move(name), type::kName).Right().Flex();
}

// The part that the card of another clan and that of the player's own have in common. It works on
// the base type of both dialogs and appends to the body, so each caller adds its buttons
// afterwards to have them at the bottom.
void AddClanCard(const Box& body, ClanCardDialog& card) {
  card.imgIcon = HeroBadge(body, 190);
  card.textName = NameLine(body, "textName", {40, true, color::kText});
  card.textLv = body.Tag("textLv", color::kReward);
  const Box facts = body.Column("Facts", kSmallGap);
  card.textOwner = Fact(facts, "textOwner", "crown", "TEXT_ROLE_OWNER");
  card.textMembers = Fact(facts, "textMembers", "people", "TEXT_GUILD_MEMBER_MEMBER");
  card.textId = Fact(facts, "textId", "key", "TEXT_GUILD_ID");
  card.textDesc = NoticeWell(facts, 150);
}

void BuildClanInfo(Node& root) {
  auto [dialog, body] = Dialog<DlgClanInfo>(root, "TEXT_GUILD_TITLE");
  dialog.templateDlgMemberList = PrefabAt("Dialogs/DlgClanMemberList");
  dialog.templateDlgPassword = PrefabAt("Dialogs/DlgClanPassword");
  AddClanCard(body, dialog);
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("OnBtnMemberList", "TEXT_GUILD_MEMBER_MEMBER", "people")
      .Flex()
      .OnClick(dialog, &DlgClanInfo::OnBtnMemberList);
  // The dialog keeps a handle to this button, but not to the member list button beside it.
  dialog.btnJoin =
      buttons.PrimaryButton("btnJoin", "TEXT_GUILD_JOIN").Flex().OnClick(dialog, &DlgClanInfo::OnBtnJoinClan);
}

void BuildSelfClanInfo(Node& root) {
  auto [dialog, body] = Dialog<DlgSelfClanInfo>(root, "TEXT_GUILD_MINE");
  dialog.templateDlgTransferOwner = PrefabAt("Dialogs/DlgClanTransferOwner");
  AddClanCard(body, dialog);
  // All three buttons are built whatever the player's role. Nothing here hides any of them; the
  // dialog has their handles for that.
  dialog.btnQuit = body.Button("btnQuit", look::kDanger, "TEXT_GUILD_LEAVE", "exit")
                       .OnClick(dialog, &DlgSelfClanInfo::OnBtnQuitGuild);
  dialog.btnTransfer = body.SecondaryButton("btnTransfer", "TEXT_GUILD_TRANSFER", "crown")
                           .OnClick(dialog, &DlgSelfClanInfo::OnBtnTransferGuild);
  dialog.btnDrop = body.Button("btnDrop", look::kDanger, "TEXT_GUILD_DROP", "trash")
                       .OnClick(dialog, &DlgSelfClanInfo::OnBtnDropGuild);
}

void BuildShare(Node& root) {
  auto [dialog, body] = Dialog<DlgClanShare>(root, "TEXT_GUILD_INVITE_TITLE");
  body.Emblem("person_add", color::kGood);
  body.Paragraph("Hint").Key("TEXT_GUILD_INVITE_HINT");
  // The chain ends in the paragraph, so textShare is the text inside the well and not the well
  // itself.
  dialog.textShare = body.Column("Invitation").On(surface::kWell).Pad(24).Paragraph("textShare", type::kName);
  body.PrimaryButton("OnBtnCopy", "TEXT_GUILD_INVITE_COPY", "copy").OnClick(dialog, &DlgClanShare::OnBtnCopy);
}

}  // namespace

// Expects a page that is already a column: the heading, the list, the divider and the player's own
// row stack in the order of the calls.
void FillLeaderboardPage(const Box& page, Node& dialogs) {
  auto& board = page.Add<ClanLeaderboard>();
  board.goDlgParent = dialogs;
  board.templateCell = BuildClanLeaderboardCell;
  board.templateDlgClanInfo = PrefabAt("Dialogs/DlgClanInfo");
  board.templateDlgSelfClanInfo = PrefabAt("Dialogs/DlgSelfClanInfo");

  const Box head = page.Row("Head").Justify(Align::Center).Height(84);
  head.Glyph("trophy", 60, color::kReward);
  head.Caption("TEXT_GUILD_RANKING_TITLE", type::kTitle);

  const auto [area, list, loading] = FetchedList(page);
  board.transContent = list.Content();
  board.goLoading = loading;
  board.goEmpty = Placard(area, "goEmpty", "shield", "TEXT_GUILD_NONE_YET").Hidden();

  page.Divider();
  // Built in place by the same function as the rows of the list, so it looks the same, but it
  // stands outside the list and stays in view while that scrolls.
  board.goSelfGuildCell = page.Include("goSelfGuildCell", BuildClanLeaderboardCell);
  // The counterpart of the row above, for a player without a clan. Neither is hidden here, and the
  // board holds both.
  const Box hint = page.CardRow("goNeedJoinGuild").Pad(Insets::Axes(28, 10)).MinHeight(112);
  hint.Glyph("shield", 52, color::kSpeed);
  hint.Paragraph("Text", type::kBody).Key("TEXT_GUILD_RANKING_HINT").Left().Flex();
  board.goNeedJoinGuild = hint;
}

}  // namespace clan

// The paths must match the PrefabAt calls letter for letter, also those in other files: the
// members page opens DlgClanShare, and the page for players without a clan opens DlgClanList. The
// builders are only handed over here and do not run yet.
void ListClanInfoDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgClanList", clan::BuildClanList},
      {"Dialogs/DlgFindClan", clan::BuildFindClan},
      {"Dialogs/DlgClanPassword", clan::BuildPassword},
      {"Dialogs/DlgClanInfo", clan::BuildClanInfo},
      {"Dialogs/DlgSelfClanInfo", clan::BuildSelfClanInfo},
      {"Dialogs/DlgClanShare", clan::BuildShare},
  });
}

}  // namespace templates
