#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/graphic.h"

namespace engine {

/// Told when something changes that the layout of a node's children depends on.
class LayoutListener {
 public:
  /// A child was added, removed, moved in order, shown or hidden.
  virtual void OnChildrenChanged() = 0;
  virtual void OnResized() = 0;
  virtual void OnChildPreferredSizeChanged(Node& child) = 0;

 protected:
  ~LayoutListener() = default;
};

/// A place in the scene tree, with children and components.
///
/// Every node has a rectangle, anchored to its parent's. A scene node leaves it as it is, empty and in the middle, and
/// so is a plain position. World coordinates start at the centre of the screen: in design pixels below a canvas, in
/// world units elsewhere.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;

  /// The names from the top of the scene down to this node, for messages.
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string childName);

  /// Adds a child and runs `build` on it. No hook of the new nodes runs before `build` returns.
  Node& AddChild(std::string childName, const std::function<void(Node&)>& build);

  Node* Parent() const { return parent_; }
  void SetParent(Node& parent, bool keepWorldPosition = false);

  /// The children, back to front. Do not add, move or destroy any while looping over them.
  std::span<Node* const> Children() const { return children_; }

  /// The child of that name, or the node at a slash-separated path of names, active or not.
  Node* Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  Node& SetActive(bool active);

  /// Takes the node and all below it out of the tree, runs their last hooks and empties every Ref to them. Their
  /// memory stays until the end of the frame.
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();

  // Components.

  /// Adds a component. On a node that is already active in the tree its creation hook runs at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (std::derived_from<T, Graphic>) graphic_ = &component;
    Attach(std::move(owned), !InheritsUpdate<T>(0), !InheritsLateUpdate<T>(0));
    return component;
  }

  /// The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first T on this node or below it, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const Node* child : children_) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }

  /// The nearest T on this node or above it.
  template <class T>
  T* GetInParents() const {
    if (T* match = Get<T>()) return match;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  Graphic* graphic() const { return graphic_; }

  // Placement. The setters return the node, so that they can be chained.

  /// Where the pivot lies, measured from the anchor.
  Vec2 Position() const { return position_; }
  Node& SetPosition(Vec2 position) {
    position_ = position;
    return *this;
  }

  /// A further shift that layouts leave alone: what clips slide and shake.
  Vec2 Offset() const { return offset_; }
  Node& SetOffset(Vec2 offset) {
    offset_ = offset;
    return *this;
  }

  Vec2 Scale() const { return scale_; }
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  Node& SetScale(Vec2 scale) {
    scale_ = scale;
    return *this;
  }

  /// Degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  Node& SetRotation(float degrees) {
    rotation_ = degrees;
    return *this;
  }

  /// Fades the node and all below it.
  float Opacity() const { return opacity_; }
  Node& SetOpacity(float opacity) {
    opacity_ = opacity;
    return *this;
  }

  /// Anchors are shares of the parent's rectangle. Where the two differ, the node stretches with its parent.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Node& SetAnchors(Vec2 min, Vec2 max);

  /// The point of its own rectangle about which the node is placed, turned and scaled.
  Vec2 Pivot() const { return pivot_; }
  Node& SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    return *this;
  }

  Vec2 Size() const;
  Node& SetSize(Vec2 size);

  /// How much larger the node is than the span between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  Node& SetSizeDelta(Vec2 delta);

  /// Puts a point of this node (anchor::kTopLeft, say) at `position` from the same point of its parent.
  Node& Pin(Vec2 point, Vec2 position = {0, 0});

  /// Covers the parent but for the insets.
  Node& Stretch(Insets insets = {});

  /// Spans the parent's width at its top or bottom edge, `gap` away from it and `sides` from either side.
  Node& DockTop(float height, float gap = 0, float sides = 0);
  Node& DockBottom(float height, float gap = 0, float sides = 0);

  /// The rectangle in the node's own coordinates, whose origin is the pivot.
  Rect LocalRect() const;
  Transform LocalToParent() const;
  Transform LocalToWorld() const;
  Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  Node& SetWorldPosition(Vec2 position);

  // Layout.

  LayoutListener* Layout() const { return layout_; }
  void SetLayout(LayoutListener* layout) { layout_ = layout; }

  /// Says that this node would now like another size.
  void InvalidateLayout();

 private:
  friend class Component;
  friend class World;

  template <class T>
  static constexpr auto InheritsUpdate(int) -> decltype(&T::Update, true) {
    return std::same_as<decltype(&T::Update), void (Component::*)()>;
  }
  template <class T>
  static constexpr auto InheritsLateUpdate(int) -> decltype(&T::LateUpdate, true) {
    return std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
  }
  // An override that is not public cannot be named from here, and lands on these.
  template <class T>
  static constexpr bool InheritsUpdate(long) {
    return false;
  }
  template <class T>
  static constexpr bool InheritsLateUpdate(long) {
    return false;
  }

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  void Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);
  void Release(Component& component);
  void LeaveParent();
  void MatchActiveState();
  void SpreadActiveState(bool active, std::vector<Component*>& affected);
  void Collect(std::vector<Node*>& nodes);
  void NotifyChildrenChanged();
  void NotifyResized();
  Vec2 AnchorPoint() const;

  Vec2 position_{0, 0};
  Vec2 offset_{0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float opacity_ = 1;
  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 sizeDelta_{0, 0};

  bool active_ = true;
  bool activeInTree_ = false;
  bool underConstruction_ = false;
  bool dying_ = false;

  Node* parent_ = nullptr;
  Graphic* graphic_ = nullptr;
  LayoutListener* layout_ = nullptr;
  std::vector<Node*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
