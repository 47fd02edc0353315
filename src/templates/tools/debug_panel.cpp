/*
 * Builds the tester's panel from cards and, apart from it, three dialogs that some of its buttons
 * open by path. A section function makes a card with Section, which also puts the widget on it,
 * then stores labels, toggles or buttons in the widget's fields and binds clicks to its methods
 * where it has handlers. AddDebugPanel runs the sections in order on one column. ListDebugDialogs
 * registers the dialogs under the same paths that AddTools opens, so the two must change together.
 */
#include "templates/tools/debug_panel.h"

#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "tools/csv_downloader.h"
#include "tools/debug_panel/debug_dialogs.h"
#include "tools/debug_panel/debug_widgets.h"

namespace templates {
namespace {

using namespace kit;

/// A titled card that carries the widget T.
template <class T>
std::pair<T&, Box> Section(const Box& panel, std::string name, std::string titleKey) {
  const Box card = panel.Card(std::move(name)).Gap(kSmallGap);
  card.Caption(std::move(titleKey), type::kName).Left().Ink(color::kSpeed);
  // The pair holds a reference to the widget that now sits on the card's node, so a caller's `auto
  // [widget, card]` writes to the real component and not to a copy.
  return {card.Add<T>(), card};
}

// The sign is shown as literal text, so it needs no entry among the translated strings, unlike the
// captions, which take keys. The fixed width of 120 keeps a pair of step buttons equal whatever
// their signs are.
Widget<engine::Button> StepButton(const Box& row, std::string name, std::string_view sign) {
  const auto button = row.Button(std::move(name), look::kSecondary).Size(120, kFingerSize);
  button.Label("Sign", type::kName).Literal(sign);
  return button;
}

// The caption flexes and takes the spare width, which pushes the switch to the far end of the row.
// The toggle is returned so that the caller can bind a handler and keep it in its widget.
Widget<engine::Toggle> SwitchRow(const Box& card, std::string key) {
  const Box row = card.Row().MinHeight(kFingerSize);
  row.Caption(std::move(key), type::kBody).Left().Flex();
  return row.Switch("toggle");
}

// Two rows of the same shape, one for each currency: the amount, a spacer that pushes the buttons
// aside, then a divide and a multiply button. The signs are only labels; the factor applied is up
// to the handlers, so a change to one calls for a change to the other.
void AddCurrency(const Box& panel) {
  auto [widget, card] = Section<DebugCurrency>(panel, "DebugCurrency", "TEXT_DEBUG_CURRENCY");
  const Box coins = card.Row();
  widget.textCurSC = coins.Amount("textCurSC", "icons/coin");
  coins.Spacer();
  StepButton(coins, "OnBtnSubSC", "÷10").OnClick(widget, &DebugCurrency::OnBtnSubSC);
  StepButton(coins, "OnBtnAddSC", "×10").OnClick(widget, &DebugCurrency::OnBtnAddSC);
  const Box gems = card.Row();
  widget.textCurHC = gems.Amount("textCurHC", "icons/gem");
  gems.Spacer();
  StepButton(gems, "OnBtnSubHC", "÷10").OnClick(widget, &DebugCurrency::OnBtnSubHC);
  StepButton(gems, "OnBtnAddHC", "×10").OnClick(widget, &DebugCurrency::OnBtnAddHC);
  widget.textConsumeHC = card.StatRow("textConsumeHC", {}, "TEXT_DEBUG_GEMS_SPENT");
}

// The current scale is a plain label that flexes and so keeps both buttons at the end of the row.
// The real time sits below in a row of its own, with a caption.
void AddTimeScale(const Box& panel) {
  auto [widget, card] = Section<DebugTimeScale>(panel, "DebugTimeScale", "TEXT_DEBUG_TIME");
  const Box row = card.Row();
  widget.textCurScale = row.Label("textCurScale", type::kFigure).Left().Flex();
  StepButton(row, "OnBtnSubTimeScale", "÷2").OnClick(widget, &DebugTimeScale::OnBtnSubTimeScale);
  StepButton(row, "OnBtnAddTimeScale", "×2").OnClick(widget, &DebugTimeScale::OnBtnAddTimeScale);
  widget.textRealTime = card.StatRow("textRealTime", {}, "TEXT_DEBUG_PLAY_TIME");
}

// Carries two widgets on one card. DebugPlanet sits on the card itself, while DebugAlien gets a
// nested column with its own node, so each has its own toggle and handler.
void AddPlanetsAndAliens(const Box& panel) {
  auto [planet, card] = Section<DebugPlanet>(panel, "DebugPlanet", "TEXT_DEBUG_PLANETS");
  planet.toggle = SwitchRow(card, "TEXT_DEBUG_SKIP_EXPLORE").OnChange(planet, &DebugPlanet::OnEventToggleChanged);
  const Box jump = card.Row();
  // The dropdown gets no options here; it is handed over empty, for the widget to fill. The jump
  // button beside it calls the planet widget and passes no index, so the choice has to be read
  // from this field.
  planet.dropdown = jump.Dropdown("dropdown").Flex();
  ToolButton(jump, "OnEventButtonClicked", "TEXT_DEBUG_JUMP").OnClick(planet, &DebugPlanet::OnEventButtonClicked);

  const Box aliens = card.Column("DebugAlien");
  auto& alien = aliens.Add<DebugAlien>();
  alien.toggle = SwitchRow(aliens, "TEXT_DEBUG_ALL_ALIENS").OnChange(alien, &DebugAlien::OnEventToggleChanged);
}

// Unlike the other sections, this one binds no clicks. The widget receives the buttons themselves
// and has to attach its own handlers to them.
void AddRegion(const Box& panel) {
  auto [widget, card] = Section<DebugRegion>(panel, "DebugRegion", "TEXT_DEBUG_REGION");
  const Box row = card.Row();
  widget.btnGLB = StepButton(row, "btnGLB", "GLB");
  widget.btnCML = StepButton(row, "btnCML", "CML");
}

void AddMusic(const Box& panel) {
  auto [widget, card] = Section<DebugBGMusic>(panel, "DebugBGMusic", "TEXT_MUSIC");
  // The clips are loaded while the panel is built, hidden or not. Their order in the list is the
  // order in which the widget holds them.
  widget.BGMusics = {engine::AudioClip::Load("music_flight"), engine::AudioClip::Load("music_calm")};
  const Box row = card.Row();
  widget.textCurPlay = row.Label("textCurPlay").Left().Flex();
  StepButton(row, "OnBtnLast", "<").OnClick(widget, &DebugBGMusic::OnBtnLast);
  StepButton(row, "OnBtnNext", ">").OnClick(widget, &DebugBGMusic::OnBtnNext);
}

// The three buttons fill one line of a three-column grid. A fourth would start a second line, so
// raise the column count if they should stay together.
void AddPlayerData(const Box& panel) {
  auto [widget, card] = Section<DebugPlayerData>(panel, "DebugPlayerData", "TEXT_DEBUG_SAVED_GAME");
  const Box row = card.Grid("Buttons", 3);
  ToolButton(row, "OnBtnSave", "TEXT_DEBUG_SAVE").OnClick(widget, &DebugPlayerData::OnBtnSave);
  ToolButton(row, "OnBtnChangePlayer", "TEXT_DEBUG_SLOTS").OnClick(widget, &DebugPlayerData::OnBtnChangePlayer);
  ToolButton(row, "OnBtnClear", "TEXT_DEBUG_CLEAR", look::kDanger).OnClick(widget, &DebugPlayerData::OnBtnClear);
}

// OnBtnClear here belongs to DebugOperateLog. The button in the saved game section has the same
// name and caption but is bound to another widget, so the two clear different things.
void AddJournal(const Box& panel) {
  auto [widget, card] = Section<DebugOperateLog>(panel, "DebugOperateLog", "TEXT_DEBUG_JOURNAL");
  const Box row = card.Grid("Buttons", 2);
  ToolButton(row, "OnBtnUpload", "TEXT_DEBUG_UPLOAD").OnClick(widget, &DebugOperateLog::OnBtnUpload);
  ToolButton(row, "OnBtnClear", "TEXT_DEBUG_CLEAR", look::kDanger).OnClick(widget, &DebugOperateLog::OnBtnClear);
}

// Mixes two kinds of button. Those bound to DebugPanel run one of its methods, while the three
// with Opens name a dialog by path and need no code in the widget.
void AddTools(const Box& panel) {
  auto [widget, card] = Section<DebugPanel>(panel, "DebugPanel", "TEXT_DEBUG_TOOLS");
  // These two dialogs are opened through the widget's own handlers, so it needs their prefabs in
  // its fields. Both are looked up by path as the panel is built.
  widget.prefabStatistic = engine::PrefabAt("Dialogs/DlgStatistic");
  widget.prefabReturnEarth = engine::PrefabAt("Dialogs/DlgReturnEarth");
  widget.textFPS = card.Label("textFPS", type::kNote).Left();
  const Box grid = card.Grid("Buttons", 2);
  ToolButton(grid, "OnBtnStatistic", "TEXT_STATISTICS").OnClick(widget, &DebugPanel::OnBtnStatistic);
  ToolButton(grid, "OnBtnReturnEarth", "TEXT_DEBUG_RETURN").OnClick(widget, &DebugPanel::OnBtnReturnEarth);
  ToolButton(grid, "Modifiers", "TEXT_DEBUG_MODIFIERS").Opens("Dialogs/DebugModifier");
  ToolButton(grid, "Tables", "TEXT_DEBUG_TABLES").Opens("Dialogs/DebugUpdateCSV");
  ToolButton(grid, "Scenes", "TEXT_DEBUG_SCENES").Opens("Dialogs/DlgDebug");
  ToolButton(grid, "OnBtnShareDemoScene", "TEXT_DEBUG_SHARE").OnClick(widget, &DebugPanel::OnBtnShareDemoScene);
  ToolButton(grid, "OnBtnResetBeginnerPack", "TEXT_DEBUG_RESET_PACK")
      .OnClick(widget, &DebugPanel::OnBtnResetBeginnerPack);
  ToolButton(grid, "OnBtnOnlyDump", "TEXT_DEBUG_TIME_DUMP").OnClick(widget, &DebugPanel::OnBtnOnlyDump);
  ToolButton(grid, "OnBtnDumpSet", "TEXT_DEBUG_TIME_SAVE").OnClick(widget, &DebugPanel::OnBtnDumpSet);
  ToolButton(grid, "OnBtnOnlySet", "TEXT_DEBUG_TIME_WRITE").OnClick(widget, &DebugPanel::OnBtnOnlySet);
}

// The three tabs share one text. Each handler is expected to work on the same paragraph, which
// sits in a list so that a long text can scroll within the fixed height of 1100.
void BuildModifiers(Node& root) {
  auto [dialog, body] = Dialog<DebugModifier>(root, "TEXT_DEBUG_MODIFIERS", {.width = kWideDialog, .height = 1100});
  const Box tabs = body.Grid("Tabs", 3);
  ToolButton(tabs, "OnBtnShipAndEngine", "TEXT_DEBUG_SHIP").OnClick(dialog, &DebugModifier::OnBtnShipAndEngine);
  ToolButton(tabs, "OnBtnBuilding", "TEXT_DEBUG_BUILDINGS").OnClick(dialog, &DebugModifier::OnBtnBuilding);
  ToolButton(tabs, "OnBtnResearch", "TEXT_DEBUG_RESEARCH").OnClick(dialog, &DebugModifier::OnBtnResearch);
  const auto list = body.List("List");
  dialog.transContent = list.Content();
  dialog.text = list.Paragraph("text", type::kSmall).Left();
}

// The downloader goes on the dialog's root node, next to the dialog component, and is handed to it
// by reference. The body has no button to start the work, only an emblem and a line for the
// progress.
void BuildUpdateTables(Node& root) {
  auto [dialog, body] = Dialog<DebugUpdateCSV>(root, "TEXT_DEBUG_TABLES");
  dialog.downloader = root.Add<CSVDownloader>();
  body.Emblem("cloud", color::kSpeed);
  dialog.textProgress = body.Paragraph("textProgress", type::kBody);
}

void BuildSceneMenu(Node& root) {
  auto [dialog, body] = Dialog<DlgDebug>(root, "TEXT_DEBUG_SCENES");
  body.MenuButton("OnBtnDebugShipScene", "speed", "TEXT_DEBUG_SHIP").OnClick(dialog, &DlgDebug::OnBtnDebugShipScene);
  body.MenuButton("OnBtnDebugPlanetScene", "planet", "TEXT_DEBUG_PLANETS")
      .OnClick(dialog, &DlgDebug::OnBtnDebugPlanetScene);
  body.MenuButton("OnBtnShowInterstitialAD", "megaphone", "TEXT_DEBUG_ADVERT")
      .OnClick(dialog, &DlgDebug::OnBtnShowInterstitialAD);
}

}  // namespace

// Starts hidden and returns the column, so the caller decides when to show it.
Box AddDebugPanel(const Builder& parent) {
  const Box panel = parent.Column("goDebugPanel", kSmallGap).Hidden();
  // The order of this list is the order of the cards from top to bottom. The loop deduces one
  // function pointer type from it, so a new section must have the same signature, void(const
  // Box&), and a name that isn't overloaded.
  for (const auto add :
       {AddCurrency, AddTimeScale, AddPlanetsAndAliens, AddTools, AddPlayerData, AddRegion, AddMusic, AddJournal}) {
    add(panel);
  }
  return panel;
}

void ListDebugDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DebugModifier", BuildModifiers},
      {"Dialogs/DebugUpdateCSV", BuildUpdateTables},
      {"Dialogs/DlgDebug", BuildSceneMenu},
  });
}

}  // namespace templates
