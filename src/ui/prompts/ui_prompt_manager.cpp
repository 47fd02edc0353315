/*
 * Keeps a list of the nodes that carry a badge and checks it before every change, which makes
 * repeated calls harmless. The badge itself is a child of its node, found again by name when it is
 * to go.
 */
#include "ui/prompts/ui_prompt_manager.h"

#include <algorithm>

using engine::Node;

void UIPromptManager::Add(Node& parent, const engine::Prefab& prefab, Position pos) {
  // A badge of another kind or position also counts, so changing one means removing it first.
  if (HasPrompt(parent)) return;
  // References to destroyed nodes equal an empty one; dropping them here keeps the list from
  // growing as screens come and go.
  std::erase(_promptParents, engine::Ref<Node>());
  _promptParents.emplace_back(parent);

  Node& badge = prefab.Instantiate(parent);
  // `RemovePrompt` finds the badge by this name.
  badge.name = NAME_PROMPT;
  badge.tag = TAG_PROMPT;
  // With anchor and pivot on the same point, the badge lies inside its parent: at `RightTop` their
  // upper right corners meet.
  badge.SetAnchors(AnchorByPos(pos), AnchorByPos(pos)).SetPivot(PivotByPos(pos)).SetPosition({0, 0});
}

void UIPromptManager::RemovePrompt(Node& parent) {
  if (!HasPrompt(parent)) return;
  std::erase(_promptParents, engine::Ref(parent));
  if (Node* badge = parent.Find(NAME_PROMPT)) badge->Destroy();
}

void UIPromptManager::SetPrompt(Node& parent, bool shown, Position pos) {
  shown ? AddPrompt(parent, pos) : RemovePrompt(parent);
}

void UIPromptManager::SetNewOnTabBar(Node& parent, bool shown) {
  shown ? AddNewOnTabBar(parent) : RemovePrompt(parent);
}

void UIPromptManager::SetNewOnCell(Node& parent, bool shown) { shown ? AddNewOnCell(parent) : RemovePrompt(parent); }

bool UIPromptManager::HasPrompt(const Node& parent) const {
  return std::ranges::any_of(_promptParents, [&](const engine::Ref<Node>& each) { return each.Get() == &parent; });
}

engine::Vec2 UIPromptManager::AnchorByPos(Position pos) {
  namespace anchor = engine::anchor;
  switch (pos) {
    case Position::Top:
      return anchor::kTop;
    case Position::Bottom:
      return anchor::kBottom;
    case Position::Left:
      return anchor::kLeft;
    case Position::Right:
      return anchor::kRight;
    case Position::LeftTop:
      return anchor::kTopLeft;
    case Position::RightTop:
      return anchor::kTopRight;
    case Position::RightBottom:
      return anchor::kBottomRight;
    // Takes in `LeftBottom` and `Center`.
    default:
      return anchor::kBottomLeft;
  }
}
