/*
 * Queues the input that is fed in and plays it back once a frame, in the world's input phase. The
 * feed functions just append closures to `fed`; ProcessFrame runs them in order, which updates
 * `touches`, raises gestures and passes keys and text to the focused control. Each touch joins the
 * Finger that listeners see with the Press that works the controls.
 */
#include "engine/input/input.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/fault.h"
#include "engine/input/hit_test.h"
#include "engine/input/press.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

bool Finger::IsOverUi() const { return HitInterface(position) != nullptr; }

namespace input {
namespace {

struct Touch {
  Finger finger;
  Press press;
  double landedAt = 0;
  // Stays set once the finger has gone too far, so wandering back does not make it a tap.
  bool strayed = false;
  bool held = false;
};

std::vector<std::function<void()>> fed;
std::map<int64_t, Touch> touches;
// Gives each landing a new id, even when the device number is reused. Ids start at 1, as 0 is what
// Control resets its finger to.
int64_t touchCount = 0;
bool backPressed = false;

/// A listener that throws must not leave a finger stuck on a control.
void Report(const Event<const Finger&>& gesture, const Finger& finger) {
  Guard(World::Root(), [&] { gesture(finger); });
}

void Lift(int64_t device, bool cancelled) {
  // Taken out of the map before any listener runs, so FingerCount no longer includes it, while
  // `entry` keeps the touch alive to the end.
  auto entry = touches.extract(device);
  if (!entry) return;
  Touch& touch = entry.mapped();
  Report(gestures().fingerUp, touch.finger);
  if (touch.held) Report(gestures().fingerHeldUp, touch.finger);
  // A cancelled finger still raises fingerUp, and fingerHeldUp if it was held, but never a tap.
  if (cancelled) return touch.press.Cancel();
  if (!touch.strayed && time::RealNow() - touch.landedAt <= kLongestTapSeconds) {
    Report(gestures().fingerTap, touch.finger);
  }
  touch.press.End();
}

void Land(int64_t device, Vec2 position) {
  // If the device never reported a lift, its old touch is cancelled first.
  Lift(device, true);
  const Finger finger{.id = ++touchCount, .startPosition = position, .position = position};
  Touch& touch = touches.emplace(device, Touch{finger, Press(finger.id, position), time::RealNow()}).first->second;
  // Found first, so that a dialog which this touch opens is not pressed by it too.
  const Ref<Node> hit = HitInterface(position);
  Report(gestures().fingerDown, finger);
  // The Ref reads null if a fingerDown listener has destroyed the node.
  touch.press.Begin(hit.Get());
}

void Slide(int64_t device, Vec2 position) {
  const auto entry = touches.find(device);
  if (entry == touches.end()) return;
  Touch& touch = entry->second;
  touch.finger.position = position;
  touch.strayed |= glm::distance(position, touch.finger.startPosition) > Press::kDragThreshold;
  touch.press.Move(position);
}

void ReportHolds() {
  for (auto& [device, touch] : touches) {
    if (time::RealNow() - touch.landedAt < kHoldSeconds) continue;
    // The exchange lets fingerHeldDown through once; fingerHeld follows in that frame and in each
    // later one.
    if (!std::exchange(touch.held, true)) Report(gestures().fingerHeldDown, touch.finger);
    Report(gestures().fingerHeld, touch.finger);
  }
}

void PressKey(Key key) {
  Focusable* focused = Focusable::Focused();
  backPressed |= key == Key::Back;
  if (!focused) return;
  // The back key only ends the focus and is not passed to the field, though BackPressed reports it
  // all the same.
  if (key == Key::Back) return focused->Unfocus();
  focused->OnKey(key);
}

/// The keyboard does not stay with a field that has been disabled.
void CheckFocus() {
  if (Focusable* focused = Focusable::Focused(); focused && !focused->Interactable()) focused->Unfocus();
}

void ProcessFrame() {
  backPressed = false;
  CheckFocus();
  // The queue is moved out first, so input fed by a step waits for the next frame instead of
  // changing the list being walked. Each step has its own guard, so one that throws does not stop
  // the rest.
  for (const auto& step : std::exchange(fed, {})) Guard(World::Root(), step);
  for (auto& [device, touch] : touches) touch.press.Update();
  ReportHolds();
}

// Initialising this constant is what hooks ProcessFrame into the frame; the comma expression
// merely gives it a value.
[[maybe_unused]] const bool registered = (World::AddSystem(World::Phase::Input, ProcessFrame), true);

}  // namespace

Gestures& gestures() {
  // Created on first use, so listeners can be added even during static initialisation.
  static Gestures gestures;
  return gestures;
}

int FingerCount() { return static_cast<int>(touches.size()); }

bool BackPressed() { return backPressed; }

void FeedFingerDown(int64_t device, Vec2 position) {
  fed.emplace_back([=] { Land(device, position); });
}

void FeedFingerMove(int64_t device, Vec2 position) {
  fed.emplace_back([=] { Slide(device, position); });
}

void FeedFingerUp(int64_t device) {
  fed.emplace_back([=] { Lift(device, false); });
}

void FeedCancel() {
  // Looks up the first entry anew each time, because Lift removes it.
  fed.emplace_back([] {
    while (!touches.empty()) Lift(touches.begin()->first, true);
  });
}

void FeedWheel(Vec2 position, Vec2 notches) {
  fed.emplace_back([=] { TurnWheel(position, notches); });
}

void FeedKey(Key key) {
  fed.emplace_back([=] { PressKey(key); });
}

void FeedText(std::string text) {
  fed.emplace_back([text = std::move(text)] {
    if (Focusable* focused = Focusable::Focused()) focused->OnText(text);
  });
}

void FeedComposition(std::string text) {
  fed.emplace_back([text = std::move(text)] {
    if (Focusable* focused = Focusable::Focused()) focused->OnComposition(text);
  });
}

std::optional<Rect> TextInputArea() {
  const Focusable* focused = Focusable::Focused();
  return focused ? std::optional(focused->node().WorldRect()) : std::nullopt;
}

}  // namespace input
}  // namespace engine
