/*
 * Builds the panel that greets a returning player with the distance and goods earned while away. A
 * decorative scene, the rows of figures and the buttons are added from top to bottom, and the
 * widgets that change are stored in the panel's fields. The panel cannot be dismissed by a tap
 * outside at first; a timer on the root calls TouchToContinue later.
 */
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "ui/offline/ui_offline_income.h"

namespace templates {
namespace {

using namespace kit;

/// Until then a stray tap beside the panel does not dismiss it.
constexpr float kTouchToContinueAfter = 1.5f;

void AddHero(const Box& body) {
  const Box hero = body.Group("Hero").Height(150);
  hero.Picture("Glow", "effects/glow", 340).Ink(color::kSpeed.WithAlpha(0.35f));
  hero.Picture("Earth", "planets/earth_small", 110).Pin(anchor::kCenter, {-180, -26});
  hero.Picture("Ahead", "planets/planet_07_small", 84).Pin(anchor::kCenter, {174, 30});
  // The dots lie on the line between the two planets, which climbs about one in six: x of -112
  // gives y of about -19, and 112 gives 19. The gap from -88 to 88 is for the ship, whose half
  // width of 78 plus a sway of 3 stays clear of the dots.
  for (const float x : {-112.0f, -88.0f, 88.0f, 112.0f}) {
    hero.Picture("Route", "kit/disc", 8).Ink(color::kSpeed).Pin(anchor::kCenter, {x, x / 6});
  }
  Bob(hero.Picture("Ship", "ship/small", 156).node(), {3, 5});
}

void AddEarnings(const Box& body, UIOfflineIncome& panel) {
  const Box rows = body.Column("Rows", kSmallGap);
  const auto distance = rows.StatRow("textDistance", "icons/rocket", "TEXT_AWAY_DISTANCE");
  // Relies on StatRow naming its picture "Icon"; a new name there has to be followed here.
  distance.node().Find("Icon")->graphic()->color = color::kSpeed;
  panel.textDistance = distance;
  panel.textSC = rows.StatRow("textSC", "icons/coin", "SC_NAME");
  const auto science = rows.StatRow("textScience", "icons/science", "TEXT_AWAY_SCIENCE");
  // One row serves as both the text and the panel to hide, so it is renamed after the panel, and
  // hiding it removes label and icon too.
  science.node().name = "panelScience";
  panel.textScience = science;
  panel.panelScience = science;
}

void AddButtons(const Box& body, UIOfflineIncome& panel) {
  const Box buttons = body.Row("Buttons").Pad({0, 10, 0, 0});
  buttons.SecondaryButton("OnBtnCancel", "TEXT_COLLECT").Width(240).OnClick(panel, &UIOfflineIncome::OnBtnCancel);
  // Returns the column and not the button, so switching an offer off frees its width as well. The
  // collect button keeps 240, and the offers that are shown share the rest.
  const auto addOffer = [&](const char* name, const char* button, const char* icon, auto handler) {
    const Box offer = buttons.Column(name).Flex();
    offer.PrimaryButton(button, "TEXT_AWAY_COLLECT_DOUBLE", icon).OnClick(panel, handler);
    return offer;
  };
  panel.panelAD = addOffer("panelAD", "OnBtnWatchAD", "play", &UIOfflineIncome::OnBtnWatchAD);
  panel.panelVIP = addOffer("panelVIP", "OnBtnVIPCollect", "crown", &UIOfflineIncome::OnBtnVIPCollect);
}

void BuildOfflineIncome(Node& root) {
  auto [panel, body] = Dialog<UIOfflineIncome>(root, "TEXT_WELCOME_BACK", {.closeButton = false});
  panel.touchOutsideClose = false;
  AddHero(body);
  body.Paragraph("Note").Key("TEXT_WELCOME_BACK_NOTE");
  AddEarnings(body, panel);
  AddButtons(body, panel);

  // The negative offset puts the hint below the lower edge of the body, out of the way of the
  // buttons.
  const auto hint = body.Label("goTouchToContinue", type::kNote).Key("TEXT_AWAY_TAP_OUTSIDE").DockBottom(40, -70);
  Breathe(hint.Hidden().node());
  panel.goTouchToContinue = hint;
  // A clip without tracks acts as a timer. It does not loop, so TouchToContinue is called once,
  // 1.5 seconds after the state starts.
  root.Add<engine::Animator>()
      .AddState("Wait", engine::Clip(kTouchToContinueAfter).AtEnd([&panel = panel] { panel.TouchToContinue(); }))
      .AsDefault();
}

}  // namespace

void ListOfflineIncome() { engine::RegisterPrefabs({{UIOfflineIncome::kPrefabPath, BuildOfflineIncome}}); }

}  // namespace templates
