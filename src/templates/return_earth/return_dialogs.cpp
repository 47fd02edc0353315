/*
 * Builds the dialogs about returning to Earth and the cell that leads to them. ReturnPanel makes
 * the shared body of three dialogs, with a hero picture, a lead text and a table of gains, and
 * each builder then adds its own ending. The dialog component receives references to the texts,
 * which are created without content. The registration at the end ties these builders, and the two
 * full-screen animations, to the paths by which they refer to each other.
 */
#include "ui/return_earth/return_dialogs.h"

#include <tuple>
#include <utility>

#include "templates/kit/kit.h"
#include "templates/return_earth/homeward_scenes.h"
#include "templates/tables.h"
#include "ui/return_earth/return_earth_cell.h"

namespace templates {
namespace {

using namespace kit;

// Used for the column titles and for the figures, so that they line up.
constexpr float kFigureWidth = 190;

void BuildReturnCell(Node& root) {
  auto& cell = root.Add<UIReturnEarthCell>();
  // One prefab for each answer the cell can give: Earth not found yet, return possible, or too
  // early. The three paths must match those registered below.
  cell.prefabNotFoundYet = engine::PrefabAt("Dialogs/DlgReturnEarthNotFound");
  cell.prefabCanReturn = engine::PrefabAt("Dialogs/DlgReturnEarth");
  cell.prefabCannotReturnYet = engine::PrefabAt("Dialogs/DlgReturnEarthTooEarly");

  const auto card = Box(root).Height(136).BareButton("OnBtnReturnEarth", {}).Stretch();
  card.AsRow(16).On(surface::kLitCard).Pad({14, 14, 26, 14}).OnClick(cell, &UIReturnEarthCell::OnBtnReturnEarth);
  card.Portrait("Earth", "planets/earth_small", 108)->node().SetScale(1.25f);
  const Box lines = card.Column("Lines", 4).Flex();
  lines.Caption("PRESTIGE_TITLE", type::kName).Ink(color::kReward).Left();
  lines.Paragraph("Desc", type::kSmall).Key("PRESTIGE_CELL_DESC").Left();
  card.Glyph("next", 36, color::kReward);
}

/// Earth with the ship beside it, under turning rays when there is something to be glad of.
Box AddEarthHero(const Box& body, bool radiant) {
  // The height is fixed at 230, while the rays and Earth are larger and reach beyond it.
  const Box hero = body.Group("Hero").Height(230);
  if (radiant) Spin(hero.Picture("Rays", "effects/rays", 380).Ink(color::kReward.WithAlpha(0.5f)).node(), -20);
  hero.Picture("Earth", "planets/earth", 290);
  Bob(hero.Picture("Ship", "ship/small", 100).Pin(anchor::kCenter, {-140, -66}).node(), {5, 5});
  return hero;
}

/// A line of the table of gains. Gives its two figures: the colonists and the speed bonus.
std::pair<Widget<engine::Text>, Widget<engine::Text>> AddGainLine(const Box& table, Surface back, std::string key,
                                                                  std::string humansName, std::string bonusName) {
  const Box line = table.Row("Line", 8).On(back).Pad(Insets::Axes(22, 0)).Height(76);
  line.Caption(std::move(key)).Left().Flex();
  // One helper for both figures, so they get the same width and style. Colour tags are enabled for
  // the texts put in later.
  const auto figure = [&](std::string name) {
    return line.Label(std::move(name), type::kName).ColorTags().Right().Width(kFigureWidth);
  };
  // The braces guarantee evaluation from left to right, so the colonists' figure is added to the
  // row before the bonus. With a plain function call such as make_pair the order would be open.
  return {figure(std::move(humansName)), figure(std::move(bonusName))};
}

// Reads canReturnEarth to choose a surface, so the flag must be set before this is called.
void AddGainsTable(const Box& body, DlgReturnEarth& dialog) {
  const Box table = body.Column("Gains", 8);
  // Has the same side padding and gap as the lines below and is packed to the right, which puts
  // each title over its figures.
  const Box head = table.Row("Head", 8).Pad(Insets::Axes(22, 0)).Justify(Align::End);
  for (const auto& [icon, key] : {std::pair{"people", "PRESTIGE_COLONISTS"}, {"speed", "PRESTIGE_SPEED_BONUS"}}) {
    const Box title = head.Row("Title", 6).Justify(Align::End).Width(kFigureWidth);
    title.Glyph(icon, 28, color::kSpeed);
    title.Caption(key, type::kSmall).Ink(color::kSpeed);
  }
  // The line for this return is highlighted only when the return can be made now.
  const Surface thisReturn = dialog.canReturnEarth ? surface::kLitCard : surface::kWell;
  // The pair is unpacked in the order colonists, then bonus. The fields in each std::tie must keep
  // that order, or the two figures change places.
  std::tie(dialog.textHavePrestigeHuman, dialog.textHaveMultiplier) =
      AddGainLine(table, surface::kWell, "PRESTIGE_SO_FAR", "textHavePrestigeHuman", "textHaveMultiplier");
  std::tie(dialog.textCurPrestigeHuman, dialog.textCurMultiplier) =
      AddGainLine(table, thisReturn, "PRESTIGE_THIS_RETURN", "textCurPrestigeHuman", "textCurMultiplier");
  std::tie(dialog.textNextPrestigeHuman, dialog.textNextMultiplier) =
      AddGainLine(table, surface::kWell, "PRESTIGE_NEXT_PLANET", "textNextPrestigeHuman", "textNextMultiplier");
}

DialogParts<DlgReturnEarth> ReturnPanel(Node& root, bool canReturn, std::string leadKey) {
  const auto parts = Dialog<DlgReturnEarth>(root, "PRESTIGE_TITLE", {.width = kWideDialog});
  // Set before AddGainsTable, which depends on it.
  parts.dialog.canReturnEarth = canReturn;
  AddEarthHero(parts.body, canReturn);
  parts.dialog.textTargetPlanet = parts.body.Paragraph("textTargetPlanet", type::kBody).Key(std::move(leadKey));
  AddGainsTable(parts.body, parts.dialog);
  return parts;
}

// Both cards in a row flex, so they share the width equally.
void AddTerms(const Box& row, std::string_view icon, Color ink, std::string titleKey, std::string listKey) {
  const Box card = row.Card("Terms").Gap(4).Flex();
  const Box title = card.Row("Title", 8).Justify(Align::Center);
  title.Glyph(icon, 26, ink);
  title.Caption(std::move(titleKey), type::kSmallBold).Ink(ink);
  card.Paragraph("List", type::kSmall).Key(std::move(listKey));
}

void BuildCanReturn(Node& root) {
  auto [dialog, body] = ReturnPanel(root, true, "PRESTIGE_EARTH_WAITS");
  // Set in this variant alone, the one with a button that goes on to the connection.
  dialog.prefabConnectEarth = engine::PrefabAt("Dialogs/DlgConnectEarth");
  // Stretching gives both cards the height of the taller one, whatever the length of their lists.
  const Box terms = body.Row("Terms", kSmallGap).AlignItems(Align::Stretch);
  AddTerms(terms, "check", color::kGood, "PRESTIGE_KEEP", "PRESTIGE_KEEP_LIST");
  AddTerms(terms, "refresh", color::kReward, "PRESTIGE_RESET", "PRESTIGE_RESET_LIST");
  body.PrimaryButton("OnBtnReturnEarth", "PRESTIGE_TITLE", "earth").OnClick(dialog, &DlgReturnEarth::OnBtnReturnEarth);
}

void BuildTooEarly(Node& root) {
  auto [dialog, body] = ReturnPanel(root, false, "PRESTIGE_EARTH_WAITS");
  const Box condition = body.CardRow("Condition").Pad(20).Justify(Align::Center);
  condition.Glyph("lock", 36, color::kReward);
  // This text exists only in the too-early variant; the other two leave the field as it was.
  dialog.textPrestigeCondition = condition.Paragraph("textPrestigeCondition").Ink(color::kReward);
  body.SecondaryButton("ButtonCancel", "PRESTIGE_KEEP_FLYING");
}

// The shortest variant: it differs from the too-early one in its lead text and has no condition
// row.
void BuildNotFoundYet(Node& root) {
  ReturnPanel(root, false, "PRESTIGE_NOT_FOUND").body.SecondaryButton("ButtonCancel", "PRESTIGE_KEEP_FLYING");
}

void BuildHumanTransfered(Node& root) {
  // Has no close button, so the confirm button is the way on that it offers.
  auto [dialog, body] = Dialog<DlgHumanTransfered>(root, "PRESTIGE_ARRIVED_TITLE", {.closeButton = false});
  const Box hero = AddEarthHero(body, true);
  // The clip holds nothing but a sound at time 0. As the default state it plays the fanfare when
  // the dialog appears.
  hero.Add<engine::Animator>().AddState("Cheer", engine::Clip().Event(0, SoundCue("fanfare"))).AsDefault();
  body.Paragraph("textDesc").Key("PRESTIGE_ARRIVED_DESC");
  const Box figures = body.Column("Figures", kSmallGap);
  dialog.textHavePrestigeHuman =
      figures.StatRow("textHavePrestigeHuman", "icons/people", "PRESTIGE_COLONISTS").Ink(color::kReward);
  dialog.textHaveMultiplier =
      figures.StatRow("textHaveMultiplier", "icons/speed", "PRESTIGE_SPEED_BONUS").Ink(color::kSpeed);
  body.PrimaryButton("ButtonConfirm", "PRESTIGE_NEW_VOYAGE", "rocket");
}

}  // namespace

// These keys are what the PrefabAt calls name. The cell opens one of the three return dialogs, and
// DlgReturnEarth leads on to DlgConnectEarth. DlgReturningEarth is referred to by the play scene
// and in turn refers to DlgHumanTransfered.
void ListReturnToEarth() {
  engine::RegisterPrefabs({
      {"Cells/UIReturnEarthCell", BuildReturnCell},
      {"Dialogs/DlgReturnEarth", BuildCanReturn},
      {"Dialogs/DlgReturnEarthTooEarly", BuildTooEarly},
      {"Dialogs/DlgReturnEarthNotFound", BuildNotFoundYet},
      {"Dialogs/DlgConnectEarth", BuildConnectEarth},
      {"Dialogs/DlgReturningEarth", BuildReturningEarth},
      {"Dialogs/DlgHumanTransfered", BuildHumanTransfered},
  });
}

}  // namespace templates
