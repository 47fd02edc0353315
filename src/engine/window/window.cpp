/*
 * Joins one SDL window to the engine: events go in and painted frames come out. HandleEvents first
 * matches SDL's text input to the field in use, then hands each event to Handle, which feeds
 * `input` in design coordinates or sets a flag for the main loop to poll. The size given to
 * `screen` at the start and on each change underlies the mapping of both mouse and touch. Draw
 * paints through the graphics card or, without one, into a bitmap that is copied to the window.
 */
#include "engine/window/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/drawing/frame.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/software_painter.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr float kSmallestScale = 0.3f;
/// Real fingers have numbers of 0 and up.
constexpr int64_t kMouse = -1;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

glm::ivec2 StartingSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize / 2.f;
  // The tighter side sets the scale, so the window keeps the design's shape. The floor wins on a
  // very small desktop, even where the window then does not fit.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kDesignSize;
  return glm::round(kDesignSize * std::max(std::min(room.x, room.y), kSmallestScale));
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  // Other keys pressed with Ctrl drop through to the plain ones below, so Ctrl with Left is still
  // Left.
  if (event.keysym.mod & KMOD_CTRL) {
    switch (event.keysym.sym) {
      case SDLK_a:
        return Key::SelectAll;
      case SDLK_c:
        return Key::Copy;
      case SDLK_x:
        return Key::Cut;
      case SDLK_v:
        return Key::Paste;
    }
  }
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

Vec2 TouchToDesign(const SDL_TouchFingerEvent& touch) {
  // SDL gives touches as shares of the window: 0.5 across a width of 800 is 400.
  return screen::WindowToDesign(Vec2(touch.x, touch.y) * Vec2(screen::WindowSize()));
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // With these events on, a touch would also arrive as a mouse press and be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    // Copied before SDL_Quit, which has to be called here because the destructor does not run when
    // the constructor throws.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on (" + reason +
                             "). Start the game from a desktop.");
  }
}

Window::Window(const std::string& title, const Sprite& icon) {
  const glm::ivec2 size = StartingSize();
  // Stays hidden until its smallest size and its icon are set.
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  gpu_ = GpuPainter::Create(window_.get());

  const glm::ivec2 smallest = kDesignSize * kSmallestScale;
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
  SetIcon(icon);
  // SDL can start with text input on; MatchTextInput turns it on when a field asks for it.
  SDL_StopTextInput();
  SDL_ShowWindow(window_.get());
  MatchScreenSize();
}

void Window::SetIcon(const Sprite& icon) {
  if (!icon) return;
  // Going through PNG takes the alpha out of the colours again, as the desktop expects.
  const std::string png = icon.EncodePng();
  // The stream reads png in place, without a copy, and SDL_TRUE closes it after loading.
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::HandleEvents(int waitMilliseconds) {
  MatchTextInput();
  SDL_Event event;
  // The wait takes its event off the queue, so it must be handled here; the loop below then
  // empties the rest.
  if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      Texture::ReleaseAll();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input::FeedFingerDown(kMouse, MouseToDesign(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Without the button held, the mouse does not count as a finger on the screen.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      input::FeedFingerMove(kMouse, MouseToDesign(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input::FeedFingerUp(kMouse);
      break;
    case SDL_MOUSEWHEEL:
      input::FeedWheel(MouseToDesign(event.wheel.mouseX, event.wheel.mouseY),
                       {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
      // A touchpad reports its fingers too, but they are not on the screen.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      input::FeedFingerDown(event.tfinger.fingerId, TouchToDesign(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      input::FeedFingerMove(event.tfinger.fingerId, TouchToDesign(event.tfinger));
      break;
    case SDL_FINGERUP:
      input::FeedFingerUp(event.tfinger.fingerId);
      break;
    case SDL_KEYDOWN:
      // While an input method composes, Enter, Backspace and the like belong to it and not to the
      // field.
      if (const auto key = KeyOf(event.key); key && !composing_) input::FeedKey(*key);
      break;
    case SDL_TEXTEDITING:
      composing_ = event.edit.text[0] != '\0';
      input::FeedComposition(event.edit.text);
      break;
    case SDL_TEXTINPUT:
      composing_ = false;
      input::FeedText(event.text.text);
      break;
  }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      MatchScreenSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      // The release may go unseen from here on, so a press must not be left open.
      input::FeedCancel();
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input::FeedCancel();
      break;
  }
}

void Window::MatchScreenSize() {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // On a dense desktop the painter can have 1600 pixels where the window counts 800 units; Density
  // then gives 2.
  screen::SetWindowSize(gpu_ ? gpu_->OutputSize() : size);
}

void Window::MatchTextInput() {
  const std::optional<Rect> area = input::TextInputArea();
  if (!area) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    // A composition cut off with its field would otherwise go on blocking the keys.
    composing_ = false;
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const Rect pixels = screen::DesignToWindow().Apply(*area);
  const glm::ivec2 corner = pixels.min / Density();
  const glm::ivec2 size = pixels.Size() / Density();
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
}

void Window::Draw() {
  if (!gpu_) return DrawInSoftware();
  PaintFrame(*gpu_);
  gpu_->Present();
}

void Window::DrawInSoftware() {
  Bitmap frame(screen::WindowSize());
  SoftwarePainter painter(frame);
  PaintFrame(painter);
  // The surface borrows the bitmap's pixels, so frame must outlive it. The window's own surface is
  // fetched anew for each frame because a resize invalidates it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.size.x, frame.size.y, 32,
                                                           frame.Stride(), SDL_PIXELFORMAT_XRGB8888));
  SDL_BlitSurface(surface.get(), nullptr, SDL_GetWindowSurface(window_.get()), nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

Vec2 Window::Density() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // At least 1, so that a window of no size does not divide by zero.
  return Vec2(screen::WindowSize()) / Vec2(glm::max(size, 1));
}

// Aims at the middle of the unit: at density 2, 10 becomes 21, the border between pixels 20 and
// 21.
Vec2 Window::MouseToDesign(int x, int y) const { return screen::WindowToDesign((Vec2(x, y) + 0.5f) * Density()); }

}  // namespace engine
