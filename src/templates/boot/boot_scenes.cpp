/*
 * Builds the scenes shown while the game starts or changes scenes, and the dialogs that can
 * interrupt the start. Each scene begins with the same TitleScreen, then adds its own component to
 * the returned canvas and hands it the widgets it has to update. ListBootScenes registers
 * everything by name, as the builders themselves are local to this file.
 */
#include "engine/drawing/font_loader.h"
#include "engine/world.h"
#include "framework/small_components.h"
#include "game/game.h"
#include "scene/boot/boot_dialogs.h"
#include "scene/boot/loading_scene.h"
#include "scene/flow/transit_scenes.h"
#include "templates/boot/flying_ship.h"
#include "templates/kit/kit.h"
#include "templates/root.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

/// The game's name over a ship that leaves the Earth. It has no text that needs the tables.
Box TitleScreen(Node& scene) {
  const Box canvas = Canvas(scene);
  Starfield(canvas);
  // Far larger than the others and pushed well below the bottom edge, so that only its upper part
  // shows, as a horizon. The shade then darkens the bottom, where the scenes put their texts and
  // bars.
  canvas.Picture("Earth", "planets/earth", 1500).Pin(anchor::kBottom, {0, -900});
  canvas.Shade(color::kSky, 520, anchor::kBottom);
  canvas.Picture("Moon", "planets/planet_06_small", 170).Pin(anchor::kRight, {-50, 90});

  Bob(*FlyingShip(canvas).Pin(anchor::kCenter, {0, 70}), {0, 10}, 3);

  canvas.Picture("Glow", "effects/glow", 700).Ink(color::kSpeed.WithAlpha(0.16f)).Pin(anchor::kTop, {0, 110});
  canvas.Picture("Logo", "title/logo", 680).Size(680, 220).Pin(anchor::kTop, {0, -100});
  return canvas;
}

// Shared by the boot and the scenes in between, so that the bar keeps its place and look from one
// to the next.
Widget<engine::Image> LoadingBar(const Box& canvas) {
  return canvas.ProgressBar("imgProgress", color::kReward, 18).DockBottom(18, 150, 120);
}

void BuildLoadingScene(Node& scene) {
  // The game's root is built only if there is none yet: entering this scene again while a game
  // exists must not create a second. It comes before the scene's own component, which can then
  // count on the root being there.
  if (!Game::instance) scene.AddChild("Game", BuildRoot);
  const Box canvas = TitleScreen(scene);
  auto& boot = canvas.Add<LoadingScene>();
  canvas.Caption("TEXT_TAGLINE", type::kBody).Ink(color::kSpeed).DockTop(40, 310, 40);
  boot.text = canvas.Label("text", type::kBody).Shadowed().DockBottom(40, 184, 40);
  boot.imgProgress = LoadingBar(canvas);
  boot.goHealthAdvice =
      canvas.Paragraph("goHealthAdvice", type::kSmall).Key("TEXT_HEALTH_ADVICE").DockBottom(60, 70, 60);
  canvas.Label("Version", type::kSmall).DockBottom(30, 28).Add<VersionText>();
  boot.prefabDlgPrivacy = engine::PrefabAt("Dialogs/DlgPrivacy");
  boot.prefabConnectFailed = engine::PrefabAt("Dialogs/ConnectFailed");
  boot.prefabNewVersionFound = engine::PrefabAt("Dialogs/AlertNewVersionFound");
  // While the game starts, so that the first screen is not held up by them.
  auto& fonts = canvas.Add<engine::FontLoader>();
  fonts.framesToWait = 3;
  // Each style is reduced to its size and weight, which are what the loader asks for.
  for (const TextStyle& style : type::kToLoadAhead) fonts.fonts.push_back({style.size, style.bold});
}

// One layout for two scenes that differ only in their component. `Transit` must have the fields
// `textLoading` and `imgProgress`; a type without them fails to compile where ListBootScenes names
// it.
template <class Transit>
void BuildTransitScene(Node& scene) {
  const Box canvas = TitleScreen(scene);
  auto& transit = canvas.Add<Transit>();
  transit.textLoading = canvas.Label("textLoading", type::kBody).Key("TEXT_LOADING_SCENE").DockBottom(40, 184, 40);
  transit.imgProgress = LoadingBar(canvas);
}

void BuildHomeScene(Node& scene) {
  const Box canvas = TitleScreen(scene);
  auto& home = canvas.Add<HomeScene>();
  canvas.PrimaryButton("OnPlayButton", "TEXT_PLAY", "play")
      .DockBottom(kButtonHeight, 130, 200)
      .OnClick(home, &HomeScene::OnPlayButton);
}

// Needs no widgets beyond the title, just the component on its canvas.
void BuildSplashScene(Node& scene) { TitleScreen(scene).Add<Loading_Lumo>(); }

void BuildPrivacy(Node& root) {
  // Without a close button, the two buttons below are the choices on offer: reading the policy or
  // accepting.
  auto [dialog, body] = Dialog<DlgPrivacy>(root, "TEXT_PRIVACY_TITLE", {.closeButton = false});
  body.Emblem("shield", color::kGood);
  body.Paragraph("Notice", type::kBody).Key("TEXT_PRIVACY_NOTICE");
  dialog.btnPrivacy =
      body.MenuButton("btnPrivacy", "document", "TEXT_PRIVACY_POLICY").OnClick(dialog, &DlgPrivacy::OnBtnPrivacy);
  // Both buttons are wired here and also stored, so the dialog can still reach them after it has
  // been built.
  dialog.btnAccept = body.PrimaryButton("btnAccept", "TEXT_ACCEPT").OnClick(dialog, &DlgPrivacy::OnBtnAccept);
}

void BuildConnectFailed(Node& root) {
  // No dialog class of its own and no handler here: whoever opens it has to learn of the retry
  // through the base dialog.
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_CONFIG_FAILED_TITLE", {.closeButton = false});
  dialog.touchOutsideClose = dialog.canUseBackClose = false;  // The boot waits for the retry.
  body.Emblem("cloud", color::kBadge);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_CONFIG_FAILED");
  body.PrimaryButton("ButtonConfirm", "TEXT_RETRY", "refresh");
}

void BuildNewVersionFound(Node& root) {
  auto [dialog, body] = Dialog<AlertNewVersionFound>(root, "TEXT_NEW_VERSION_TITLE", {.closeButton = false});
  body.Emblem("download", color::kSpeed);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_NEW_VERSION");
  body.PrimaryButton("OnBtnUpdate", "TEXT_UPDATE").OnClick(dialog, &AlertNewVersionFound::OnBtnUpdate);
}

}  // namespace

void ListBootScenes() {
  // A scene is found by its string, so a name here must match the one used to load it. The two
  // transit scenes are separate instances of one template.
  engine::World::RegisterScenes({
      {"LoadingScene", BuildLoadingScene},
      {"LoadingPlayScene", BuildTransitScene<LoadingPlayScene>},
      {"ReloadingScene", BuildTransitScene<ReloadingScene>},
      {"HomeScene", BuildHomeScene},
      {"SplashScene", BuildSplashScene},
  });
  engine::RegisterPrefabs({
      {"Dialogs/DlgPrivacy", BuildPrivacy},
      {"Dialogs/ConnectFailed", BuildConnectFailed},
      {"Dialogs/AlertNewVersionFound", BuildNewVersionFound},
  });
}

}  // namespace templates
