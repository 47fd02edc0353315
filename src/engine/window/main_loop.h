#pragma once

#include <string>

#include "engine/drawing/sprite.h"

namespace engine {

/// What the main loop runs.
class App {
 public:
  /// Once, when the window is open.
  virtual void Start() = 0;
  virtual void Frame() = 0;
  /// In place of frames, a few times a second, while the app is in the background.
  virtual void Idle() = 0;
  /// A resume also comes alone, with no pause before it, when the computer wakes from sleep.
  virtual void SetPaused(bool paused) = 0;
  /// Once, before the window closes.
  virtual void Quit() = 0;

 protected:
  ~App() = default;
};

/// Opens the window and the sound device, and runs the app at the target frame rate until it or the player ends it.
/// Throws `std::runtime_error`, with a message for the player, when there is no display.
void RunInWindow(App& app, const std::string& title, const Sprite& icon);

/// Shows a message in a small window of its own, which needs no renderer, and returns when the player has closed it.
/// Does nothing when the environment names no display.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace engine
