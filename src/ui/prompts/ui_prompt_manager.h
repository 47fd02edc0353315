#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// Marks a node as a badge.
class UIPrompt final : public engine::Component {};

/// Puts at most one badge on any element of the screen. Adding and removing are cheap and can be repeated, so an owner
/// may simply say every frame what it wants. It sits on the root object, as `Game::promptManager`.
class UIPromptManager final : public Tarnwell::SceneBehaviour {
 public:
  /// `Center` is the lower left corner.
  enum class Position { Top, Bottom, Left, Right, Center, LeftTop, LeftBottom, RightTop, RightBottom };

  static constexpr const char* TAG_PROMPT = "UIPrompt";
  static constexpr const char* NAME_PROMPT = "UIPrompt";

  void AddPrompt(engine::Node& parent, Position pos) { Add(parent, prefabPrompt, pos); }
  void AddNewOnTabBar(engine::Node& parent) { Add(parent, prefabNewOnTabBar, Position::RightTop); }
  void AddNewOnCell(engine::Node& parent) { Add(parent, prefabNewOnCell, Position::LeftTop); }
  void RemovePrompt(engine::Node& parent);

  // Each of these adds its kind of badge or removes the badge, for an owner that polls a condition.
  void SetPrompt(engine::Node& parent, bool shown, Position pos = Position::RightTop);
  void SetNewOnTabBar(engine::Node& parent, bool shown);
  void SetNewOnCell(engine::Node& parent, bool shown);

  static engine::Vec2 AnchorByPos(Position pos);
  static engine::Vec2 PivotByPos(Position pos) { return AnchorByPos(pos); }

  engine::Prefab prefabPrompt;
  engine::Prefab prefabNewOnTabBar;
  engine::Prefab prefabNewOnCell;

 private:
  void Add(engine::Node& parent, const engine::Prefab& prefab, Position pos);
  bool HasPrompt(const engine::Node& parent) const;

  std::vector<engine::Ref<engine::Node>> _promptParents;
};
