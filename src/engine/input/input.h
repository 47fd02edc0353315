#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/geometry.h"

namespace engine {

/// One touch, from the moment it lands until it lifts. Positions are design pixels from the centre of the screen.
struct Finger {
  /// No two touches ever share one, so keep this to recognise a finger later.
  int64_t id = 0;
  Vec2 startPosition{};
  Vec2 position{};

  /// Whether a touch at its present position belongs to the interface.
  bool IsOverUi() const;
};

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// What the player does. The window or the driver feeds it in at any time; it takes effect, in order, at the start of
/// the next frame.
namespace input {

inline constexpr double kHoldSeconds = 1;
inline constexpr double kLongestTapSeconds = 0.5;

/// Every finger is reported, over the interface or not, before any control hears of it.
struct Gestures {
  Event<const Finger&> fingerDown;
  Event<const Finger&> fingerUp;
  /// After `fingerUp`, for a short touch that stayed in place.
  Event<const Finger&> fingerTap;
  /// Once, when a finger has been down for `kHoldSeconds` of real time.
  Event<const Finger&> fingerHeldDown;
  /// Every frame from then on.
  Event<const Finger&> fingerHeld;
  Event<const Finger&> fingerHeldUp;
};

Gestures& gestures();

/// How many fingers are down, the one that `fingerDown` is reporting included.
int FingerCount();

/// Whether the back key went down this frame.
bool BackPressed();

/// `device` tells apart the fingers that are down at the same time. Positions are design pixels.
void FeedFingerDown(int64_t device, Vec2 position);
void FeedFingerMove(int64_t device, Vec2 position);
void FeedFingerUp(int64_t device);
/// Lifts every finger without a click or a tap, for when the window loses them.
void FeedCancel();
/// Positive notches scroll up and to the right.
void FeedWheel(Vec2 position, Vec2 notches);
void FeedKey(Key key);
/// Typed text, in UTF-8.
void FeedText(std::string text);
/// What an input method has put together so far.
void FeedComposition(std::string text);

/// Where text is being edited, in design pixels. The window takes text input only while there is such a place.
std::optional<Rect> TextInputArea();

}  // namespace input
}  // namespace engine
