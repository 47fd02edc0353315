/*
 * Gives a test a world driven by a virtual clock that moves only when a frame is asked for, and
 * shuts that world down afterwards.
 */
#pragma once

#include "engine/time.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "support/test_support.h"

/// An empty world on a virtual clock.
class WorldTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::clock::UseVirtual(platform::clock::UtcNow());
    engine::time::SkipToNow();
  }
  void TearDown() override { engine::World::Shutdown(); }

  static void Frame(double seconds = 0.1) {
    // The clock moves first, so the step sees the time as passed.
    platform::clock::Advance(seconds);
    engine::World::Step();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static engine::Node& NewNode(std::string name = "node") { return engine::World::SceneRoot().AddChild(name); }
};
