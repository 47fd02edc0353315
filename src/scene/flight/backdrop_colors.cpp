/*
 * Three small components that set background colours: one creates a gradient on its node, one
 * cycles the main camera's colour, and one copies its two colours into an existing gradient every
 * frame.
 */
#include "scene/flight/backdrop_colors.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/gradient.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/random.h"
#include "platform/log.h"
#include "platform/number_text.h"

void GradientBackground::OnCreate() { node().SetSize({6, 12}).Add<engine::Gradient>(topColor, bottomColor); }

void BGColorChanger::OnStart() { ThisCarm = engine::Camera::Main(); }

void BGColorChanger::Update() {
  // Without this, the remainder below would divide by zero.
  if (Colors.empty()) return;
  if (engine::time::Now() - mTime >= Interval) {
    mTime = engine::time::Now();
    _index = (_index + 1) % Colors.size();
    platform::log::Info("New ---------------------------------");
  }
  // The part of the interval that has passed: 0.5 seconds into an interval of 2 gives 0.25. With
  // eight colours, index 7 blends towards index 0.
  const auto share = static_cast<float>((engine::time::Now() - mTime) / Interval);
  platform::log::Info("{}", platform::Format(">>>per: {0:.00}", share));
  ThisCarm->backgroundColor = Lerp(Colors[_index], Colors[(_index + 1) % Colors.size()], share);
}

void BGColorChanger::ChangeBGColor() {
  if (Colors.size() > 1) ThisCarm->backgroundColor = Colors[Tarnwell::Random::Index(Colors.size() - 1)];
}

void LRColorChanger::OnStart() { renderer = node().Get<engine::Gradient>(); }

void LRColorChanger::Update() {
  renderer->topColor = startColor;
  renderer->bottomColor = endColor;
}
