#pragma once

#include <functional>
#include <string_view>

#include "engine/animator.h"
#include "templates/kit/theme.h"

/// Clips that many templates share.
namespace kit {

// Endless idle motions. Each adds an animator of its own, after any that the node has.

/// One turn every `seconds`; clockwise when that is negative.
void Spin(engine::Node& node, float seconds);
void Pulse(engine::Node& node, float scale = 1.08f, float seconds = 1.2f);
void Bob(engine::Node& node, Vec2 reach, float seconds = 2);
void Breathe(engine::Node& node, float lowestOpacity = 0.4f, float seconds = 1.6f);

/// A clip event that plays a sound effect.
std::function<void()> SoundCue(std::string_view sound);

/// The four states of a panel that slides: "NormalShow", "NormalHide", "MoveIn" and "MoveOut". The moves lead into the
/// states at rest. Hidden, the panel lies `away` from its place and is transparent, so that it takes no touches.
struct SlideClips {
  SlideClips();

  /// Several nodes may slide together, each its own way.
  SlideClips& Slide(engine::Node& node, Vec2 away);

  /// Adds the states, with any events that have been put on the clips.
  void AddTo(engine::Animator& animator, bool startsShown);

  engine::Clip normalShow;
  engine::Clip normalHide;
  engine::Clip moveIn;
  engine::Clip moveOut;
};

/// Gives a node the states "PopOpen" and "PopClose" and the OpenCloseAnimator that plays them.
void AddOpenClose(engine::Node& node, engine::Clip open, engine::Clip close);
void AddPopOpenClose(engine::Node& node);
void AddFadeOpenClose(engine::Node& node);

}  // namespace kit
