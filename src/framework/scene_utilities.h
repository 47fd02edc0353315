#pragma once

#include <string_view>

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Tarnwell::MorvaneExtension {

/// The child of that name, or the node at a slash-separated path; null when there is none.
inline engine::Node* FindChild(const engine::Node& go, std::string_view name) { return go.Find(name); }

template <class T>
T* GetComponentOnChild(const engine::Node& go, std::string_view name) {
  const engine::Node* child = FindChild(go, name);
  return child ? child->Get<T>() : nullptr;
}

/// An active copy of a template, which keeps its place in the world when it is put below `parent`.
engine::Node& DuplicateOn(const engine::Prefab& go, engine::Node* parent);

}  // namespace Tarnwell::MorvaneExtension

/// Destroys its node some seconds after its first frame.
class AutoDestroy final : public Tarnwell::SceneBehaviour {
 public:
  float destroyAfter = 2;

 protected:
  void OnBegin() override;
};

/// Destroys its node once the particle effect on it has had the time to play.
class ParticleAutoDestroy final : public Tarnwell::SceneBehaviour {
 protected:
  void OnBegin() override;

 private:
  void AutoDestroy() { DestroyGameObject(); }

  engine::Ref<engine::ParticleSystem> ps;
};

/// Hides its node whenever the particle effect on it has stopped.
class InactiveAfterParticleStoped final : public Tarnwell::SceneBehaviour {
 public:
  void Update() override;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::ParticleSystem> _ps;
};

/// A number that a template can keep beside an animator. Nothing acts on it.
struct LoopCount final : engine::Component {
  int count = 1;
};
