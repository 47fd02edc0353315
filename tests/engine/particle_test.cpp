/*
 * Steps particle systems through frames, 0.1 s long unless a test names another length, and judges
 * them by count, by state and by a captured pixel.
 */
#include "engine/drawing/particle_system.h"
#include "engine/picture.h"

namespace engine {
namespace {

using Particles = PictureTest;

TEST_F(Particles, ABurstPlaysOnceAndStopsWhenItsLastParticleHasGone) {
  auto& system = Show<ParticleSystem>({}, ParticleSettings{.duration = 0.25f, .looping = false, .bursts = {{0, 7}}});
  EXPECT_FALSE(system.IsStopped());
  Frames(9);
  EXPECT_EQ(system.ParticleCount(), 7);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_FALSE(system.IsStopped());
  Frames(2);
  EXPECT_TRUE(system.IsStopped());

  system.Emit(3);
  EXPECT_EQ(system.ParticleCount(), 3);
  EXPECT_FALSE(system.IsStopped());
}

TEST_F(Particles, AFieldIsAsDenseAtAnySpeedAndFrameLength) {
  auto& system =
      Show<ParticleSystem>({}, ParticleSettings{.prewarm = true, .rate = 20, .bursts = {{0.5f, 5}}, .lifetime = 2});
  // The 50 are 20 a second for a life of 2 s, plus two live bursts of 5. At speed 0 only
  // prewarming can have filled the field; at 120 x 0.021 = 2.52 s a single frame outlasts every
  // particle.
  for (auto [speed, frame] : {std::pair{0.f, 0.1}, {1.f, 0.013}, {4.f, 0.31}, {120.f, 0.021}}) {
    system.simulationSpeed = speed;
    for (int i = 0; i < 20; ++i) Frame(frame);
    EXPECT_NEAR(system.ParticleCount(), 50, 1) << speed;
  }
  system.Stop();
  Frame();
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(Particles, FlyFallAndFadeAndStayBehindOnlyInWorldSpace) {
  for (bool worldSpace : {false, true}) {
    auto& system = NewNode().Add<ParticleSystem>(ParticleSettings{.direction = 0,
                                                                  .worldSpace = worldSpace,
                                                                  .lifetime = 2,
                                                                  .speed = 1,
                                                                  .gravity = {0, -4},
                                                                  .size = 0.1f,
                                                                  .colors = {Color::Hex(0xff0000)},
                                                                  .alphaOverLife = {1, 0}});
    system.Emit(1);
    system.node().SetPosition({1, 0});
    Frames(10);
    // In 1 s the particle goes 1 unit right and 4 / 2 = 2 down, at 100 pixels a unit. Only in
    // local space does the node's later move add 100 more. Halfway through its life the red is at
    // half strength.
    EXPECT_THAT(At({worldSpace ? 100 : 200, -200}), LooksLike(0xff800000));
    system.node().Destroy();
  }
}

}  // namespace
}  // namespace engine
