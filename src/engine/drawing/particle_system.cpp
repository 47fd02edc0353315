/*
 * Keeps particles as birth values and works out where they are only when drawing. `Update` moves a
 * private clock through `Advance`, which removes the dead, then emits what fell due during the
 * step, each particle with its exact birth time. `Draw` turns the age, clock minus birth, into
 * position, size and colour. The clock, the start of the emission and the particle list are shared
 * by all of this, and emission times are counted from that start.
 */
#include "engine/drawing/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/node.h"
#include "engine/time.h"

namespace engine {
namespace {

/// Apart from the game's source of chance, so that a change of looks does not change how a seeded game plays.
float Pick(ParticleSettings::Range range) {
  static std::mt19937 generator;
  // A constant takes no number from the generator, so it does not shift the values that others
  // draw.
  if (range.min == range.max) return range.min;
  return Lerp(range.min, range.max, static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()));
}

template <class T>
T Sample(const std::vector<T>& keys, float share, T fallback) {
  // With keys {0, 1, 1, 0}, a share of 0.1 is place 0.3 and gives 0.3. At share 1 the index is
  // already the last key, so the next one is held back to it.
  if (keys.empty()) return fallback;
  const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  emissionStart_ = clock_;
  // Runs one longest lifetime in a single step, which fills the system with particles of different
  // ages. It is skipped while older particles are still alive, as the jump would age them too.
  if (settings.prewarm && particles_.empty()) Advance(settings.lifetime.max);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(clock_);
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  // Clears `emitting_`, without which the next `Play` would return at once.
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  // The clock rests while nothing is emitted or alive.
  if (!IsStopped() && simulationSpeed > 0) Advance(time::Delta() * simulationSpeed);
}

void ParticleSystem::Advance(double seconds) {
  const double from = clock_ - emissionStart_;
  clock_ += seconds;
  // The dead go before new ones are emitted, since they would take up room under `maxParticles`.
  std::erase_if(particles_, [this](const Particle& each) { return clock_ - each.birth >= each.lifetime; });
  if (!emitting_) return;

  const double to = clock_ - emissionStart_;
  // What was born more than the longest lifetime ago is dead by now. After a step of 10 seconds
  // with lifetimes up to 2, only the last 2 seconds are emitted.
  EmitBetween(std::max(from, to - settings.lifetime.max), to);
  if (!settings.looping && to > settings.duration) emitting_ = false;
}

void ParticleSystem::EmitBetween(double from, double to) {
  if (settings.rate > 0) {
    const double end = settings.looping ? to : std::min<double>(to, settings.duration);
    // Particle n is due at n / rate, so steps neither repeat nor miss one, however long they are.
    // At rate 10, a step from 0.05 to 0.25 emits n = 1 and 2, born at 0.1 and 0.2.
    for (double n = std::ceil(from * settings.rate); n < end * settings.rate; ++n)
      Spawn(emissionStart_ + n / settings.rate);
  }
  const bool repeats = settings.looping && settings.duration > 0;
  for (const auto& burst : settings.bursts) {
    double due = burst.time;
    // Moves on to the first repeat that is not before `from`. A burst at 0.5 with a duration of 2
    // and `from` at 5 goes 3 rounds on, to 6.5.
    if (repeats && due < from) due += std::ceil((from - due) / settings.duration) * settings.duration;
    for (; due >= from && due < to; due += settings.duration) {
      for (int i = 0; i < burst.count; ++i) Spawn(emissionStart_ + due);
      // Also ends the loop for a looping system of duration 0, where `due` would not move on.
      if (!repeats) break;
    }
  }
}

void ParticleSystem::Spawn(double birth) {
  const float lifetime = Pick(settings.lifetime);
  // At the limit a particle is dropped, not put off. One that has already outlived its time is
  // dropped too, and with it a lifetime of 0, by which `Draw` would divide.
  if (ParticleCount() >= settings.maxParticles || clock_ - birth >= lifetime) return;

  const float degrees = Pick(settings.direction);
  const Vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  // A sprite's top points up, at 90 degrees, so a particle that sets out to the right, at 0, is
  // turned by -90.
  constexpr float kUp = 90;
  Particle particle{.birth = birth,
                    .lifetime = lifetime,
                    .start = inBox * settings.box + direction * Pick(settings.radius),
                    .velocity = direction * Pick(settings.speed),
                    .size = Pick(settings.size),
                    .rotation = Pick(settings.rotation) + (settings.alignToDirection ? degrees - kUp : 0),
                    .spin = Pick(settings.spin),
                    .color = Sample(settings.colors, Pick({0, 1}), Color())};
  // Fixes the particle in the world with the node's transform at this moment, so later moves of
  // the node do not carry it along. Gravity is not converted and then acts along the world's axes.
  if (settings.worldSpace) {
    const Transform toWorld = node().LocalToWorld();
    particle.start = toWorld.Apply(particle.start);
    particle.velocity = toWorld.ApplyToVector(particle.velocity);
    particle.size *= glm::length(toWorld.xAxis);
    particle.rotation += glm::degrees(std::atan2(toWorld.xAxis.y, toWorld.xAxis.x));
  }
  particles_.push_back(particle);
}

void ParticleSystem::Draw(Painter& painter) {
  const Sprite& sprite = settings.sprite;
  if (particles_.empty() || sprite.IsMissing()) return;
  Texture& texture = sprite ? *sprite.Pixels() : Texture::White();
  // Half of a width of 1 and the height that goes with it: a 100 x 200 sprite gives (0.5, 1). Each
  // particle scales this by its size.
  const Vec2 half = Vec2(1, settings.stretch * (sprite ? sprite.Size().y / sprite.Size().x : 1)) / 2.f;
  // The painter applies the node's transform to what it is given, so particles kept in world space
  // have it undone first.
  const Transform toLocal = settings.worldSpace ? node().LocalToWorld().Inverse() : Transform();

  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(clock_ - particle.birth);
    const float life = age / particle.lifetime;
    // The distance covered at a speed that fades as exp(-drag * age), in seconds of full speed.
    // With drag 2 it is about 0.43 after one second and nears 0.5. Gravity is added separately and
    // is not slowed.
    const float travel = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    const Vec2 position = particle.start + particle.velocity * travel + settings.gravity * (age * age / 2);
    const float size = particle.size * Sample(settings.sizeOverLife, life, 1.f);
    Color tint = color * particle.color * Sample(settings.colorOverLife, life, Color());
    tint.a *= Sample(settings.alphaOverLife, life, 1.f);
    painter.DrawRect({texture, tint, settings.blend}, {-half * size, half * size}, Painter::kWhole,
                     toLocal * Transform::From(position, particle.rotation + particle.spin * age, {1, 1}));
  }
}

}  // namespace engine
