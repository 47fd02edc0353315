/*
 * Spawns burst prefabs at world positions and moves one shared trail along with a held finger.
 * Manual taps arrive in design pixels and are converted, automatic ones land at random, and both
 * end in AddParticleEffect, where a flag kept by the boost skill's begin and finish events picks
 * the prefab.
 */
#include "scene/play/go_tap_effect.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/particle_system.h"
#include "platform/random.h"
#include "scene/skills/tap_skills.h"

namespace {

/// How far from the middle of the world an automatic tap may land.
constexpr engine::Vec2 kAutoTapReach{3.75f, 3};

}  // namespace

void GOTapEffect::OnInit() {
  ListenWhileAlive(GOSkillAutoTap::Notify_SKillAutoTapOnce, [this] {
    using platform::random::Range;
    AddParticleEffect({Range(-kAutoTapReach.x, kAutoTapReach.x), Range(-kAutoTapReach.y, kAutoTapReach.y)});
  });
  ListenWhileAlive(GOSkillTapBoost::Notify_SkillTapBoostBegin, [this] { _isBoostTime = true; });
  ListenWhileAlive(GOSkillTapBoost::Notify_SkillTapBoostFinish, [this] { _isBoostTime = false; });
}

void GOTapEffect::TapScreen(engine::Vec2 screenPos) { AddParticleEffect(engine::Camera::DesignToWorld(screenPos)); }

void GOTapEffect::AddParticleEffect(engine::Vec2 pos) {
  (_isBoostTime ? prefabTapWithBoost : prefabTap).Instantiate(node()).SetWorldPosition(pos);
}

// May be called repeatedly during a hold: each call moves the same trail to the new position.
void GOTapEffect::HeldScreen(engine::Vec2 screenPos) {
  particleGoldFinger->node().SetWorldPosition(engine::Camera::DesignToWorld(screenPos)).SetActive(true);
  particleGoldFinger->Play();
}

void GOTapEffect::CancelHeldScreen() {
  particleGoldFinger->Stop();
  particleGoldFinger->node().SetActive(false);
}

void ParticleTap::OnBegin() {
  if (!ps) ps = node().Get<engine::ParticleSystem>();
}

// Polls the particle system, so no lifetime has to be kept in step with the prefab.
void ParticleTap::Update() {
  if (ps->IsStopped()) DestroyGameObject();
}
