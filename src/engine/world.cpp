/*
 * Holds the scene tree and drives what runs on it, one frame for each Step. Components queued in
 * toStart get their first hook from RunStarts, which also enters them in the update lists. Those
 * lists hold plain pointers, so destroyed objects stay allocated until FreeDestroyed, at the end
 * of the frame, has struck the retired ones off. A scene request likewise only leaves a note,
 * which ChangeScene carries out at the start of a later frame.
 */
#include "engine/world.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/fault.h"
#include "engine/time.h"

namespace engine {
namespace {

struct SceneRequest {
  std::string name;
  int framesToWait = 0;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

struct State {
  Node* root = nullptr;
  Ref<Node> kept;
  Ref<Node> scene;
  std::string sceneName;
  std::map<std::string, Prefab, std::less<>> scenes;
  std::optional<SceneRequest> request;

  std::vector<Ref<Component>> toStart;
  std::vector<Component*> toUpdate;
  std::vector<Component*> toLateUpdate;
  std::vector<std::unique_ptr<Object>> destroyed;

  std::vector<std::function<void()>> systems[2];
  bool quitRequested = false;
};

// Never destroyed: the tree ends through Shutdown, while the statics that its hooks use still exist.
State& TheState() {
  static State& state = *new State;
  return state;
}

Node* FindBelow(Node& parent, const std::function<bool(Node&)>& test) {
  // Goes depth first, a parent before its children. An inactive node hides all that is below it.
  for (Node* child : parent.Children()) {
    if (!child->IsActiveInTree()) continue;
    if (test(*child)) return child;
    if (Node* found = FindBelow(*child, test)) return found;
  }
  return nullptr;
}

int CountBelow(const Node& parent) {
  int count = 0;
  for (const Node* child : parent.Children()) count += 1 + CountBelow(*child);
  return count;
}

void ForEachRunningComponent(const std::function<void(Component&)>& hook) {
  // Gathered before the first hook runs, since a hook may change the tree. The test answers false
  // throughout, so the search visits every active node.
  std::vector<Component*> components;
  FindBelow(World::Root(), [&](Node& node) {
    for (const auto& component : node.Components()) components.push_back(component.get());
    return false;
  });
  for (Component* component : components) {
    if (component->IsRunning()) Guard(*component, [&] { hook(*component); });
  }
}

template <void (Component::*Hook)()>
void UpdateAll(const std::vector<Component*>& components) {
  // The count is fixed first, so what joins the list meanwhile waits for the next frame, and the
  // index outlasts a reallocation.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.IsRunning()) Guard(component, [&] { (component.*Hook)(); });
  }
}

SceneRequest& RequestScene(std::string_view name) {
  if (!TheState().scenes.contains(name)) throw std::invalid_argument("There is no scene named " + std::string(name));
  // Overwrites a request that is still waiting, whose SceneLoad then never becomes done. A wrong
  // name throws before this and leaves it alone.
  return TheState().request.emplace(SceneRequest{std::string(name)});
}

}  // namespace

void World::Step() {
  State& state = TheState();
  time::BeginFrame();
  ChangeScene();
  RunStarts();
  RunSystems(Phase::Input);
  UpdateAll<&Component::Update>(state.toUpdate);
  RunStarts();
  jobs::Advance();
  RunStarts();
  UpdateAll<&Component::LateUpdate>(state.toLateUpdate);
  RunStarts();
  RunSystems(Phase::Layout);
  jobs::AdvanceAtEndOfFrame();
  RunStarts();
  FreeDestroyed();
}

void World::AddSystem(Phase phase, std::function<void()> system) {
  TheState().systems[int(phase)].push_back(std::move(system));
}

void World::RunSystems(Phase phase) {
  const auto& systems = TheState().systems[int(phase)];
  // Runs a copy, because a system that calls AddSystem may make the vector reallocate and so move
  // the function out from under its own call.
  for (size_t i = 0; i < systems.size(); ++i) Guard(Root(), std::function(systems[i]));
  RunStarts();
}

void World::QueueStart(Component& component) { TheState().toStart.emplace_back(component); }

void World::RunStarts() {
  State& state = TheState();
  // OnStart may queue more components. They land in the same list and start in this pass, as the
  // size is read afresh each time.
  for (size_t i = 0; i < state.toStart.size(); ++i) {
    Component* component = state.toStart[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    // Set before the hook, so a component queued twice starts once.
    component->started_ = true;
    if (component->hasUpdate_) state.toUpdate.push_back(component);
    if (component->hasLateUpdate_) state.toLateUpdate.push_back(component);
    Guard(*component, [&] { component->OnStart(); });
  }
  state.toStart.clear();
}

void World::FreeAtEndOfFrame(std::unique_ptr<Object> object) { TheState().destroyed.push_back(std::move(object)); }

void World::FreeDestroyed() {
  State& state = TheState();
  jobs::FreeEnded();
  while (!state.destroyed.empty()) {
    // The batch is freed at the end of each round, after the lists have let go of it, because
    // `retired_` can be read only while the components exist. Destructors may hand over more
    // objects; these land in the emptied list and take another round.
    const auto doomed = std::exchange(state.destroyed, {});
    const auto isRetired = [](const Component* component) { return component->retired_; };
    std::erase_if(state.toUpdate, isRetired);
    std::erase_if(state.toLateUpdate, isRetired);
  }
}

void World::Pause(bool paused) {
  // Comes before the hooks, so that the time away does not count as one long frame.
  if (!paused) time::SkipToNow();
  ForEachRunningComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::RequestQuit() { TheState().quitRequested = true; }

bool World::IsQuitRequested() { return TheState().quitRequested; }

void World::Shutdown() {
  State& state = TheState();
  ForEachRunningComponent([](Component& component) { component.OnApplicationQuit(); });
  if (state.scene) state.scene->Destroy();
  Root().DestroyChildren();
  FreeDestroyed();
  state.request.reset();
  state.sceneName.clear();
  state.quitRequested = false;
}

Node& World::Root() {
  State& state = TheState();
  if (!state.root) {
    state.root = new Node("World");
    state.root->activeInTree_ = true;
  }
  return *state.root;
}

Node& World::SceneRoot() {
  State& state = TheState();
  if (!state.scene) state.scene = Root().AddChild(state.sceneName);
  return *state.scene;
}

void World::KeepAcrossScenes(Node& node) {
  State& state = TheState();
  if (!state.kept) {
    state.kept = Root().AddChild("Kept");
    // Searches, which follow tree order, then meet the kept nodes before those of the scene.
    state.kept->SetAsFirstSibling();
  }
  node.SetParent(*state.kept);
}

void World::RegisterScenes(std::initializer_list<PrefabEntry> scenes) {
  for (const PrefabEntry& scene : scenes) TheState().scenes[scene.path] = scene.prefab;
}

std::vector<std::string> World::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, prefab] : TheState().scenes) names.push_back(name);
  return names;
}

