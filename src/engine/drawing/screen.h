#pragma once

#include "engine/geometry.h"

/// The part of the window that shows the game. It is always 750 design pixels wide and 1334 to 1750 high; a window of
/// any other shape shows it centred.
///
/// Window pixels count from the window's top left with y down. Design pixels count from the centre with y up.
namespace engine::screen {

inline constexpr float kMaxDesignHeight = 1750;

/// Without a window, the size of the picture that a capture gives. It starts as the design size.
void SetWindowSize(glm::ivec2 pixels);
glm::ivec2 WindowSize();

/// The visible area in design pixels.
Vec2 VisibleSize();
inline Rect VisibleRect() { return {VisibleSize() / -2.f, VisibleSize() / 2.f}; }

/// The visible area in window pixels: its top left corner and its size.
glm::ivec2 Origin();
glm::ivec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// Window pixels to a design pixel.
float Scale();

Vec2 WindowToDesign(Vec2 pixel);
Vec2 DesignToWindow(Vec2 point);
Transform DesignToWindow();

/// The frames a second that the window aims for.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace engine::screen
