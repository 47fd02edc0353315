/*
 * Copies templates into the scene and retires nodes after a delay or once their particles have
 * stopped.
 */
#include "framework/scene_utilities.h"

#include "engine/drawing/particle_system.h"

engine::Node& Tarnwell::MorvaneExtension::DuplicateOn(const engine::Prefab& go, engine::Node* parent) {
  engine::Node& copy = go.Instantiate().SetActive(true);
  if (parent) copy.SetParent(*parent, true);
  return copy;
}

void AutoDestroy::OnBegin() { node().DestroyAfter(destroyAfter); }

void ParticleAutoDestroy::OnBegin() {
  ps = node().Get<engine::ParticleSystem>();
  if (ps && ps->settings.duration <= 0) return;
  // A particle born at the very end still lives out its time: duration 2 and longest lifetime 3
  // give 5 seconds. Without a particle system the wait is 1.
  Invoke(ps ? ps->settings.duration + ps->settings.lifetime.max : 1, [this] { AutoDestroy(); });
}

void InactiveAfterParticleStoped::OnBegin() { _ps = node().Get<engine::ParticleSystem>(); }

void InactiveAfterParticleStoped::Update() {
  if (_ps->IsStopped()) node().SetActive(false);
}
