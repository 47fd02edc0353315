#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/drawing/draw_order.h"

namespace engine {
class ScrollView;
}

/// A component's class, without its namespace.
const std::string& ShortClassName(const engine::Component& component);

/// A snapshot of the active nodes and how they are seen. It is valid until the next frame.
///
/// A node is shown unless it is transparent, shrunk to nothing, or wholly outside the screen or its mask. What is
/// merely scrolled out of view counts as shown.
///
/// Targets name shown nodes. `Class` carries a component of exactly that class, and `Class[2]` is the third of those in
/// tree order. `Class/name` and `Class[2]/name` are the nodes of that name at or below it, and `name[1]` the second of
/// them. More names may follow.
class ShownTree {
 public:
  struct Entry : engine::PlacedNode {
    /// In design pixels.
    engine::Rect box;
    bool shown = true;
    /// The nearest scroll view whose content holds the node.
    engine::ScrollView* scrollView = nullptr;
    /// Whether it, or a node above it, is shifted from its place.
    bool sliding = false;
    /// How many entries it and those below it are.
    size_t count = 1;
  };
  using Entries = std::vector<const Entry*>;

  ShownTree();

  /// In tree order, shown or not.
  const std::vector<Entry>& All() const { return entries_; }
  const Entry& Of(const engine::Node& node) const { return entries_[indices_.at(&node)]; }
  Entries ShownAtOrBelow(const Entry& entry) const;

  /// Throws `DriverError` for a target that is not well formed.
  Entries Find(std::string_view target) const;
  /// The target that names this node and no other.
  std::string TargetOf(const Entry& entry) const;

  /// Why a tap at the node's centre would not reach it, if it would not.
  std::optional<std::string> Obstacle(const Entry& entry) const;

 private:
  void Collect(engine::Node& node, const Entry& parent);
  Entries OfClass(std::string_view name) const;
  Entries Named(const Entries& holders, std::string_view name) const;

  std::vector<Entry> entries_;
  std::unordered_map<const engine::Node*, size_t> indices_;
};

/// Why a target has no shown match, as a sentence.
std::string WhyNotShown(std::string_view target);
