/*
 * Builds the common popups, from plain messages and tips to the loading indicator and the language
 * list, and registers each builder by name. AddDialogService gives the UI service six of them by
 * the same names, so a name has to change in both lists. The exit and language dialogs are
 * registered but not handed to the service here.
 */
#include "templates/dialogs/stock_dialogs.h"

#include "framework/language_select_dialog.h"
#include "framework/ui.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

// Returns the body, so that a caller can add its buttons below the text. The default dialog has a
// close button; the alert and the confirm dialog go without it and offer their own buttons.
Box MessagePanel(Node& root, bool closeButton) {
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_NOTICE", {.closeButton = closeButton});
  // The minimum keeps the panel from collapsing around a short or empty message.
  body.Paragraph("TextContent", type::kBody).MinHeight(110);
  return body;
}

void BuildDefaultDialog(Node& root) { MessagePanel(root, true); }

void BuildAlert(Node& root) { MessagePanel(root, false).PrimaryButton("ButtonConfirm", "TEXT_OK"); }

void BuildConfirm(Node& root) { ConfirmAndCancel(MessagePanel(root, false), "TEXT_OK"); }

// Does not use MessagePanel, because its title and text are fixed and a picture comes first.
void BuildExitConfirm(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_EXIT_TITLE", {.closeButton = false});
  const Box hero = body.Group("Hero").Height(190);
  hero.Picture("Planet", "planets/earth_small", 190).Pin(anchor::kCenter, {-70, -10});
  // Only the ship bobs. The centres are 140 apart and the half widths add up to 170, so ship and
  // planet overlap by 30.
  Bob(hero.Picture("Ship", "ship/small", 150).Pin(anchor::kCenter, {70, 20}).node(), {4, 4});
  body.Paragraph("textDesc", type::kBody).Key("TEXT_EXIT_CONFIRM");
  ConfirmAndCancel(body, "TEXT_EXIT");
}

void BuildTips(Node& root) {
  root.Add<Tarnwell::Tips>().autoCloseTime = 1.6f;
  TipFrame(root).Paragraph("TextContent", type::kBody);
}

/// Low on the screen, below the dialog whose link it speaks of, which stays readable and usable.
void BuildLinkTips(Node& root) {
  constexpr float kAboveTheBottom = 230;
  auto& tips = root.Add<Tarnwell::Tips>();
  tips.autoCloseTime = 1.6f;
  // Every touch beside its panel reaches the dialog whose link it speaks of, so that its other links still work.
  tips.blocksTouches = false;
  root.Add<Tarnwell::ClearOfTheDialogBeneath>().clearance = 24;
  const Box content = TipFrame(root);
  // Pinned to the bottom edge, unlike the plain tip, which stays where TipFrame puts it.
  content.Pin(anchor::kBottom, {0, kAboveTheBottom});
  content.Paragraph("TextContent", type::kBody);
}

void BuildIndicator(Node& root) {
  auto [indicator, screen] = Overlay<Tarnwell::Indicator>(root, color::kDim.WithAlpha(0.45f));
  screen.Panel("Panel", surface::kPanel).Size(170, 170).Spinner(96);
}

void BuildLanguageCell(Node& root) {
  auto& cell = root.Add<SelectLanguageCell>();
  const auto button = Box(root).AsColumn().CardButton("OnBtnClick").OnClick(cell, &SelectLanguageCell::OnBtnClick);
  cell.textDisplay = button.Label("textDisplay", type::kName).Left().Flex();
  // The check mark is not hidden here, so the cell's own code has to settle for each language
  // whether it shows.
  cell.imgSelectedIcon = button.Picture("imgSelectedIcon", "icons/check", 40).Ink(color::kGood);
}

void BuildLanguageDialog(Node& root) {
  auto [dialog, body] = Dialog<LanguageSelectDialog>(root, "TEXT_LANGUAGE");
  // The cell is passed as a function, so it has no entry among the registered names.
  dialog.prefabCell = BuildLanguageCell;
  dialog.transContent = body.List("transContent").Content();
}

}  // namespace

void AddDialogService(Node& root) {
  auto& service = root.Add<Tarnwell::UI>();
  service.prefabDialog = engine::PrefabAt("Dialogs/Dialog");
  service.prefabAlert = engine::PrefabAt("Dialogs/Alert");
  service.prefabConfirm = engine::PrefabAt("Dialogs/Confirm");
  service.prefabTips = engine::PrefabAt("Dialogs/Tips");
  service.prefabLinkTips = engine::PrefabAt("Dialogs/LinkTips");
  service.prefabIndicator = engine::PrefabAt("Dialogs/Indicator");
}

void ListStockDialogs() {
  // The exit dialog goes by a different prefix from the rest, so a lookup has to spell it out in
  // full.
  engine::RegisterPrefabs({
      {"Dialogs/Dialog", BuildDefaultDialog},
      {"Dialogs/Alert", BuildAlert},
      {"Dialogs/Confirm", BuildConfirm},
      {"Prefabs/Dialog/DlgExitConfirm", BuildExitConfirm},
      {"Dialogs/Tips", BuildTips},
      {"Dialogs/LinkTips", BuildLinkTips},
      {"Dialogs/Indicator", BuildIndicator},
      {"Dialogs/LanguageSelectDialog", BuildLanguageDialog},
  });
}

}  // namespace templates
