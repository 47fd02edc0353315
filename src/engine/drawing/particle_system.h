#pragma once

#include <vector>

#include "engine/drawing/painter.h"
#include "engine/drawing/sprite.h"
#include "engine/graphic.h"

namespace engine {

/// What a particle system emits. Lengths are in its node's units: world units in the scene, design pixels below a
/// canvas. Times are seconds of game time, and angles are degrees anticlockwise from the right.
struct ParticleSettings {
  /// Each particle draws its own value from between the two. One number is a constant.
  struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float low, float high) : min(low), max(high) {}
    float min;
    float max;
  };

  struct Burst {
    float time = 0;
    int count = 0;
  };

  /// Without one, particles are plain squares.
  Sprite sprite;
  Blend blend = Blend::Normal;

  /// How long one round of emission lasts.
  float duration = 1;
  bool looping = true;
  /// Starts whenever it is enabled.
  bool playOnEnable = true;
  /// Starts as if it had been running for a while.
  bool prewarm = false;
  /// Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 500;

  /// Particles start anywhere in a box of this size around the node,
  Vec2 box{0, 0};
  /// and this far out from there along their direction: a range from 0 gives a disc, a constant gives a ring.
  Range radius;
  Range direction{0, 360};
  /// Leaves particles behind when the node moves, instead of taking them along.
  bool worldSpace = false;

  Range lifetime = 1;
  Range speed;
  Vec2 gravity{0, 0};
  /// How quickly the starting speed fades: it falls to about a third in 1 / `drag` seconds.
  float drag = 0;

  /// A particle's width. Its height follows from the sprite's shape, times `stretch`.
  Range size = 1;
  float stretch = 1;
  Range rotation;
  /// Degrees a second.
  Range spin;
  /// Turns the top of the sprite the way that the particle sets out.
  bool alignToDirection = false;

  /// Each particle takes a colour from somewhere along this ramp.
  std::vector<Color> colors;

  /// Factors spread evenly over a particle's life and blended between: {0, 1, 1, 0} fades in, holds and fades out.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;
};

/// Emits and draws particles. A particle's path is a formula of its age, so a frame that is not drawn costs almost
/// nothing. Hiding the node stops and clears the system.
class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings what = {}) : settings(std::move(what)) {}

  /// Starts a round of emission, unless one is under way.
  void Play();
  /// Ends the emission. The particles live out their lives.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  /// Adds particles at once, playing or not.
  void Emit(int count);

  /// Whether it is emitting.
  bool IsPlaying() const { return emitting_; }
  /// Whether the emission has ended and the last particle has gone.
  bool IsStopped() const { return !emitting_ && particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(Painter& painter) override;

  ParticleSettings settings;
  /// Multiplies the passing of time; at 0 the particles stand still.
  float simulationSpeed = 1;

 private:
  struct Particle {
    double birth;
    float lifetime;
    Vec2 start;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  void Advance(double seconds);
  /// Emits what falls due from `from` up to but not including `to`, both counted from the start of the emission.
  void EmitBetween(double from, double to);
  void Spawn(double birth);

  std::vector<Particle> particles_;
  double clock_ = 0;
  double emissionStart_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
