/*
 * Builds the badges that call attention to something new and the toast, and gives their prefabs to
 * the two services on the root object. Nothing is shown here: the services hold the builders and
 * make copies when needed.
 */
#include "templates/hud/hud_parts.h"
#include "templates/kit/kit.h"
#include "ui/prompts/ui_notification_center.h"
#include "ui/prompts/ui_prompt_manager.h"

namespace templates {
namespace {

using namespace kit;

constexpr float kDotSize = 28;

/// The badge's own node sits in a corner of its parent, whatever layout that has.
Box Badge(Node& root, Vec2 size) {
  root.Add<UIPrompt>();
  // Without this a row or column would give the badge a cell of its own and push the siblings
  // aside.
  engine::LayoutItem::Of(root).SetIgnored();
  return Box(root).Size(size.x, size.y);
}

engine::Prefab Dot(Vec2 fromCorner) {
  // The offset is captured by value, since the builder runs after Dot has returned.
  return [fromCorner](Node& root) {
    const auto dot = Badge(root, Vec2(kDotSize)).Picture("Dot", "kit/badge", kDotSize).Pin(anchor::kCenter, fromCorner);
    Pulse(dot.node(), 1.15f);
  };
}

void BuildCellBadge(Node& root) {
  const auto tag = Badge(root, {68, 30}).Panel("Tag", surface::kCapsule.Tinted(color::kBadge)).Stretch();
  tag.Caption("TEXT_BADGE_NEW", {20, true, color::kWhite}).Stretch();
}

void BuildToast(Node& root) {
  auto& toast = root.Add<UINotification>();
  const Box row = Box(root).AsRow(kSmallGap).On(surface::kEdgedCard).Pad(Insets::Axes(24, 16));
  // Lets taps through to whatever the toast covers.
  row->graphic()->raycastTarget = false;
  toast.imgIcon = row.Picture("imgIcon", "icons/bell", 36).Ink(color::kReward);
  toast.text = row.Paragraph("text", type::kBody);
}

}  // namespace

void hud::AddPromptServices(Node& root) {
  auto& prompts = root.Add<UIPromptManager>();
  prompts.prefabPrompt = Dot({2, 2});
  prompts.prefabNewOnTabBar = Dot({-14, -10});
  prompts.prefabNewOnCell = BuildCellBadge;
  root.Add<UINotificationCenter>().prefabNotification = BuildToast;
}

}  // namespace templates
