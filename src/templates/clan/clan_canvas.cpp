/*
 * Builds the clan screens under one hidden root and wires their components together. FillCanvas
 * lays out the top bar and two views below it: the player's clan, with one page for members and
 * one for those without a clan, and the ranking. It passes a single dialog parent down to the
 * pages, so that whatever they open lands in the same layer. AddClanCanvas then creates the
 * controller and gives it the main screen, the default canvas and this root.
 */
#include "templates/clan/clan_canvas.h"

#include "clan/canvas/clan_button.h"
#include "clan/canvas/clan_canvas.h"
#include "clan/canvas/clan_controller.h"
#include "framework/dialog.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"

namespace templates {
namespace {

using namespace kit;
using namespace clan;
using engine::PrefabAt;

// Also the top inset of both views, so that they begin where the bar ends.
constexpr float kTopBarHeight = 112;
constexpr float kTabBarHeight = 120;
constexpr Insets kPageMargins{20, 16, 20, 16};

/// Ships that fly in formation around three badges.
void AddFleet(const Builder& column) {
  const Box scene = column.Group("Fleet").Height(400);
  Spin(scene.Picture("Rays", "effects/rays", 620).Ink(color::kSpeed.WithAlpha(0.22f)).node(), 40);
  // Each picture gets its own period, from 2.2 to 3.9 seconds, so that the fleet does not bob in
  // step.
  const auto place = [&scene](std::string_view sprite, float size, Vec2 position, float seconds) {
    Bob(scene.Picture("Picture", sprite, size).node().SetPosition(position), {0, 8}, seconds);
  };
  place("ship/small", 96, {-250, 130}, 2.2f);
  place("ship/small", 120, {245, 135}, 2.7f);
  place("badges/badge_05", 170, {-185, -45}, 3.4f);
  place("badges/badge_09", 170, {185, -45}, 3.9f);
  // Placed last, so that the big badge is drawn over its neighbours.
  place("badges/badge_01", 270, {0, 0}, 3);
}

void AddPerk(const Box& card, std::string_view icon, Color ink, std::string key) {
  const Box row = card.Row("Perk").MinHeight(64);
  row.Glyph(icon, 44, ink);
  row.Paragraph("Text", type::kBody).Key(std::move(key)).Left().Flex();
}

void FillNotJoined(const Box& page, Node& dialogs) {
  // Turns the page itself into the column, so the parts added to it below stack in the order of
  // the calls.
  auto& view = page.AsColumn(28).Justify(Align::Center).Pad(Insets::Axes(44, 20)).Add<ClanNotJoin>();
  view.goDlgParent = dialogs;
  view.templateDlgCreateClan = PrefabAt("Dialogs/DlgCreateClan");
  view.templateDlgJoinClan = PrefabAt("Dialogs/DlgClanList");
  view.templateHCNotEnough = PrefabAt("Dialogs/DlgNotEnoughDM");

  AddFleet(page);
  view.textTips = page.Paragraph("textTips", type::kFigure).Cut().Height(100);
  const Box perks = page.Card("Perks").Pad(Insets::Axes(28, 20));
  AddPerk(perks, "speed", color::kSpeed, "TEXT_GUILD_PERK_SPEED");
  AddPerk(perks, "station", color::kReward, "TEXT_GUILD_PERK_STATION");
  AddPerk(perks, "chat", color::kGood, "TEXT_GUILD_PERK_CHAT");

  const Box buttons = page.Row("Buttons");
  const auto create = buttons.Button("OnBtnCreate", look::kSecondary, "TEXT_GUILD_CREATE");
  // The chain ends in Amount, so what is kept is the text of the price and not the button.
  view.textCost = create.Flex().OnClick(view, &ClanNotJoin::OnBtnCreate).Amount("textCost", kGem);
  buttons.PrimaryButton("OnBtnJoin", "TEXT_GUILD_JOIN", "search").Flex().OnClick(view, &ClanNotJoin::OnBtnJoin);
}

ClanJoined& FillJoined(const Box& view, Node& dialogs) {
  auto& joined = view.Add<ClanJoined>();
  const Box pages = view.Group("Pages").Stretch({0, 0, 0, kTabBarHeight});
  // The members page is the one that starts visible, while the other two are hidden until their
  // tab is chosen.
  const Box members = pages.Group("goMembers").Stretch(kPageMargins);
  const Box chat = pages.Group("goChat").Stretch().Hidden();
  const Box station = pages.Group("goStation").Stretch().Hidden();
  FillMembersPage(members, dialogs);
  FillChatPage(chat, dialogs);
  FillStationPage(station, dialogs);
  joined.goMembers = members;
  joined.goChat = chat;
  joined.goStation = station;

  const Box tabs = view.Row("Tabs", kSmallGap).Pad(Insets::Axes(20, 0)).DockBottom(kTabBarHeight);
  tabs.Fill("Bar", color::kBar).Stretch();
  tabs.Divider().DockTop(2);
  const auto addTab = [&](std::string name, std::string_view icon, std::string key) {
    // The handler is attached as each tab is made, when the later toggles are still unset, so no
    // tab should be switched before all three are stored.
    return Tab(tabs, std::move(name), icon, std::move(key)).OnChange(joined, &ClanJoined::OnTglValueChanged);
  };
  joined.tglMembers = addTab("tglMembers", "people", "TEXT_GUILD_MEMBER_MEMBER");
  joined.tglChat = addTab("tglChat", "chat", "TEXT_GUILD_CHAT");
  joined.tglStation = addTab("tglStation", "station", "TEXT_GUILD_STATION");
  // Has to stay after the pages and the toggles have been assigned.
  joined.ResetTglState();
  return joined;
}

void AddTopBar(const Box& root, ClanCanvas& canvas) {
  const Box bar = root.Row("TopBar", kSmallGap).Pad(Insets::Axes(12, 0)).DockTop(kTopBarHeight);
  bar.Fill("Bar", color::kBar).Stretch();
  bar.Divider().DockBottom(2);
  bar.GlyphButton("OnBtnClose", "back", color::kText).OnClick(canvas, &ClanCanvas::OnBtnClose);
  canvas.tglMyClan = Tab(bar, "tglMyClan", "shield", "TEXT_GUILD_MINE");
  canvas.tglClanLB = Tab(bar, "tglClanLB", "ranking", "TEXT_GUILD_RANKING");
  bar.GlyphButton("OnBtnInfo", "help").OnClick(canvas, &ClanCanvas::OnBtnInfo);
  // Switched on before the handlers are attached, so that the change does not call the canvas
  // while its views are still empty. It matches the start, where goMyClan is visible and goClanLB
  // hidden.
  canvas.tglMyClan->SetIsOn(true);
  for (const auto& tab : {canvas.tglMyClan, canvas.tglClanLB}) {
    Widget(*tab).OnChange(canvas, &ClanCanvas::OnTglValueChanged);
  }
}

void FillCanvas(const Box& root) {
  auto& canvas = root.Add<ClanCanvas>();
  canvas.templateTips = PrefabAt("Dialogs/DlgSpaceObjTips");
  // The backdrop catches touches that miss the controls, so that they do not reach the screen
  // beneath.
  root.Fill("Sky", color::kSky).Stretch()->raycastTarget = true;
  Starfield(root)->SetOpacity(0.7f);

  const Box myClan = root.Group("goMyClan").Stretch({0, kTopBarHeight, 0, 0});
  const Box ranking = root.Group("goClanLB").Stretch({0, kTopBarHeight, 0, 0}).Hidden();
  canvas.goMyClan = myClan;
  canvas.goClanLB = ranking;
  AddTopBar(root, canvas);
  // Made after the views and the top bar, so that the dialogs opened in it cover both.
  Node& dialogs = *root.Group("goDlgParent").Stretch();

  auto& group = myClan.Add<GroupMyClan>();
  // Both pages start hidden and nothing here shows either one. The group component gets the two
  // nodes for that.
  const Box notJoined = myClan.Group("goClanNotJoin").Stretch().Hidden();
  const Box joined = myClan.Group("goClanJoined").Stretch().Hidden();
  group.goClanNotJoin = notJoined;
  group.goClanJoined = joined;
  FillNotJoined(notJoined, dialogs);
  canvas.clanJoind = FillJoined(joined, dialogs);
  FillLeaderboardPage(ranking.AsColumn(16).Pad(kPageMargins), dialogs);
}

void BuildUnlockTips(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_GUILD_TITLE");
  HeroBadge(body, 200).Glyph("lock", 64, color::kReward).Pin(anchor::kBottomRight, {10, 0});
  body.Paragraph("TextContent", type::kBody);
  body.PrimaryButton("ButtonConfirm", "TEXT_OK");
}

}  // namespace

// The component sits on the button's own node, and it takes the builder of its dialog directly
// instead of a resource path.
void AddClanButton(const Box& buttons) {
  buttons.RoundButton("ClanButton", "shield", color::kSpeed).Add<ClanButton>().templateDlgUnlockTips = BuildUnlockTips;
}

// `canvas` must already have a parent, because the controller's node is added there.
void AddClanCanvas(const Box& canvas, Node& mainScreen) {
  const Box root = canvas.Group("CanvasClan").Stretch().Hidden();
  FillCanvas(root);

  // Beside the canvases, since it hides them all for the task game.
  auto& controller = canvas->Parent()->AddChild("ClanController").Add<ClanController>();
  controller.goCanvasUI = mainScreen;
  controller.goCanvasDefault = canvas;
  controller.goCanvasClan = root;
  controller.templateClanTask = BuildClanTask;
}

}  // namespace templates
