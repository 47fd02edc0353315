/*
 * Turns short keyframe clips into animator states on a node. The idle motions each wrap one clip
 * in a looping default state, while SlideClips gathers tracks for several nodes in four clips and
 * then hands them to one animator. AddOpenClose ties an opening and a closing clip to a reporter
 * component, and the pop and fade variants merely supply its clips. Clips are moved into the
 * animator, so tracks and events have to be complete before a state is added.
 */
#include "templates/kit/motion.h"

#include <cmath>

#include "framework/audio_manager.h"
#include "framework/dialog.h"
#include "framework/game.h"

namespace kit {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Node;

constexpr float kCloseSeconds = 0.12f;

void Idle(Node& node, Clip& clip) { node.Add<engine::Animator>().AddState("Idle", std::move(clip.Loop())).AsDefault(); }

// The last key repeats the first, so a looped clip starts again without a jump. Pulse with its
// defaults goes from 1.0 to 1.08 at 0.6 s and is back at 1.0 at 1.2 s.
template <class Value>
engine::Keys<Value> ThereAndBack(Value from, Value to, float seconds) {
  return {{0, from}, {seconds / 2, to, Ease::InOutSine}, {seconds, from, Ease::InOutSine}};
}

}  // namespace

// The length of a clip cannot carry the direction, so the sign moves to the angle: -4 seconds
// gives a clip of 4 seconds that turns from 0 to -360.
void Spin(Node& node, float seconds) {
  const float length = std::abs(seconds);
  Idle(node, Clip(length).Rotation(node, {{0, 0}, {length, std::copysign(360.0f, seconds)}}));
}

void Pulse(Node& node, float scale, float seconds) {
  Idle(node, Clip(seconds).Scale(node, ThereAndBack(1.0f, scale, seconds)));
}

// The node swings to both sides of its place and starts at -reach, so the whole travel is twice
// `reach`.
void Bob(Node& node, Vec2 reach, float seconds) {
  Idle(node, Clip(seconds).Offset(node, ThereAndBack(-reach, reach, seconds)));
}

void Breathe(Node& node, float lowestOpacity, float seconds) {
  Idle(node, Clip(seconds).Opacity(node, ThereAndBack(1.0f, lowestOpacity, seconds)));
}

// The sound is loaded once, when the cue is made, and the closure keeps it. The effects setting is
// read each time the event fires, so a change applies to cues that already exist. Without an audio
// manager the cue does nothing.
std::function<void()> SoundCue(std::string_view sound) {
  return [clip = engine::AudioClip::Load(sound)] {
    const auto& audio = Tarnwell::Game::audioManager;
    if (audio && audio->efxEnabled) audio->PlayEfx(clip);
  };
}

SlideClips::SlideClips() : moveIn(kSlideSeconds), moveOut(kSlideSeconds) {}

// Each of the four clips gets both offset and opacity for the node, so no state leaves a value
// behind from the one before. Calls add up, one for each node.
SlideClips& SlideClips::Slide(Node& node, Vec2 away) {
  const Vec2 home(0, 0);
  normalShow.Offset(node, {{0, home}}).Opacity(node, {{0, 1}});
  normalHide.Offset(node, {{0, away}}).Opacity(node, {{0, 0}});
  // Opacity is full at 0.125 s, halfway through the move; on the way out the fade takes the second
  // half.
  moveIn.Offset(node, {{0, away}, {kSlideSeconds, home, Ease::OutCubic}})
      .Opacity(node, {{0, 0}, {kSlideSeconds / 2, 1}});
  moveOut.Offset(node, {{0, home}, {kSlideSeconds, away, Ease::InCubic}})
      .Opacity(node, {{kSlideSeconds / 2, 1}, {kSlideSeconds, 0}});
  return *this;
}

// Empties the four clips into the animator, so it is the last call on a SlideClips and can be made
// just once.
void SlideClips::AddTo(engine::Animator& animator, bool startsShown) {
  auto& shown = animator.AddState("NormalShow", std::move(normalShow));
  auto& hidden = animator.AddState("NormalHide", std::move(normalHide));
  (startsShown ? shown : hidden).AsDefault();
  animator.AddState("MoveIn", std::move(moveIn)).Then("NormalShow");
  animator.AddState("MoveOut", std::move(moveOut)).Then("NormalHide");
}

void AddOpenClose(Node& node, Clip open, Clip close) {
  auto& animator = node.Add<engine::Animator>();
  auto& reporter = node.Add<Tarnwell::OpenCloseAnimator>();
  // The state's name is copied into the event because the event outlives this call; the reporter
  // is held by reference and sits on the same node as the animator.
  const auto addState = [&](const std::string& state, Clip& clip) {
    animator.AddState(state, std::move(clip.AtEnd([&reporter, state] { reporter.OnAnimationFinished(state); })));
  };
  addState(reporter.animationOpen, open);
  addState(reporter.animationClose, close);
  // A dialog opens at its usual pace while the game runs in slow motion.
  animator.useRealTime = true;
}

void AddPopOpenClose(Node& node) {
  AddOpenClose(node,
               Clip(kPopSeconds)
                   .Scale(node, {{0, 0.82f}, {kPopSeconds, 1, Ease::OutBack}})
                   .Opacity(node, {{0, 0.2f}, {kPopSeconds / 2, 1}}),
               Clip(kCloseSeconds)
                   .Scale(node, {{0, 1}, {kCloseSeconds, 0.9f, Ease::InQuad}})
                   .Opacity(node, {{0, 1}, {kCloseSeconds, 0}}));
}

void AddFadeOpenClose(Node& node) {
  // It never starts quite transparent, since that would let touches through.
  AddOpenClose(node, Clip(kPopSeconds).Opacity(node, {{0, 0.05f}, {kPopSeconds, 1}}),
               Clip(kCloseSeconds).Opacity(node, {{0, 1}, {kCloseSeconds, 0}}));
}

}  // namespace kit
