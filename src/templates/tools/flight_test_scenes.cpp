/*
 * Builds three scenes for trying out planets, the ship and the background apart from the game. The
 * first two fill a component's fields with the objects it drives and then add rows of buttons that
 * call its methods; the third is only the backdrop and its component. Buttons is the shared
 * helper: it keeps the grid and the component, so each button needs just a name, a text and a
 * method.
 */
#include "tools/test_scenes/flight_test_scenes.h"

#include "data/travel_tables.h"
#include "engine/world.h"
#include "templates/flight/stage.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

// Height of a button row and also of the dropdowns docked at the top, so both change together.
constexpr float kRowHeight = 80;

/// Space, and a canvas over it.
Box Backdrop(Node& scene) {
  // The camera comes first because the background is attached to it.
  flight::AddBackground(AddCamera(scene));
  return Canvas(scene);
}

/// Rows of buttons along the bottom of the screen, which call a scene's handlers.
template <class Scene>
class Buttons {
 public:
  // The caller states the number of rows; it isn't worked out from the Add calls. With four
  // columns, five buttons need 2 rows and ten need 3, so raise the number when a button no longer
  // fits. Each row counts for its height of 80 plus one small gap.
  Buttons(const Box& canvas, Scene& scene, int rows)
      : grid_(canvas.Grid("Buttons", 4, kRowHeight).DockBottom(float(rows) * (kRowHeight + kSmallGap), kGap, kGap)),
        scene_(scene) {}

  // The text is literal and not a translation key. The method is const because it adds a node to
  // the grid and leaves the helper's own fields alone.
  void Add(std::string name, std::string_view text, void (Scene::*handler)()) const {
    grid_.Button(std::move(name), look::kQuiet).OnClick(scene_, handler).Label("Text", type::kSmallBold).Literal(text);
  }

 private:
  Box grid_;
  // A reference, so the helper must not outlive the scene component. The builders keep it as a
  // local and drop it when they return.
  Scene& scene_;
};

void BuildTestPlanets(Node& scene) {
  const Box canvas = Backdrop(scene);
  auto& test = canvas.Add<TestPlanets>();
  // A child of the scene and not of the canvas, so the planets stand in the world, under the
  // interface.
  test.goTransformPlanet = scene.AddChild("goTransformPlanet");
  test.dropDown = canvas.Dropdown("dropDown").DockTop(kRowHeight, kGap, kGap);
  test.textStatus = canvas.Label("textStatus", type::kName).DockBottom(60, 240, kGap);
  test.successColor = color::kGood;
  test.errorColor = color::kBadge;

  // Five buttons in four columns: the fifth, Back, falls on the second row.
  const Buttons buttons(canvas, test, 2);
  buttons.Add("OnBtnEnter", "Enter", &TestPlanets::OnBtnEnter);
  buttons.Add("OnBtnLoop", "Loop", &TestPlanets::OnBtnLoop);
  buttons.Add("OnBtnLeave", "Leave", &TestPlanets::OnBtnLeave);
  buttons.Add("OnBtnAutoPass", "Pass by", &TestPlanets::OnBtnAutoPass);
  buttons.Add("OnBtnBack", "Back", &TestPlanets::OnBtnBack);
}

void BuildTestShipScene(Node& scene) {
  // Before the canvas, so that the ship has mounted the game's engines by the time the scene takes them off.
  GOShip& ship = flight::AddShip(scene);
  const Box canvas = Backdrop(scene);
  auto& test = canvas.Add<TestShipScene>();
  test.ship = ship;
  test.shipLaunch = flight::AddLaunchSite(scene);
  test.prefabPlanet = engine::PrefabAt(SDPlanet::Default_FilePath);

  // Made after the ship, because the number of options comes from its engine list. The ids count
  // from 1: three engines give Engine 1 to Engine 3, so option 0 stands for id 1.
  std::vector<std::string> engines;
  for (size_t id = 1; id <= ship.engines.size(); ++id) engines.push_back("Engine " + std::to_string(id));
  test.dropdown = canvas.Dropdown("dropdown").DockTop(kRowHeight, kGap, kGap);
  test.dropdown->SetOptions(std::move(engines));
  // A tap area bound straight to the ship and not to the test component, unlike the buttons below.
  canvas.BareButton("DebugAniTap", {300, 400}).OnClick(ship, &GOShip::DebugAniTap);

  const Buttons buttons(canvas, test, 3);
  buttons.Add("OnBtnInstallNewEngine", "Install", &TestShipScene::OnBtnInstallNewEngine);
  buttons.Add("OnBtnSUpgradeEngine", "Upgrade", &TestShipScene::OnBtnSUpgradeEngine);
  buttons.Add("OnBtnBUpgradeEngine", "Milestone", &TestShipScene::OnBtnBUpgradeEngine);
  buttons.Add("OnBtnRemoveAllEngine", "Remove", &TestShipScene::OnBtnRemoveAllEngine);
  buttons.Add("OnBtnPrepareLaunch", "Pad", &TestShipScene::OnBtnPrepareLaunch);
  buttons.Add("OnBtnLaunch", "Launch", &TestShipScene::OnBtnLaunch);
  buttons.Add("OnButtonPlanetArriving", "Arrive", &TestShipScene::OnButtonPlanetArriving);
  buttons.Add("OnButtonPlanetLeaving", "Leave", &TestShipScene::OnButtonPlanetLeaving);
  buttons.Add("OnButtonAutoPass", "Pass by", &TestShipScene::OnButtonAutoPass);
  buttons.Add("OnButtonBack", "Back", &TestShipScene::OnButtonBack);
}

void BuildTestBGScene(Node& scene) { Backdrop(scene).Add<TestBGScene>(); }

}  // namespace

void ListFlightTestScenes() {
  engine::World::RegisterScenes(
      {{"TestPlanets", BuildTestPlanets}, {"TestShipScene", BuildTestShipScene}, {"TestBGScene", BuildTestBGScene}});
}

}  // namespace templates
