/*
 * Builds three tool scenes: one to pick, create and delete player slots, one to try out cells, the
 * word filter and screenshots, and one to browse clans and their chats. Each builder puts its
 * component on the canvas, then calls Page for a titled column over the stars and stores the
 * widgets it makes in the component's fields. Clicks are bound here for the first two scenes,
 * while the chat viewer is handed its buttons unbound. ListToolScenes registers all three by name.
 */
#include "clan/chat/ui_chat_controller.h"
#include "engine/world.h"
#include "online/illegal_words_filter.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "templates/tools/debug_panel.h"
#include "tools/chat_viewer/team_chat_scene.h"
#include "tools/switch_player_scene.h"
#include "tools/test_scenes/test_scene.h"

namespace templates {
namespace {

using namespace kit;

/// A column over the stars that fills the screen.
Box Page(const Box& canvas, std::string titleKey) {
  // The stars are added before the column so that they lie behind it.
  Starfield(canvas);
  const Box page = canvas.Column("Page", kSmallGap).Stretch().Pad(24);
  page.Caption(std::move(titleKey), type::kTitle);
  return page;
}

void BuildSwitchPlayerScene(Node& scene) {
  constexpr int kSlots = 3;
  const Box canvas = Canvas(scene);
  auto& slots = canvas.Add<SwitchPlayerScene>();
  const Box page = Page(canvas, "TEXT_DEBUG_SLOTS").Gap(kGap);
  page.Paragraph("Warning", type::kBody).Key("TEXT_DEBUG_SLOTS_WARNING");
  // Both lists grow by one per pass, so entry i of btnPlayers and of textPlayers belongs to the
  // same slot. The handler gets the same index, 0 to 2 for three slots. The buttons share one node
  // name, so tell them apart by index and not by name.
  for (int i = 0; i < kSlots; ++i) {
    const auto button = page.Button("btnPlayers", look::kQuiet).OnClick(slots, &SwitchPlayerScene::OnPlayerSelected, i);
    slots.btnPlayers.push_back(button);
    slots.textPlayers.push_back(button.Label("textPlayers", type::kButton));
  }
  slots.textSelected = page.Label("textSelected", type::kHeadline);

  const Box actions = page.Grid("Actions", 3);
  slots.btnDelete = ToolButton(actions, "btnDelete", "TEXT_DEBUG_DELETE", look::kDanger)
                        .OnClick(slots, &SwitchPlayerScene::OnDeletePlayerButton);
  slots.btnCreate =
      ToolButton(actions, "btnCreate", "TEXT_DEBUG_CREATE").OnClick(slots, &SwitchPlayerScene::OnCreatePlayerButton);
  slots.btnLoad = ToolButton(actions, "btnLoad", "TEXT_DEBUG_LOAD", look::kPrimary)
                      .OnClick(slots, &SwitchPlayerScene::OnLoadPlayerButton);
  // Leaves the scene through a lambda, since no method of the component does this. It captures
  // nothing and is added together with slots. PlayScene must be registered under exactly this
  // name.
  ToolButton(actions, "Back", "TEXT_DEBUG_BACK", look::kQuiet)->onClick.Add(slots, [] {
    engine::World::LoadScene("PlayScene");
  });
  ToolButton(actions, "OnBtnGSLogin", "TEXT_DEBUG_LOGIN").OnClick(slots, &SwitchPlayerScene::OnBtnGSLogin);
  ToolButton(actions, "OnBtnGSRegister", "TEXT_DEBUG_REGISTER").OnClick(slots, &SwitchPlayerScene::OnBtnGSRegister);
  // This button and the next open account dialogs by path but start hidden. The component keeps
  // both so that it can show them when they apply.
  slots.goLogin = page.MenuButton("goLogin", "cloud", "TEXT_ACCOUNT").Opens("Dialogs/DlgChangeAccount").Hidden();
  slots.goCreatePlayer =
      page.MenuButton("goCreatePlayer", "person_add", "TEXT_ACCOUNT_CREATE").Opens("Dialogs/DlgBindAccount").Hidden();
}

// Returns a builder and builds nothing yet. The surface is captured by value because the closure
// runs later, after this call has returned and its parameter is gone.
engine::Prefab SampleCell(Surface surface) {
  return [surface](Node& root) { Box(root).AsRow().Pad(kGap).On(surface).Label("textCell").Literal("Cell"); };
}

void BuildTestScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& test = canvas.Add<TestScene>();
  // The filter is a second component on the same canvas, and the scene reaches it through this
  // field.
  test.BWF = canvas.Add<IllegalWordsFilter>();
  // The two samples differ only in their surface. A cell's background therefore shows which of
  // them it was made from.
  test.prefabCell = SampleCell(surface::kCard);
  test.sceneCell = SampleCell(surface::kLitCard);

