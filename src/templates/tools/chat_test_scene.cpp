/*
 * Builds a scene that tries out the chat view without a real conversation: a script component
 * holds the view's controller, and three buttons along the bottom call the script's handlers. The
 * scene is registered as TestChatScene.
 */
#include "clan/chat/ui_chat_controller.h"
#include "engine/world.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "tools/test_scenes/test_script.h"

namespace templates {
namespace {

using namespace kit;

void BuildChatTestScene(Node& scene) {
  // Used twice: as the chat's bottom inset and as the height of the docked row. Keeping both equal
  // stops the buttons from covering the newest messages.
  constexpr float kButtonRowHeight = 128;
  const Box canvas = Canvas(scene);
  auto& script = canvas.Add<TestScript>();
  Starfield(canvas);
  script.Controller = clan::AddChatView(canvas.Group("Chat").Stretch({0, kButtonRowHeight, 0, 0}));

  const Box buttons = canvas.Row("Buttons", kSmallGap).Pad(Insets::Axes(20, 0)).DockTop(kButtonRowHeight);
  buttons.SecondaryButton("OnOtherMessage", "TEXT_TEST_CHAT_OTHER").Flex().OnClick(script, &TestScript::OnOtherMessage);
  buttons.SecondaryButton("OnMyMessage", "TEXT_TEST_CHAT_MINE").Flex().OnClick(script, &TestScript::OnMyMessage);
  buttons.SecondaryButton("OnGroupMessage", "TEXT_TEST_CHAT_EVENT").Flex().OnClick(script, &TestScript::OnGroupMessage);
}

}  // namespace

void ListChatTestScene() { engine::World::RegisterScenes({{"TestChatScene", BuildChatTestScene}}); }

}  // namespace templates
