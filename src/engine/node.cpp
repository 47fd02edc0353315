/*
 * Keeps the scene tree: who owns whom, which nodes are active, how they are destroyed and where
 * they lie. Changes to the active state pass through `MatchActiveState`, which settles the flags
 * of a subtree before any hook runs. `Destroy` runs the last hooks while the node is still in the
 * tree, then empties the Refs, unlinks the node and leaves its memory to the world until the end
 * of the frame. Sizes and transforms are not stored but worked out from the parents on demand, so
 * a layout listener has to be told when one changes.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world.h"

namespace engine {
namespace {

/// Gives a node something that can own a delayed call.
class Fuse final : public Component {};

}  // namespace

Node::~Node() {
  for (Node* child : children_) delete child;
}

// The topmost node is left out unless it is the one asked: a Button in a Menu below the root gives
// "Menu/Button".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(new Node(std::move(childName)));
  child.parent_ = this;
  // Copied without running hooks, since the new child has no components yet.
  child.activeInTree_ = activeInTree_;
  // A child of a destroyed node starts out destroyed, so a Ref to it reads as empty.
  if (IsDestroyed()) child.MarkDestroyed();
  NotifyChildrenChanged();
  return child;
}

Node& Node::AddChild(std::string childName, const std::function<void(Node&)>& build) {
  Node& child = AddChild(std::move(childName));
  // Nodes that `build` adds below copy this flag, so the whole new tree stays inactive until
  // `MatchActiveState` switches it on in one go.
  child.activeInTree_ = false;
  child.underConstruction_ = true;
  try {
    build(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child.underConstruction_ = false;
  child.MatchActiveState();
  return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (dying_ || &parent == parent_) return;
  for (const Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("A node cannot be moved below itself: " + Path());
  }
  // Moving below a dying parent means sharing its fate.
  if (parent.dying_) return Destroy();

  // Read before leaving, because it depends on the old parent. Only the position can be kept;
  // rotation and scale then follow the new parent.
  const Vec2 worldPosition = WorldPosition();
  LeaveParent();
  parent_ = &parent;
  parent.children_.push_back(this);
  parent.NotifyChildrenChanged();
  if (keepWorldPosition) SetWorldPosition(worldPosition);
  if (anchorMin_ != anchorMax_) NotifyResized();
  MatchActiveState();
}

void Node::LeaveParent() {
  std::erase(parent_->children_, this);
  parent_->NotifyChildrenChanged();
  parent_ = nullptr;
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    // Siblings may share a name: "a/b" tries every child called "a" until one has a "b" below it.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  return parent_ ? int(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  index = std::clamp(index, 0, int(siblings.size()) - 1);
  if (siblings[index] == this) return;
  // The index is the final place: moving A to 1 in A, B, C leaves B, C and then gives B, A, C. The
  // clamp keeps the insertion in range although the list is one shorter by then.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  parent_->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(int(parent_->children_.size()) - 1);
}

Node& Node::SetActive(bool active) {
  if (active == active_) return *this;
  active_ = active;
  if (parent_) parent_->NotifyChildrenChanged();
  MatchActiveState();
  return *this;
}

// The flags change first and the hooks run after, so a hook sees a settled tree and is free to change it.
void Node::MatchActiveState() {
  const bool active = active_ && !underConstruction_ && !dying_ && parent_ && parent_->activeInTree_;
  if (active == activeInTree_) return;
  // Plain pointers suffice even if a hook removes a component, because its memory lasts until the
  // end of the frame.
  std::vector<Component*> affected;
  SpreadActiveState(active, affected);
  // A separate pass, so that all of them have been through `Create` before the first one starts or
  // stops.
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->MatchRunningState();
}

void Node::SpreadActiveState(bool active, std::vector<Component*>& affected) {
  activeInTree_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) {
    // A child that is switched off, being built or dying is inactive already, and so is all below
    // it.
    if (child->active_ && !child->underConstruction_ && !child->dying_) child->SpreadActiveState(active, affected);
  }
}

void Node::Collect(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (Node* child : children_) child->Collect(nodes);
}

void Node::Destroy() {
  // A hook may call this again on the same node without effect. A node without a parent cannot be
  // destroyed.
  if (dying_ || IsDestroyed() || !parent_) return;
  dying_ = true;
  MatchActiveState();

  std::vector<Node*> doomed;
  Collect(doomed);
  // From here on, hooks can neither reactivate these nodes nor move or destroy them separately.
  for (Node* node : doomed) node->dying_ = true;
  for (Node* node : doomed) {
    // Goes by index because a hook may add components, which would invalidate an iterator.
    for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->Retire();
  }

  // The hooks may have added nodes.
  doomed.clear();
  Collect(doomed);
  for (Node* node : doomed) {
    node->MarkDestroyed();
    for (const auto& component : node->components_) component->MarkDestroyed();
  }

  // The parent is remembered: a handler that has closed its dialog may still ask where that was.
  Node* formerParent = parent_;
  LeaveParent();
  parent_ = formerParent;
  // Must follow `LeaveParent`: still listed among the parent's children, the node would have two
  // owners.
  World::FreeAtEndOfFrame(std::unique_ptr<Object>(this));
}

void Node::DestroyAfter(double seconds) {
  Add<Fuse>().Invoke(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  // Loops over a copy, since each `Destroy` erases the child from `children_`.
  for (Node* child : std::vector(children_)) child->Destroy();
}

void Node::Attach(std::unique_ptr<Component> owned, bool hasUpdate, bool hasLateUpdate) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  component.hasUpdate_ = hasUpdate;
  component.hasLateUpdate_ = hasLateUpdate;
  if (IsDestroyed()) component.MarkDestroyed();
  component.Create();
  component.MatchRunningState();
}

void Node::Release(Component& component) {
  // Both shortcuts are plain pointers, so they must be dropped before the component goes.
  if (graphic_ == &component) graphic_ = nullptr;
  if (layout_ && layout_ == dynamic_cast<LayoutListener*>(&component)) layout_ = nullptr;
  const auto owned = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  World::FreeAtEndOfFrame(std::move(*owned));
  components_.erase(owned);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  // Only the span between the anchors affects the size; shifting both equally just moves the node.
  const bool resized = max - min != anchorMax_ - anchorMin_;
  anchorMin_ = min;
  anchorMax_ = max;
  if (resized) NotifyResized();
  return *this;
}

Vec2 Node::Size() const {
  if (anchorMin_ == anchorMax_ || !parent_) return sizeDelta_;
  // In a parent 400 wide, anchors 0 and 1 with a delta of -20 give 380. An axis whose anchors
  // coincide gets its delta alone.
  return parent_->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Node& Node::SetSize(Vec2 size) {
  if (anchorMin_ == anchorMax_ || !parent_) return SetSizeDelta(size);
  return SetSizeDelta(size - parent_->Size() * (anchorMax_ - anchorMin_));
}

Node& Node::SetSizeDelta(Vec2 delta) {
  if (delta == sizeDelta_) return *this;
  sizeDelta_ = delta;
  NotifyResized();
  return *this;
}

Node& Node::Pin(Vec2 point, Vec2 position) { return SetAnchors(point, point).SetPivot(point).SetPosition(position); }

Node& Node::Stretch(Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(insets.right, insets.top);
  // With 10 on the left, 30 on the right and a central pivot, the width delta is -40 and x is 10 -
  // 40 * 0.5 = -10.
  return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-low - high).SetPosition(low - (low + high) * pivot_);
}

Node& Node::DockTop(float height, float gap, float sides) {
  return SetAnchors({0, 1}, {1, 1}).SetPivot(anchor::kTop).SetSizeDelta({-2 * sides, height}).SetPosition({0, -gap});
}

Node& Node::DockBottom(float height, float gap, float sides) {
  return SetAnchors({0, 0}, {1, 0}).SetPivot(anchor::kBottom).SetSizeDelta({-2 * sides, height}).SetPosition({0, gap});
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.0f - pivot_)};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {0, 0};
  // Measured from the parent's pivot: in a parent 200 wide with a central pivot, an anchor at 1
  // lies 100 to the right. A zero share skips the climb that `Size` may need.
  const Vec2 share = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return share == Vec2(0, 0) ? share : parent_->Size() * share;
}

Transform Node::LocalToParent() const {
  return Transform::From(AnchorPoint() + position_ + offset_, rotation_, scale_);
}

Transform Node::LocalToWorld() const { return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent(); }

Node& Node::SetWorldPosition(Vec2 position) {
  if (parent_) position = parent_->LocalToWorld().Inverse().Apply(position);
  // Takes off what `LocalToParent` adds, so the node lands on the spot with its offset included.
  return SetPosition(position - AnchorPoint() - offset_);
}

void Node::InvalidateLayout() {
  if (parent_ && parent_->layout_) parent_->layout_->OnChildPreferredSizeChanged(*this);
}

void Node::NotifyChildrenChanged() {
  if (layout_) layout_->OnChildrenChanged();
}

void Node::NotifyResized() {
  if (layout_) layout_->OnResized();
  for (Node* child : children_) {
    // Other children do not take their size from this node, so the news stops at them.
    if (child->anchorMin_ != child->anchorMax_) child->NotifyResized();
  }
}

}  // namespace engine
