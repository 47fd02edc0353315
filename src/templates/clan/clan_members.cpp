/*
 * Builds the members page of a clan and the dialogs about its members, from the player card to the
 * change of roles, the transfer of the clan and its expansion. FillMembersPage fills a page it is
 * given at once, while the dialog builders are registered under paths and run when their prefab is
 * made. One row builder serves the page, the member list and the transfer dialog, and one card
 * builder serves both player dialogs, so a change to either shows in all of these places.
 */
#include "clan/members/clan_members.h"

#include "clan/members/clan_member_cell.h"
#include "clan/members/dlg_clan_expand_max_members.h"
#include "clan/members/member_dialogs.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace clan {
namespace {

using namespace kit;
using engine::PrefabAt;
using engine::Sprite;

// Column width, gap and margin are used by the rows and by the headings above them. Replacing one
// of them in a single place would move the headings off their columns.
constexpr float kFigureColumn = 100;
constexpr float kCellGap = 12;
constexpr float kCellMargin = 20;

void BuildMemberCell(Node& root) {
  auto& cell = root.Add<ClanMemberCell>();
  // The cell holds the marks and backgrounds as sprites, so it can change its look for another
  // member without being rebuilt.
  cell.sprRoleLeader = Sprite::Load(kOwnerMark);
  cell.sprRoleElder = Sprite::Load(kElderMark);
  cell.sprNormalCellBG = Sprite::Load(surface::kCard.sprite);
  cell.sprSelfCellBG = Sprite::Load(surface::kLitCard.sprite);

  const auto row = Box(root).AsColumn().CardButton("OnBtnClickCell").Gap(kCellGap).Pad(Insets::Axes(kCellMargin, 10));
  // The background is the image on the button's own node, which Content leads to.
  cell.imgBG = row.OnClick(cell, &ClanMemberCell::OnBtnClickCell).Content().Get<engine::Image>();
  cell.textRank = row.Label("textRank", type::kName).Ink(color::kMuted).Width(40);
  cell.imgFlag = row.Picture("imgFlag", "", 52);
  // Takes the width left over by the fixed columns, so the figures stand at the same place in each
  // row, however long the name is.
  const Box who = row.Row("Who", 10).Flex();
  cell.textName = NameLine(who, "textName", type::kName).Left();
  cell.imgRole = who.Picture("imgRole", "", 44);
  cell.textCurDevote = row.Label("textCurDevote", type::kName).Ink(color::kSpeed).Right().Width(kFigureColumn);
  cell.textTotalDevote = row.Label("textTotalDevote", type::kName).Ink(color::kReward).Right().Width(kFigureColumn);
  cell.imgSelected = SelectionMark(row);
}

// The first heading stretches over rank, flag and name. The right edges of the two figure headings
// lie 20 and 20 + 100 + 12 = 132 from the right end of the row.
void AddMemberHeadings(const Builder& column) {
  const Box row = column.Row("Headings", kCellGap).Pad(Insets::Axes(kCellMargin, 0)).Height(32);
  row.Caption("TEXT_GUILD_CONTRIBUTION", type::kSmall).Left().Flex();
  row.Caption("TEXT_GUILD_CONTRIBUTION_NOW", type::kSmall).Right().Width(kFigureColumn);
  row.Caption("TEXT_GUILD_CONTRIBUTION_TOTAL", type::kSmall).Right().Width(kFigureColumn);
}

void AddHead(const Box& page, ClanMembers& members) {
  const Box card = page.Column("Head", kSmallGap).On(surface::kPanel).Pad(22);
  const Box row = card.Row("Clan", 24);
  members.imgIcon = HeroBadge(row, 150);
  const Box words = row.Column("Words", 8).Flex();
  members.textName = NameLine(words, "textName", {40, true, color::kText}).Left();
  const Box tags = words.Row("Tags", kSmallGap);
  members.textLv = tags.Tag("textLv", color::kReward);
  members.textID = tags.Tag("textID", color::kSpeed);
  members.textMembers = words.Label("textMembers", type::kNote).Left();
  // Added to the card and not to the row, so the notice runs below the badge over the full width.
  members.textDesc = NoticeWell(card, 108);
}

void AddActions(const Box& page, ClanMembers& members) {
  const Box row = page.Row("Actions", kSmallGap);
  // Makes one button of the row and returns it, so that the caller may keep it. The handler must
  // be a method of ClanMembers without parameters.
  const auto add = [&](std::string name, std::string_view icon, Color ink, std::string key,
                       void (ClanMembers::*handler)()) {
    const auto button = row.CardButton(std::move(name)).Height(108).Pad(6).Flex().OnClick(members, handler);
    const Box face = button.Column("Lines", 6).Flex();
    face.Glyph(icon, 44, ink);
    face.Caption(std::move(key), {22, true, color::kText});
    return button;
  };
  // The handles of these first two buttons are dropped. The other four are stored, so the
  // component can reach them later.
  add("OnBtnClanInfo", "info", color::kSpeed, "TEXT_GUILD_DETAILS", &ClanMembers::OnBtnClanInfo);
  add("OnBtnInvite", "person_add", color::kGood, "TEXT_GUILD_INVITE", &ClanMembers::OnBtnInvite);
  members.btnEdit = add("btnEdit", "edit", color::kSpeed, "TEXT_GUILD_EDIT", &ClanMembers::OnBtnEidt);
  members.btnExpand = add("btnExpand", "plus", color::kGems, "TEXT_GUILD_EXPAND", &ClanMembers::OnBtnExpand);
  members.btnTransfer = add("btnTransfer", "crown", color::kReward, "TEXT_GUILD_TRANSFER", &ClanMembers::OnBtnTransfer);
  members.btnExit = add("btnExit", "exit", color::kBadge, "TEXT_GUILD_LEAVE", &ClanMembers::OnBtnExit);
}

/// A tile with a figure over what it counts.
Widget<engine::Text> Tile(const Box& grid, std::string name, std::string_view icon, Color ink, std::string key) {
  const Box tile = grid.Row("Tile", 14).On(surface::kWell).Pad(Insets::Axes(16, 0));
  tile.Glyph(icon, 44, ink);
  const Box words = tile.Column("Words", 2).Flex();
  // Added before its caption to stand above it. This text is what the caller gets back and fills
  // in.
  const auto figure = words.Label(std::move(name), type::kName).Left();
  words.Caption(std::move(key), type::kSmall).Left();
  return figure;
}

// Fills the fields that the plain player dialog and the clan member dialog share, through their
// common type DlgPlayerInfo. It appends to the body, so buttons added after the call stand below
// the card.
void AddPlayerCard(const Box& body, DlgPlayerInfo& card) {
  constexpr float kTileHeight = 96;
  card.sprRoleOwner = Sprite::Load(kOwnerMark);
  card.sprRoleElder = Sprite::Load(kElderMark);

  const Box portrait = body.Group("Portrait").Height(150);
  portrait.Picture("Glow", "effects/glow", 300).Ink(color::kSpeed.WithAlpha(0.35f));
  Bob(portrait.Picture("Ship", "ship/small", 150).node(), {0, 6});
  const Box who = body.Row("Who", 16).Justify(Align::Center);
  card.imgCountry = who.Picture("imgCountry", "", 56);
  card.textPlayerName = NameLine(who, "textPlayerName", {38, true, color::kText});

  // Two tiles to a row, so the four tiles make two rows of 96.
  const Box journey = body.Grid("Journey", 2, kTileHeight);
  card.textMaxDistance = Tile(journey, "textMaxDistance", "distance", color::kSpeed, "TEXT_CARD_DISTANCE");
  card.textMaxPlanetId = Tile(journey, "textMaxPlanetId", "planet", color::kGems, "TEXT_CARD_PLANET");
  card.textAlienCount = Tile(journey, "textAlienCount", "alien", color::kGood, "TEXT_CARD_ALIENS");
  card.textTotalHumam = Tile(journey, "textTotalHumam", "people", color::kReward, "TEXT_CARD_HUMANS");

  // Everything about the clan sits in this one card, so the dialog can switch it all with a single
  // node.
  const Box membership = body.Card("goClan");
  card.goClan = membership;
  const Box clan = membership.Row("Clan", 16);
  card.imgClanIcon = clan.Picture("imgClanIcon", "", 92);
  const Box words = clan.Column("Words", 2).Flex();
  card.textClanName = NameLine(words, "textClanName", type::kName).Left();
  // The fixed height has room for the mark of 36, so the line stays as tall when no mark is
  // visible.
  const Box role = words.Row("Role", 8).Height(38);
  card.imgRole = role.Picture("imgRole", "", 36);
  card.textRole = role.Label("textRole", type::kNote);
  const Box work = membership.Grid("Contribution", 2, kTileHeight);
  card.textCurTasks = Tile(work, "textCurTasks", "bolt", color::kSpeed, "TEXT_CARD_CONTRIBUTION_NOW");
  card.textTotalTasks = Tile(work, "textTotalTasks", "medal", color::kReward, "TEXT_CARD_CONTRIBUTION_TOTAL");
}

void BuildPlayerInfo(Node& root) {
  auto [dialog, body] = Dialog<DlgPlayerInfo>(root, "TEXT_CARD_TITLE");
  AddPlayerCard(body, dialog);
}

void BuildMemberInfo(Node& root) {
  const auto parts = Dialog<DlgClanMemberInfo>(root, "TEXT_CARD_TITLE");
  // The parts are const, but their dialog is a reference, so the dialog itself can still be
  // changed.
  DlgClanMemberInfo& card = parts.dialog;
  card.templateDlgChangeRole = PrefabAt("Dialogs/DlgClanChangeRole");
  AddPlayerCard(parts.body, card);

  // Returns the row it was given, so that calls can be nested to put both buttons into one row.
  const auto addChange = [&card](const Box& row) {
    row.SecondaryButton("OnBtnChangeRole", "TEXT_GUILD_CHANGE_ROLE")
        .Flex()
        .OnClick(card, &DlgClanMemberInfo::OnBtnChangeRole);
    return row;
  };
  const auto addKick = [&card](const Box& row) {
    row.Button("OnBtnKickOut", look::kDanger, "TEXT_GUILD_KICK").Flex().OnClick(card, &DlgClanMemberInfo::OnBtnKickOut);
    return row;
  };
  // The inner call runs first, so the role button stands to the left of the kick button. The three
  // rows are alternatives: both buttons, only the role, or only the kick. All are built, and the
  // dialog gets a handle to each. In the single rows Flex lets the one button take the full width.
  card.goBtnDouble = addKick(addChange(parts.body.Row("goBtnDouble")));
  card.goBtnSingleChange = addChange(parts.body.Row("goBtnSingleChange"));
  card.goBtnSingleKick = addKick(parts.body.Row("goBtnSingleKick"));
}

// Returns the toggle itself, so the dialog can ask which role is chosen.
Widget<engine::Toggle> RoleChoice(const Box& row, std::string name, std::string_view picture, std::string key) {
  const auto choice = row.Segment(std::move(name)).Height(200);
  const Box lines = choice.Column("Lines", 10).Flex();
  lines.Picture("Mark", picture, 104);
  lines.Caption(std::move(key), type::kButton);
  return choice;
}

void BuildChangeRole(Node& root) {
  auto [dialog, body] = Dialog<DlgClanChangeRole>(root, "TEXT_GUILD_CHANGE_ROLE");
  // Neither role is switched on here, so the choice at the start is up to the dialog.
  const Box choices = body.Row("Choices");
  dialog.tglElder = RoleChoice(choices, "tglElder", kElderMark, "TEXT_ROLE_ELDER");
  dialog.tglMember = RoleChoice(choices, "tglMember", "ship/small", "TEXT_ROLE_MEMBER");
  body.Paragraph("Hint").Key("TEXT_GUILD_ROLE_HINT");
  body.PrimaryButton("OnBtnOK", "TEXT_OK").OnClick(dialog, &DlgClanChangeRole::OnBtnOK);
}

void BuildTransferOwner(Node& root) {
  auto [dialog, body] = Dialog<DlgClanTransferOwner>(root, "TEXT_GUILD_TRANSFER", {.width = kWideDialog});
  dialog.templateCell = BuildMemberCell;
  body.Picture("Crown", kOwnerMark, 130);
  body.Paragraph("Hint").Key("TEXT_GUILD_TRANSFER_HINT");
  AddMemberHeadings(body);
  // A plain list, without the loading sign that the member list dialog has.
  dialog.transContent = body.List("transContent").Content();
  dialog.btnOK = body.PrimaryButton("btnOK", "TEXT_GUILD_TRANSFER").OnClick(dialog, &DlgClanTransferOwner::OnBtnOK);
}

void BuildExpand(Node& root) {
  auto [dialog, body] = Dialog<DlgClanExpandMaxMembers>(root, "TEXT_GUILD_EXPAND_TITLE");
  dialog.templateHCNotEnough = PrefabAt("Dialogs/DlgNotEnoughDM");
  body.Emblem("people", color::kGood);
  body.Paragraph("Hint").Key("TEXT_GUILD_EXPAND_HINT");
  // Puts the present capacity, an arrow and the next capacity side by side, the present one muted
  // so that the new one stands out.
  const Box step = body.Row("Step", 36).On(surface::kWell).Justify(Align::Center).Height(120);
  dialog.textCurCapacity = step.Label("textCurCapacity", type::kHeadline).Ink(color::kMuted);
  step.Glyph("arrow_right", 52, color::kSpeed);
  dialog.textNextCapacity = step.Label("textNextCapacity", type::kHeadline).Ink(color::kGood);
  // The chain runs through the button and ends in Amount, so the field gets the text of the price.
  // To reach the button itself the chain would have to be split.
  dialog.textConsumeHC = body.PrimaryButton("OnBtnConfirmExtend", "TEXT_GUILD_EXPAND")
                             .Gap(kGap)
                             .OnClick(dialog, &DlgClanExpandMaxMembers::OnBtnConfirmExtend)
                             .Amount("textConsumeHC", kGem, type::kButton);
}

void BuildMemberList(Node& root) {
  auto [dialog, body] =
      Dialog<DlgClanMemberList>(root, "TEXT_GUILD_MEMBER_MEMBER", {.width = kWideDialog, .height = 1080});
  dialog.templateCell = BuildMemberCell;
  dialog.templateDlgPlayerInfo = PrefabAt("Dialogs/DlgPlayerInfo");
  const Box head = body.Row("Head");
  dialog.imgIcon = HeroBadge(head, 110);
  dialog.textName = NameLine(head, "textName", type::kFigure).Left().Flex();
  dialog.textLv = head.Tag("textLv", color::kReward);
  AddMemberHeadings(body);
  // Only the list and its loading sign are used, so unlike the clan list this dialog has no notice
  // for an empty result.
  const ListArea members = FetchedList(body);
  dialog.transContent = members.list.Content();
  dialog.goLoading = members.loading;
}

}  // namespace

