/*
 * Registers the play scene and assembles it from the parts that other templates build.
 * BuildPlayScene puts the controllers on one root node, then adds the flight, the space objects,
 * the tap effect and the canvas, and stores the returned references in PlayScene. AddInterface
 * does the same for PlaySceneUIController with the parts of the main screen.
 */
#include "scene/play/play_scene.h"

#include "engine/world.h"
#include "framework/l10n.h"
#include "online/account/account_prompt_controller.h"
#include "online/illegal_words_filter.h"
#include "online/server_time_sync_controller.h"
#include "scene/flight/go_ship.h"
#include "scene/play/go_tap_effect.h"
#include "scene/play/play_scene_ui_controller.h"
#include "scene/tutorial/dlg_tutorial.h"
#include "templates/clan/clan_canvas.h"
#include "templates/exploration/planet_visit.h"
#include "templates/flight/flight.h"
#include "templates/kit/kit.h"
#include "templates/marketing/marketing.h"
#include "templates/play/main_screen.h"
#include "templates/play/sky_objects.h"
#include "templates/tables.h"
#include "ui/hud/system_navigation.h"
#include "ui/hud/ui_ship_progress.h"
#include "ui/planet/ui_planet_info.h"

namespace templates {
namespace {

using namespace kit;

/// Invites a tap while the ship waits on the pad.
class LaunchPrompt final : public engine::Component {
 public:
  // Asks both conditions anew at every update. It switches the child sign and not its own node, so
  // hiding the sign leaves the node that carries this component active.
  void Update() override { sign->SetActive(PlayScene::CanLaunch() && DlgTutorial::Step == TutStep::TUT_FINISH); }

  engine::Ref<Node> sign;
};

// The outer group is stretched and carries the component, while the inner row is what shows. The
// row starts hidden, so nothing flashes up before the first update has checked the conditions.
void AddLaunchPrompt(const Box& canvas) {
  const Box prompt = canvas.Group("LaunchPrompt").Stretch();
  const Box sign = prompt.Row("sign", 14).Pad(Insets::Axes(36, 0)).Height(76).Hug(engine::Layout::Fit::Width);
  // Without this the pill would catch the very tap it asks for.
  sign.On(surface::kPill).Pin(anchor::kCenter, {0, 330}).Hidden()->graphic()->raycastTarget = false;
  sign.Picture("Hand", "tutorial/hand", 52);
  sign.Caption("TEXT_TAP_TO_LAUNCH", type::kFigure);
  Pulse(*sign, 1.06f);
  prompt.Add<LaunchPrompt>().sign = sign;
}

// The controller sits on the main screen's root, the node whose animator slides the screen. The
// planet panel, the prompt and the clan canvas are added to the canvas after it.
PlaySceneUIController& AddInterface(const Box& canvas) {
  const MainScreen main = AddMainScreen(canvas);
  auto& controller = main.root.Add<PlaySceneUIController>();
  controller.sysNav = main.sysNav;
  controller.shipProgress = main.shipProgress;
  controller.goTextNoMorePlanet = main.goTextNoMorePlanet;
  controller.planetInfo = AddPlanetVisit(canvas);
  AddLaunchPrompt(canvas);
  AddClanCanvas(canvas, *main.root);
  return controller;
}

/// From back to front: what flies, the main screen, and then the dialogs, which go onto the same canvas.
void BuildPlayScene(Node& scene) {
  Node& root = scene.AddChild("PlayScene");
  root.Add<IllegalWordsFilter>();
  root.Add<ServerTimeSyncController>().prefabDlgDeviceTime = engine::PrefabAt("Dialogs/DlgDeviceTime");
  root.Add<AccountPromptController>().prefabAccountSetting = engine::PrefabAt("Dialogs/DlgAccountSetting");
  marketing::AddRatePrompts(root);
  auto& play = root.Add<PlayScene>();
  play.prefabChangeDisplayName = engine::PrefabAt("Dialogs/ChangeDisplayNameDialog");
  play.prefabReturningEarth = engine::PrefabAt("Dialogs/DlgReturningEarth");
  play.prefabDataVerSelect = engine::PrefabAt("Dialogs/DlgDataVersionSelect");

  // The flight comes first because PlayScene needs both its ship and its launch part.
  const FlightParts flight = AddFlight(scene);
  play.ship = flight.ship;
  play.shipLaunch = flight.shipLaunch;
  AddSpaceObjects(scene);
  play.tapEffect = AddTapEffect(scene);
  play.uiController = AddInterface(Canvas(scene));
}

}  // namespace

void ListPlayScene() { engine::World::RegisterScenes({{"PlayScene", BuildPlayScene}}); }

}  // namespace templates
