/*
 * Creates a toast under the scene's tagged container and has each toast destroy itself when its
 * time is up.
 */
#include "ui/prompts/ui_notification_center.h"

#include "engine/drawing/text.h"
#include "engine/world.h"
#include "platform/log.h"

void UINotification::InitWithText(std::string_view iText, float iDestroyTime) {
  SetText(iText);
  Invoke(iDestroyTime, [this] { DestroySoon(); });
}

void UINotification::SetText(std::string_view iText) { text->SetText(iText); }

void UINotificationCenter::ShowNotification(std::string_view iMessage, float iDestroyTime) {
  // The container is looked up once and kept; the search runs again only while the reference is
  // empty, as in a new scene.
  if (!goContent) goContent = engine::World::FindNode([](engine::Node& each) { return each.tag == TAG_CONTENT; });
  if (!goContent) return platform::log::Warning("Can't Find UINotificationCeter With Tag:{}", TAG_CONTENT);

  auto& toast = prefabNotification.Instantiate<UINotification>(*goContent);
  toast.InitWithText(iMessage, iDestroyTime);
  toast.node().SetAsFirstSibling();
}
