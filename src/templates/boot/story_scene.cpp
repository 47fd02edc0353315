#include "engine/world.h"
#include "scene/flow/guide_story_scene.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

void BuildStoryScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& root = canvas.Add<GuideStoryScene>();
  Starfield(canvas);

  const Box pages = canvas.Group("Story").Stretch();
  pages.Picture("Earth", "planets/earth", 760);
  auto& story = pages.Add<UIGuidStory>();
  pages.Add<engine::Animator>()
      .AddState("Story", engine::Clip(5).AtEnd([&story] { story.OnEventAniFinish(); }))
      .AsDefault();

  canvas.Button("OnBtnSkip", look::kQuiet, "TEXT_SKIP")
      .Size(190, kFingerSize)
      .Pin(anchor::kTopRight, {-24, -24})
      .OnClick(root, &GuideStoryScene::OnBtnSkip);
}

}  // namespace

void ListStoryScene() { engine::World::RegisterScenes({{"GuideStoryScene", BuildStoryScene}}); }

}  // namespace templates
