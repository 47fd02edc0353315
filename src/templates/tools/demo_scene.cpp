#include "tools/test_scenes/demo_scene.h"

#include "engine/world.h"
#include "framework/small_components.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

void BuildDemoScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& demo = canvas.Add<DemoScene>();
  Starfield(canvas);

  const Box menu = canvas.Column("Menu").Width(520).Hug(engine::Layout::Fit::Height);
  menu.Caption("TEXT_DEMO_TITLE", type::kHeadline).Height(140);
  menu.SecondaryButton("OnButtonTips", "TEXT_DEMO_TIPS").OnClick(demo, &DemoScene::OnButtonTips);
  menu.SecondaryButton("OnButtonConfirm", "TEXT_DEMO_CONFIRM").OnClick(demo, &DemoScene::OnButtonConfirm);
  menu.SecondaryButton("OnButtonAlert", "TEXT_DEMO_ALERT").OnClick(demo, &DemoScene::OnButtonAlert);
  menu.SecondaryButton("OnButtonIndicator", "TEXT_DEMO_INDICATOR").OnClick(demo, &DemoScene::OnButtonIndicator);
  menu.PrimaryButton("ButtonLanguage", "TEXT_LANGUAGE", "language").Opens("Dialogs/LanguageSelectDialog");
  canvas.Label("Version", type::kSmall).DockBottom(40, 30).Add<VersionText>();
}

}  // namespace

void ListDemoScene() { engine::World::RegisterScenes({{"DemoScene", BuildDemoScene}}); }

}  // namespace templates
