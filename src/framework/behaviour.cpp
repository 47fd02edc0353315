/*
 * Ties event subscriptions to a component's life and finds its animator on demand.
 */
#include "framework/behaviour.h"

#include "engine/animator.h"
#include "engine/world.h"

namespace Tarnwell {

Behaviour::~Behaviour() {
  if (listens_) NotificationCenter::RemoveAllEventListeners(this);
}

void Behaviour::ListenWhileAlive(std::string_view name, EventHandler handler) {
  listens_ = true;
  // A component can be marked destroyed before its destructor unsubscribes it; events arriving in
  // between are dropped here.
  NotificationCenter::AddEventListener(name, this, [this, handler = std::move(handler)](const std::any& obj) {
    if (!IsDestroyed()) handler(obj);
  });
}

void Behaviour::ListenWhileShown(std::string_view name, EventHandler handler) {
  ListenWhileAlive(name, [this, handler = std::move(handler)](const std::any& obj) {
    if (IsRunning()) handler(obj);
  });
}

engine::Animator* SceneBehaviour::animator() {
  // Only a found animator is kept; a missing one is looked up again at the next call.
  if (!_animator) _animator = node().Get<engine::Animator>();
  return _animator.Get();
}

const std::string& Scene::sceneName() const { return engine::World::SceneName(); }

}  // namespace Tarnwell