void World::LoadScene(std::string_view name) { RequestScene(name); }

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(std::string_view name) {
  SceneRequest& request = RequestScene(name);
  request.framesToWait = 1;
  return request.load;
}

void World::ChangeScene() {
  State& state = TheState();
  if (!state.request) return;
  state.request->load->progress = 1;
  // LoadScene leaves 0 here and goes straight on. LoadSceneAsync leaves 1: the first frame lowers
  // it to 0 and returns, and the next one builds.
  if (state.request->framesToWait-- > 0) return;

  // Taken out first, so that a request made while the scene is being built survives for the next
  // frame.
  const SceneRequest request = *std::exchange(state.request, std::nullopt);
  if (state.scene) state.scene->Destroy();
  state.sceneName = request.name;
  Guard(Root(), [&] {
    Root().AddChild(request.name, [&](Node& scene) {
      // Set before building, so that SceneRoot() already gives the new node to whatever the prefab
      // creates.
      state.scene = scene;
      state.scenes.at(request.name).BuildOn(scene);
    });
  });
  request.load->isDone = true;
}

const std::string& World::SceneName() { return TheState().sceneName; }

Node* World::FindNode(const std::function<bool(Node&)>& test) { return FindBelow(Root(), test); }

Node* World::FindNamed(std::string_view name) {
  return FindNode([name](const Node& node) { return node.name == name; });
}

int World::NodeCount() { return CountBelow(Root()); }

}  // namespace engine