// The page becomes a column, and the calls below set the order from top to bottom: head, actions,
// headings, list. The headings must come right before the list whose columns they name.
void FillMembersPage(const Box& page, Node& dialogs) {
  auto& members = page.AsColumn(kSmallGap).Add<ClanMembers>();
  members.goDlgParent = dialogs;
  members.templateCell = BuildMemberCell;
  members.templateDlgClanMemberInfo = PrefabAt("Dialogs/DlgClanMemberInfo");
  members.templateDlgEditClan = PrefabAt("Dialogs/DlgEditClan");
  members.templateDlgTransferOwner = PrefabAt("Dialogs/DlgClanTransferOwner");
  // This dialog and DlgSelfClanInfo are registered by ListClanInfoDialogs and not below, so both
  // List functions must have run before the page can open them all.
  members.templateDlgClanShare = PrefabAt("Dialogs/DlgClanShare");
  members.templateDlgSelfClanInfo = PrefabAt("Dialogs/DlgSelfClanInfo");
  members.templateDlgExtendMaxMembers = PrefabAt("Dialogs/DlgClanExpandMaxMembers");
  AddHead(page, members);
  AddActions(page, members);
  AddMemberHeadings(page);
  members.transContent = page.List("transContent").Content();
}

}  // namespace clan

// Some of these are opened from elsewhere: DlgClanInfo refers to DlgClanMemberList, and
// DlgSelfClanInfo to DlgClanTransferOwner. A path changed here has to be changed in those PrefabAt
// calls too.
void ListClanMemberDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgPlayerInfo", clan::BuildPlayerInfo},
      {"Dialogs/DlgClanMemberInfo", clan::BuildMemberInfo},
      {"Dialogs/DlgClanChangeRole", clan::BuildChangeRole},
      {"Dialogs/DlgClanTransferOwner", clan::BuildTransferOwner},
      {"Dialogs/DlgClanExpandMaxMembers", clan::BuildExpand},
      {"Dialogs/DlgClanMemberList", clan::BuildMemberList},
  });
}

}  // namespace templates
