#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "framework/notification_center.h"

namespace engine {
class Animator;
}

namespace Tarnwell {

/// A component that can listen to named events.
class Behaviour : public engine::Component {
 public:
  ~Behaviour() override;

 protected:
  /// Subscribes until the component is destroyed. Call it once, at creation or on the first frame.
  void ListenWhileAlive(std::string_view name, EventHandler handler);

  /// The same, but the handler hears nothing while the component is hidden or disabled.
  void ListenWhileShown(std::string_view name, EventHandler handler);

 private:
  bool listens_ = false;
};

/// The base of the game's scene components. Their creation hook is OnInit and their first-frame hook OnBegin.
class SceneBehaviour : public Behaviour {
 public:
  void OnCreate() final { OnInit(); }
  void OnStart() final { OnBegin(); }

  /// The animator of this component's own node, or null.
  engine::Animator* animator();

  void DestroyGameObject() { node().Destroy(); }

 protected:
  virtual void OnInit() {}
  virtual void OnBegin() {}

 private:
  engine::Ref<engine::Animator> _animator;
};

/// The base of a component T of which the scene has one.
template <class T>
class SceneSingleton : public SceneBehaviour {
 public:
  /// The instance that was found before, while it lives; else the first active one; else null.
  static T* instance() {
    if (!_instance) _instance = FirstActive();
    return static_cast<T*>(_instance.Get());
  }

 protected:
  SceneSingleton() { Candidates().push_back(this); }
  ~SceneSingleton() override { std::erase(Candidates(), this); }

 private:
  // Keeping a list spares a search of the whole tree in scenes that have none.
  static std::vector<SceneBehaviour*>& Candidates() {
    static auto& candidates = *new std::vector<SceneBehaviour*>;
    return candidates;
  }

  static SceneBehaviour* FirstActive() {
    for (SceneBehaviour* candidate : Candidates()) {
      if (!candidate->IsDestroyed() && candidate->node().IsActiveInTree()) return candidate;
    }
    return nullptr;
  }

  static inline engine::Ref<SceneBehaviour> _instance;
};

/// The base of a scene's root component.
class Scene : public SceneBehaviour {
 public:
  /// The name of the active scene.
  const std::string& sceneName() const;
};

}  // namespace Tarnwell
