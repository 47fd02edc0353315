#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/prefab.h"

namespace engine {

/// A scene that is being loaded in the background.
struct SceneLoad {
  float progress = 0;
  bool isDone = false;
};

/// The scene tree and its frame loop. There is one, and only the main thread uses it.
///
/// A frame runs: a waiting scene change, first-frame hooks, Phase::Input, updates, delayed calls with routines and
/// tweens, late updates, Phase::Layout, routines that wait for the end of the frame, and the freeing of what was
/// destroyed. Whatever is created on the way has its first-frame hook before the next of these.
class World {
 public:
  enum class Phase { Input, Layout };

  /// Runs one frame, as long as the clock says has passed since the last.
  static void Step();

  /// Has another part of the engine do its work at that point of every frame.
  static void AddSystem(Phase phase, std::function<void()> system);

  /// Tells every running component that the app goes to the background, or is back.
  static void Pause(bool paused);

  /// Asks the app to close, as the player would.
  static void RequestQuit();
  static bool IsQuitRequested();

  /// Tells every running component that the app is closing, then destroys the whole tree.
  static void Shutdown();

  /// The top of the tree. Its children are the holder of what is kept across scenes, and the scene.
  static Node& Root();
  static Node& SceneRoot();

  /// Moves a node out of the scene, so that it outlives scene changes.
  static void KeepAcrossScenes(Node& node);

  /// Lists scenes by name. A scene's template builds its top-level nodes below the node that it is given.
  static void RegisterScenes(std::initializer_list<PrefabEntry> scenes);
  static std::vector<std::string> SceneNames();

  /// Replaces the scene at the start of the next frame. Throws for a name that is not listed.
  static void LoadScene(std::string_view name);

  /// The same a frame later, so that the scene that asked is seen first. A later request replaces this one.
  static std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);

  static const std::string& SceneName();

  /// The first node in tree order that is active and passes the test, or null.
  static Node* FindNode(const std::function<bool(Node&)>& test);
  static Node* FindNamed(std::string_view name);

  /// The first T on an active node, or null. It searches the whole tree: keep the result.
  template <class T>
  static T* FindObjectOfType() {
    Node* node = FindNode([](Node& each) { return each.Get<T>() != nullptr; });
    return node ? node->Get<T>() : nullptr;
  }

  /// How many nodes the tree holds, active or not.
  static int NodeCount();

 private:
  friend class Component;
  friend class Node;

  static void QueueStart(Component& component);
  static void FreeAtEndOfFrame(std::unique_ptr<Object> object);
  static void RunStarts();
  static void RunSystems(Phase phase);
  static void ChangeScene();
  static void FreeDestroyed();
};

}  // namespace engine
