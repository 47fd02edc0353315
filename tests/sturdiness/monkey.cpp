/*
 * Plays the game by feeding random input to the engine and letting a frame pass after each action.
 * `Act` rolls for one kind of action, while `FindWayBack` keeps to taps and the back key until the
 * menu bar is free. Taps on controls draw on `spots_`, which `LookAround` refills only now and
 * then, so a spot may be out of date. Whether the second finger is down is remembered from one
 * action to the next. The choices all come from `dice_`, so the order of the rolls is part of what
 * a seed repeats.
 */
#include "sturdiness/monkey.h"

#include <algorithm>
#include <limits>

#include "driver/shown_tree.h"
#include "engine/drawing/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "framework/game.h"
#include "framework/ui.h"
#include "platform/clock.h"

namespace input = engine::input;

namespace {

// The two ids must differ, since the second finger may stay down while the first one taps and
// drags.
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;
constexpr float kLongestFrame = 0.3f;
constexpr int kMostStepsBack = 1500;

// In seconds, from no time at all to nine days.
constexpr double kAbsences[] = {0, 1, 70, 3600, 30 * 3600, 9 * 86400};
constexpr double kClockShifts[] = {-400 * 86400, -86400, -3600, -5, 5, 3600, 86400, 400 * 86400};
constexpr const char* kWords[] = {
    "Nova",    "Voyager7",   "secret123", "a@b.example", "",         " ",
    "0",       "-1",         "1e999",     "{0}{1:x}{",   "%s%n",     "<color=#f",
    "</b><b>", "星际旅行者", "🚀🚀",        "a\nb\t",      "\"'\\;--", "99999999999999999999999999999999999999999999"};

/// Whether the flight's menu bar takes touches. Its tabs may still be locked: a new game, after clearing the data,
/// unlocks them one by one in its tutorial.
bool IsMenuInReach() {
  if (!Tarnwell::Game::UI->showingDlgs.empty()) return false;
  const ShownTree tree;
  const ShownTree::Entries menu = tree.Find("UIMenuBar");
  return !menu.empty() && !tree.Obstacle(*menu.front());
}

}  // namespace

void Monkey::Act() {
  // The bounds are running totals out of 1000 and must rise: 620 gives taps on controls 62%, 820
  // gives taps anywhere the next 20%, and the clock is left with the last 3 rolls, 0.3%.
  const size_t roll = dice_.Below(1000);
  if (roll < 620) {
    TapControl();
  } else if (roll < 820) {
    Tap(Anywhere());
  } else if (roll < 870) {
    Drag();
  } else if (roll < 900) {
    input::FeedWheel(Anywhere(), {0, dice_.Between(-8, 8)});
  } else if (roll < 940) {
    MoveSecondFinger();
  } else if (roll < 965) {
    Type();
  } else if (roll < 992) {
    input::FeedKey(engine::Key::Back);
  } else if (roll < 997) {
    driver_.Away(dice_.Pick(kAbsences));
  } else {
    driver_.ShiftClock(dice_.Pick(kClockShifts));
  }
  PassFrame();
}

bool Monkey::FindWayBack() {
  input::FeedCancel();
  // Must follow the cancel, or the next `MoveSecondFinger` would lift a finger that is no longer
  // down.
  secondFingerDown_ = false;
  for (int step = 0; step < kMostStepsBack; ++step) {
    if (IsMenuInReach()) return true;
    if (dice_.OneIn(3)) {
      input::FeedKey(engine::Key::Back);
    } else if (dice_.OneIn(3)) {
      Tap(Anywhere());
    } else {
      TapControl();
    }
    PassFrame();
  }
  return false;
}

void Monkey::LookAround() {
  // Three looks in four keep the top layer alone. With sorting orders 0, 5 and 3, the 0 is noted,
  // the 5 clears the list and takes its place, and the 3 is skipped.
  const bool topLayerOnly = !dice_.OneIn(4);
  int topLayer = std::numeric_limits<int>::min();
  spots_.clear();
  const ShownTree tree;
  for (const ShownTree::Entry& entry : tree.All()) {
    if (!entry.shown || !entry.clip.Contains(entry.box.Center()) || !entry.node->Get<engine::Control>()) continue;
    if (topLayerOnly && entry.sortingOrder < topLayer) continue;
    if (topLayerOnly && entry.sortingOrder > topLayer) spots_.clear();
    topLayer = entry.sortingOrder;
    spots_.push_back({entry.box.Center(), entry.node->Get<engine::InputField>() != nullptr});
  }
}

engine::Vec2 Monkey::Anywhere() {
  const engine::Rect screen = engine::screen::VisibleRect();
  return {dice_.Between(screen.min.x, screen.max.x), dice_.Between(screen.min.y, screen.max.y)};
}

void Monkey::Tap(engine::Vec2 position) {
  input::FeedFingerDown(kFirstFinger, position);
  input::FeedFingerUp(kFirstFinger);
}

void Monkey::TapControl() {
  // Looking is dear, and a tap where a control has just been is worth having too.
  if (spots_.empty() || dice_.OneIn(3)) LookAround();
  if (spots_.empty()) return;
  const Spot spot = dice_.Pick(spots_);
  Tap(spot.position);
  // The tap comes first to give the field the focus, and the text follows within the same frame.
  if (spot.takesText) return Type();
  if (dice_.OneIn(10)) Tap(spot.position);
  if (dice_.OneIn(20)) Tap(dice_.Pick(spots_).position);
}

void Monkey::Type() {
  if (dice_.OneIn(2)) input::FeedKey(engine::Key::SelectAll);
  input::FeedText(dice_.Pick(kWords));
  // `Below` starts at 0, so adding 1 leaves out the key of value 0 and makes `Paste` the last one
  // possible.
  if (dice_.OneIn(2)) input::FeedKey(engine::Key(1 + dice_.Below(size_t(engine::Key::Paste))));
}

void Monkey::Drag() {
  input::FeedFingerDown(kFirstFinger, Anywhere());
  input::FeedFingerMove(kFirstFinger, Anywhere());
  // The frame between the moves lets the game see the finger held down, rather than a press and
  // release at once.
  PassFrame();
  input::FeedFingerMove(kFirstFinger, Anywhere());
  input::FeedFingerUp(kFirstFinger);
}

void Monkey::MoveSecondFinger() {
  // One call puts the finger down and the next lifts it, so the actions in between are played with
  // two fingers.
  secondFingerDown_ = !secondFingerDown_;
  if (!secondFingerDown_) return input::FeedFingerUp(kSecondFinger);
  input::FeedFingerDown(kSecondFinger, spots_.empty() || dice_.OneIn(2) ? Anywhere() : dice_.Pick(spots_).position);
}

void Monkey::PassFrame() {
  // One frame in four passes without the clock moving.
  if (!dice_.OneIn(4)) platform::clock::Advance(dice_.Between(0, kLongestFrame));
  driver_.RunFrames();
}
