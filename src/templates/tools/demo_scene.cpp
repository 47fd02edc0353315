/*
 * Builds two scenes for trying out features by hand: one with a button for each kind of dialog or
 * notice, and one that shares a message made of chosen parts. Each puts its component on the
 * canvas first, since the buttons and switches made afterwards are bound to it or stored in its
 * fields.
 */
#include "tools/test_scenes/demo_scene.h"

#include "engine/world.h"
#include "framework/small_components.h"
#include "templates/kit/kit.h"
#include "templates/marketing/marketing.h"
#include "templates/tables.h"
#include "tools/test_scenes/share_demo_scene.h"

namespace templates {
namespace {

using namespace kit;

void BuildDemoScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& demo = canvas.Add<DemoScene>();
  Starfield(canvas);

  // The column has a fixed width but takes its height from its content, so another button makes
  // the menu taller without a new size here.
  const Box menu = canvas.Column("Menu").Width(520).Hug(engine::Layout::Fit::Height);
  menu.Caption("TEXT_DEMO_TITLE", type::kHeadline).Height(140);
  menu.SecondaryButton("OnButtonTips", "TEXT_DEMO_TIPS").OnClick(demo, &DemoScene::OnButtonTips);
  menu.SecondaryButton("OnButtonConfirm", "TEXT_DEMO_CONFIRM").OnClick(demo, &DemoScene::OnButtonConfirm);
  menu.SecondaryButton("OnButtonAlert", "TEXT_DEMO_ALERT").OnClick(demo, &DemoScene::OnButtonAlert);
  menu.SecondaryButton("OnButtonFeedback", "TEXT_FEEDBACK_TITLE").OnClick(demo, &DemoScene::OnButtonFeedback);
  menu.SecondaryButton("OnButtonIndicator", "TEXT_DEMO_INDICATOR").OnClick(demo, &DemoScene::OnButtonIndicator);
  // Opens its dialog by path and so needs no handler in DemoScene, unlike the buttons above.
  menu.PrimaryButton("ButtonLanguage", "TEXT_LANGUAGE", "language").Opens("Dialogs/LanguageSelectDialog");
  canvas.Label("Version", type::kSmall).DockBottom(40, 30).Add<VersionText>();
}

void BuildShareDemoScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& demo = canvas.Add<ShareDemoScene>();
  demo.shareImage = engine::Sprite::Load(marketing::kSharePicture);
  Starfield(canvas);

  const Box menu = canvas.Column("Menu").Width(520).Hug(engine::Layout::Fit::Height);
  menu.Caption("TEXT_SHARE", type::kHeadline).Height(140);
  // Makes one switch row and returns the toggle for the scene's field. The capture by reference is
  // fine because the lambda is used only while this builder runs, when menu still exists.
  const auto addSwitch = [&menu](const char* name, const char* key) {
    const Box row = menu.CardRow();
    row.Caption(key, type::kName).Left().Flex();
    const auto toggle = row.Switch(name);
    // Switched on before the scene gets the toggle, so a first share includes all four parts.
    toggle->SetIsOn(true);
    return toggle;
  };
  demo.tglText = addSwitch("tglText", "TEXT_DEMO_SHARE_TEXT");
  demo.tglLink = addSwitch("tglLink", "TEXT_DEMO_SHARE_LINK");
  demo.tglPicture = addSwitch("tglPicture", "TEXT_DEMO_SHARE_PICTURE");
  demo.tglSubject = addSwitch("tglSubject", "TEXT_DEMO_SHARE_SUBJECT");
  // No click is bound here; the scene gets the button and has to attach its own handler.
  demo.btnShare = menu.PrimaryButton("btnShare", "TEXT_SHARE", "share");
}

}  // namespace

void ListDemoScene() {
  engine::World::RegisterScenes({{"DemoScene", BuildDemoScene}, {"ShareDemoScene", BuildShareDemoScene}});
}

}  // namespace templates
