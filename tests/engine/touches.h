#pragma once

#include "engine/drawing/canvas.h"
#include "engine/frames.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"

/// A world with a canvas, and fingers to touch it with.
class TouchTest : public WorldTest {
 protected:
  static constexpr double kFrame = 1.0 / 50;

  void SetUp() override {
    WorldTest::SetUp();
    canvas = NewNode("Canvas");
    canvas->Add<engine::Canvas>();
  }

  engine::Node& Box(engine::Vec2 position, engine::Vec2 size) {
    return canvas->AddChild("box").SetPosition(position).SetSize(size);
  }

  /// A button that adds its letter to `clicks`.
  engine::Button& AddButton(engine::Node& node, char letter) {
    auto& button = node.Add<engine::Button>();
    button.onClick.Add([this, letter] { clicks += letter; });
    return button;
  }

  static void Down(engine::Vec2 position, int finger = 0) {
    engine::input::FeedFingerDown(finger, position);
    Frame(kFrame);
  }
  static void Move(engine::Vec2 position, int finger = 0) {
    engine::input::FeedFingerMove(finger, position);
    Frame(kFrame);
  }
  static void Up(int finger = 0) {
    engine::input::FeedFingerUp(finger);
    Frame(kFrame);
  }
  /// Down and up within one frame.
  static void Tap(engine::Vec2 position) {
    engine::input::FeedFingerDown(0, position);
    Up();
  }
  /// Puts a finger down and moves it, in ten frames. It stays down.
  static void Drag(engine::Vec2 from, engine::Vec2 to) {
    Down(from);
    for (int step = 1; step <= 10; ++step) Move(engine::Lerp(from, to, float(step) / 10));
  }
  static void Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kFrame) Frame(kFrame);
  }

  engine::Ref<engine::Node> canvas;
  std::string clicks;
};
