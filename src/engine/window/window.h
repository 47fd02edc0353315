#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/drawing/gpu_painter.h"
#include "engine/drawing/owned.h"
#include "engine/drawing/sprite.h"

namespace engine {

/// The game's window on the desktop: portrait at first, and resizable. It keeps `screen` at its size and feeds `input`.
class Window {
 public:
  /// Throws `std::runtime_error`, with a message for the player, when there is no display.
  Window(const std::string& title, const Sprite& icon);

  /// Takes in what has happened, waiting that long at most for the first thing to happen.
  void HandleEvents(int waitMilliseconds = 0);

  /// Paints the world and shows it.
  void Draw();

  bool IsMinimised() const { return minimised_; }
  /// Whether the player has closed it, or the process was sent SIGINT or SIGTERM.
  bool IsCloseRequested() const { return closeRequested_; }

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  void SetIcon(const Sprite& icon);
  void MatchScreenSize();
  void MatchTextInput();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void DrawInSoftware();

  /// Window pixels to one of the desktop's own units, in which it reports the mouse.
  Vec2 Density() const;
  Vec2 MouseToDesign(int x, int y) const;

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  /// Null without a graphics card.
  std::unique_ptr<GpuPainter> gpu_;
  bool minimised_ = false;
  bool closeRequested_ = false;
  bool composing_ = false;
};

}  // namespace engine