  const Box page = Page(canvas, "TEXT_DEBUG_TOOLS");
  test.input = page.Input("input", "TEXT_DEBUG_FILTER").OnChange(test, &TestScene::OnInputTextChanged);
  test.text = page.Label("text").Cut().Height(40);
  const Box grid = page.Grid("Buttons", 2);
  ToolButton(grid, "OnBtnCreateFromTemplate", "TEXT_DEBUG_CREATE").OnClick(test, &TestScene::OnBtnCreateFromTemplate);
  ToolButton(grid, "OnBtnCreateFromScene", "TEXT_DEBUG_COPY_SAMPLE").OnClick(test, &TestScene::OnBtnCreateFromScene);
  ToolButton(grid, "OnBtnOrganizeIllegalWords", "TEXT_DEBUG_TIDY_WORDS")
      .OnClick(test, &TestScene::OnBtnOrganizeIllegalWords);
  ToolButton(grid, "OnBtnScreenShot", "TEXT_DEBUG_SCREENSHOT").OnClick(test, &TestScene::OnBtnScreenShot);
  ToolButton(grid, "OnBtnClearAllCell", "TEXT_DEBUG_CLEAR", look::kDanger).OnClick(test, &TestScene::OnBtnClearAllCell);
  // Puts one live copy of the second sample into the grid, so the sample is visible in the scene
  // from the start. The first exists only as a builder until a cell is made from it.
  grid.Include("Sample", test.sceneCell);
  // New cells belong in the list's content node and not in the list itself, so that is what the
  // component gets.
  test.transContent = page.List("List").Content();
}

// Builds one row of the clan list: the index in a fixed 80 units, then name over id in the
// flexible middle, then the level. Name and id are cut when too long, so the level keeps its place
// at the end.
void BuildTeamCell(Node& root) {
  const auto button = Box(root).AsColumn().CardButton("DebugTeamInfoCell");
  auto& cell = button.Add<DebugTeamInfoCell>();
  cell.textIndex = button.Label("textIndex", type::kFigure).Width(80);
  const Box names = button.Column("Names", 0).Flex();
  cell.textName = names.Label("textName", type::kName).Left().Cut();
  cell.textID = names.Label("textID", type::kSmall).Left().Cut();
  cell.textLevel = button.Label("textLevel", type::kName).Ink(color::kReward);
}

// Three layers fill the viewer: the chat, the clan list over it and the loading screen over
// everything. The component receives each layer's root or controls and decides which are shown;
// nothing is hidden here except the message input.
void BuildTeamChatScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& viewer = canvas.Add<TeamChatScene>();
  viewer.teamChatAPI = canvas.Add<TeamChatAPI>();
  // The function itself serves as the prefab, so the cell needs no registered path. It runs once
  // for each row the viewer makes.
  viewer.cellTeamInfo = BuildTeamCell;

  const Box page = Page(canvas, "TEXT_DEBUG_CHAT_VIEWER");
  viewer.textState = page.Label("textState", type::kNote).Cut();
  viewer.textCurTeam = page.Label("textCurTeam", type::kName).Cut();
  const Box buttons = page.Grid("Buttons", 2);
  viewer.btnReconenct = ToolButton(buttons, "btnReconenct", "TEXT_DEBUG_RECONNECT");
  viewer.btnOpenTeamList = ToolButton(buttons, "btnOpenTeamList", "TEXT_DEBUG_CLANS");

  // Chat and clan list both stretch over this group and so share the same area. The list comes
  // second and has a panel surface, which makes it cover the chat while it is open.
  const Box stage = page.Group("Stage").Flex();
  const Box chat = stage.Column("Chat", kSmallGap).Stretch();
  viewer.uiChatController = clan::AddChatView(chat.Group("View").Flex());
  // The viewer only reads, so it has no use for a message box. Turning off the input's parent
  // hides whatever else shares that row as well, and the controller still has a valid Input. This
  // must follow AddChatView, which supplies it.
  viewer.uiChatController->Input->node().Parent()->SetActive(false);
  // The page label has a fixed width of 110 between two flexible buttons, so they don't shift as
  // the number grows. The clan list uses the same layout below.
  const Box chatPages = chat.Row("Pages");
  viewer.btnChatLastPage = ToolButton(chatPages, "btnChatLastPage", "TEXT_DEBUG_PREVIOUS");
  viewer.textChatPage = chatPages.Label("textChatPage").Width(110);
  viewer.btnChatNextPage = ToolButton(chatPages, "btnChatNextPage", "TEXT_DEBUG_NEXT");

  const Box teams = stage.Column("goTeamList", kSmallGap).Stretch().Pad(kGap).On(surface::kPanel);
  viewer.goTeamList = teams;
  viewer.transTeamListContent = teams.List("List").Flex().Content();
  const Box teamPages = teams.Row("Pages", kSmallGap);
  viewer.btnTeamLastPage = ToolButton(teamPages, "btnTeamLastPage", "TEXT_DEBUG_PREVIOUS");
  viewer.textTeamPage = teamPages.Label("textTeamPage").Width(110);
  viewer.btnTeamNextPage = ToolButton(teamPages, "btnTeamNextPage", "TEXT_DEBUG_NEXT");
  viewer.btnCloseTeamList = ToolButton(teamPages, "btnCloseTeamList", "TEXT_DEBUG_BACK", look::kQuiet);

  // Added last and to the canvas instead of the page, so it covers the title and the page's
  // padding too. The dim tint lets the screen beneath show through.
  const Box loading =
      canvas.Column("goLoading").Stretch().Justify(Align::Center).On(surface::kRounded.Tinted(color::kDim));
  viewer.goLoading = loading;
  loading.Spinner(96).AlignSelf(Align::Center);
  viewer.textLoadingTips = loading.Label("textLoadingTips");
}

}  // namespace

// The names are what a scene is loaded by, so renaming one means changing its callers as well.
void ListToolScenes() {
  engine::World::RegisterScenes({
      {"SwitchPlayerScene", BuildSwitchPlayerScene},
      {"TestScene", BuildTestScene},
      {"TeamChatScene", BuildTeamChatScene},
  });
}

}  // namespace templates
