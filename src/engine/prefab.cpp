/*
 * Keeps templates by path and builds copies of them below a node. A template looked up by path
 * holds only that path and finds its builder when it runs, so `PrefabAt` may be called before
 * registration.
 */
#include "engine/prefab.h"

#include <map>
#include <stdexcept>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {
namespace {

auto& Registry() {
  static std::map<std::string, Prefab, std::less<>> prefabs;
  return prefabs;
}

}  // namespace

Node& Prefab::Instantiate(Node* parent) const {
  if (!build_) throw std::logic_error("An empty template was instantiated: set the field or register the path");
  return (parent ? *parent : World::SceneRoot()).AddChild(name_, build_);
}

void RegisterPrefabs(std::initializer_list<PrefabEntry> entries) {
  // A later entry replaces an earlier one of the same path.
  for (const PrefabEntry& entry : entries) Registry()[entry.path] = entry.prefab;
}

Prefab LoadPrefab(std::string_view path) { return Registry().contains(path) ? PrefabAt(path) : Prefab(); }

Prefab PrefabAt(std::string_view path) {
  Prefab prefab([path = std::string(path)](Node& node) {
    const auto found = Registry().find(path);
    if (found == Registry().end()) throw std::logic_error("No template is listed under \"" + path + "\"");
    found->second.BuildOn(node);
  });
  // "ui/Button" gives "Button". Without a slash, `npos + 1` wraps to 0 and keeps the whole path.
  prefab.name_ = path.substr(path.rfind('/') + 1);
  return prefab;
}

std::vector<std::string> PrefabPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, prefab] : Registry()) paths.push_back(path);
  return paths;
}

}  // namespace engine
