#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

/// A template: a function that builds a tree on the node that it is given. It may be empty.
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::nullptr_t) {}

  template <std::invocable<Node&> Build>
  Prefab(Build build) : build_(std::move(build)) {}

  explicit operator bool() const { return bool(build_); }

  /// Builds a copy below `parent`, or at the top of the scene. If it is active there, it has been created when this
  /// returns, and has its first frame before it is drawn.
  Node& Instantiate(Node* parent = nullptr) const;
  Node& Instantiate(Node& parent) const { return Instantiate(&parent); }

  /// The same, giving the copy's component T. Throws when the template has none.
  template <class T>
  T& Instantiate(Node& parent) const {
    return *Ref<T>(Instantiate(parent).Get<T>());
  }

  /// Builds onto a node that exists already, for a template that includes another.
  void BuildOn(Node& node) const { build_(node); }

 private:
  friend Prefab PrefabAt(std::string_view path);

  std::function<void(Node&)> build_;
  std::string name_;
};

struct PrefabEntry {
  std::string path;
  Prefab prefab;
};

/// Lists templates under their resource paths.
void RegisterPrefabs(std::initializer_list<PrefabEntry> entries);

/// The template of that path, or an empty one. Its copies are named after the last part of the path.
Prefab LoadPrefab(std::string_view path);

/// The template of a path that must be listed by the time it is used; otherwise building it throws, naming the path.
Prefab PrefabAt(std::string_view path);

std::vector<std::string> PrefabPaths();

}  // namespace engine
