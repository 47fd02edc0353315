/*
 * Draws the small looping pictures that go with the tutorial's lessons. DrawLesson picks a drawing
 * function by step; that function places sprites on the stage and writes their motion into one
 * shared clip, which the caller gets back to play. Helpers such as Tap, Appear, Rise and Flare add
 * tracks for a single node, timed around the moment of the tap. Parts with a shorter rhythm, such
 * as the tapping hand, carry an animator of their own. Nodes placed later lie over earlier ones,
 * so the order of calls matters.
 */
#include "templates/tutorial/lesson_pictures.h"

#include <algorithm>

#include "templates/kit/kit.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

// Each lesson is a loop in which a finger taps something, and something comes of it.
constexpr float kLoop = 2.6f;
// The finger lands at 0.7 s, which leaves 1.9 s of the loop for what comes of it.
constexpr float kTapAt = 0.7f;

// Returns the node and not the box, because the clip's tracks are written against nodes.
Node& Put(const Box& stage, std::string_view sprite, float size, Vec2 at, Color ink = color::kWhite) {
  return stage.Picture("Picture", sprite, size).Ink(ink).node().SetPosition(at);
}

// An empty group at an offset from the stage's centre. Children placed at {0, 0} sit on that
// point, and moving, scaling or fading the group does the same to them all.
Box Spot(const Box& stage, Vec2 at) { return stage.Group("Spot").Pin(anchor::kCenter, at); }

void Tap(Clip& clip, const Box& stage, Vec2 at, float when, float length) {
  const Box spot = Spot(stage, at);
  Node& ripple = Put(spot, "effects/ring", 150, {0, 0}, color::kSpeed);
  Node& hand = Put(spot, "tutorial/hand", 130, {0, 0}).SetPivot({0.36f, 0.94f});
  const Vec2 lifted(20, -26);
  // Both spans are clamped so that no key falls before the start or after the end of the loop. A
  // lesson's tap at 0.7 of 2.6 s uses the full 0.25 and 0.45, giving keys at 0.45, 0.7 and 1.15. A
  // loop of 0.52 s with the tap at 0.182 shortens them to 0.182 and 0.338, so the motion runs from
  // exactly 0 to 0.52.
  const float reach = std::min(0.25f, when);
  const float fade = std::min(0.45f, length - when);
  // The hand comes down to offset zero at `when`, shrinks slightly on contact and lifts again. The
  // ripple stays invisible until that moment, jumps to full opacity with the step and fades as it
  // grows.
  clip.Offset(hand, {{when - reach, lifted}, {when, {0, 0}, Ease::InQuad}, {when + fade, lifted, Ease::InOutSine}})
      .Scale(hand, {{when - reach, 1}, {when, 0.88f}, {when + fade, 1}})
      .Scale(ripple, {{when, 0.2f}, {when + fade, 1, Ease::OutCubic}})
      .Opacity(ripple, {{0, 0}, {when, 1, Ease::Step}, {when + fade, 0}});
}

void Tap(Clip& clip, const Box& stage, Vec2 at) { Tap(clip, stage, at, kTapAt, kLoop); }

/// Pops a node in at `when`, and fades it as the loop ends.
void Appear(Clip& clip, Node& node, float when) {
  // With `when` at 0.7 the node is opaque at 0.82, full size at 1.05, and fades from 2.35 to 2.6.
  // Keep `when` below about 2.2, or the keys fall out of order. The scale track ends at 1, so a
  // node with a scale of its own should be wrapped in a Spot.
  clip.Scale(node, {{when, 0.3f}, {when + 0.35f, 1, Ease::OutBack}})
      .Opacity(node, {{when, 0}, {when + 0.12f, 1}, {kLoop - 0.25f, 1}, {kLoop, 0}});
}

// Drifts by `by` within a second and is gone after 1.2 s. A start later than 1.4 would run past
// the end of the loop; the latest in use is 1.3.
void Rise(Clip& clip, Node& node, float when, Vec2 by) {
  clip.Offset(node, {{when, {0, 0}}, {when + 1, by, Ease::OutCubic}})
      .Opacity(node, {{when, 0}, {when + 0.1f, 1}, {when + 0.8f, 1}, {when + 1.2f, 0}});
}

// The body is the group that holds both sprites, so a track on it moves the whole ship. The flame
// is kept apart because it is scaled by itself.
struct Rocket {
  Box body;
  Node& flame;
};

Rocket AddRocket(const Box& stage, Vec2 at, float scale) {
  const Box body = Spot(stage, at);
  body->SetScale(scale);
  // Placed before the hull so that it lies behind it. The pivot at the top makes it grow downwards
  // from the tail instead of around its middle.
  Node& flame = Put(body, "ship/flame", 200, {0, -112}).SetPivot(anchor::kTop);
  Put(body, "ship/body", 350, {0, 0});
  return {body, flame};
}

void Flare(Clip& clip, Node& flame) {
  // Starts and ends at 0.6, so the flame doesn't jump when the loop restarts.
  clip.Scale(flame, {{kTapAt, 0.6f}, {kTapAt + 0.25f, 1.25f, Ease::OutBack}, {kLoop - 0.4f, 1.15f}, {kLoop, 0.6f}});
}

/// The gold button of an upgrade list, and the finger that presses it.
void PressButton(Clip& clip, const Box& stage, std::string_view glyph, std::string_view currency) {
  const Vec2 at(150, 10);
  const auto button = stage.Panel("Button", look::kPrimary.face).Size(170, 92).Pin(anchor::kCenter, at);
  button.Glyph(glyph, 46, color::kOnGold).Pin(anchor::kCenter, {-30, 3});
  button.Picture("Currency", currency, 48).Pin(anchor::kCenter, {30, 3});
  // Shrinks just before the tap and is back at full size 0.2 s after it, so the button seems to
  // give under the finger. The hand lands slightly off its centre, at {154, -12}.
  clip.Scale(button.node(), {{kTapAt - 0.05f, 1}, {kTapAt, 0.92f}, {kTapAt + 0.2f, 1}});
  Tap(clip, stage, at + Vec2(4, -22));
}

void AddRays(Clip& clip, const Box& stage, Vec2 at, Color ink) {
  Node& rays = Put(stage, "effects/rays", 400, at, ink.WithAlpha(0.55f));
  Appear(clip, rays, kTapAt);
  // Fifty degrees isn't a full turn, so the angle jumps back on restart. That goes unseen, because
  // Appear keeps the rays invisible from the loop's end until the tap.
  clip.Rotation(rays, {{0, 0}, {kLoop, -50}});
}

void DrawLaunch(Clip& clip, const Box& stage) {
  const Rocket rocket = AddRocket(stage, {-70, -22}, 0.5f);
  Put(stage, "planets/earth", 760, {-70, -368});
  // The ship climbs from 0.9 to 2.1 s and vanishes at 2.2. The step at 2.3 puts it back on the
  // ground while it is invisible, and it fades in again by 2.6. Changing one of these times means
  // checking the others, or the jump back will show.
  clip.Offset(*rocket.body,
              {{kTapAt + 0.2f, {0, 0}}, {kLoop - 0.5f, {0, 360}, Ease::InCubic}, {kLoop - 0.3f, {0, 0}, Ease::Step}})
      .Opacity(*rocket.body, {{0, 1}, {kLoop - 0.4f, 0, Ease::Step}, {kLoop - 0.3f, 0}, {kLoop, 1}})
      .Scale(rocket.flame, {{kTapAt, 0}, {kTapAt + 0.4f, 1}, {kLoop - 0.4f, 0, Ease::Step}});
  for (const float side : {-1.0f, 1.0f}) {
    Rise(clip, Put(stage, "effects/smoke", 110, {-70 + side * 24, -88}), kTapAt + 0.1f, {side * 70, 10});
  }
  Tap(clip, stage, {130, 50});
}

void DrawTapping(Clip& clip, const Box& stage) {
  // Five beats of 0.52 s make exactly one loop of 2.6 s, so the streaks, the ship and the hand
  // stay in step with the coins.
  constexpr float kBeat = 0.52f;
  for (const Vec2 at : {Vec2(-230, 40), Vec2(-170, -70), Vec2(-10, 70), Vec2(40, -50), Vec2(235, 0)}) {
    Node& streak = Put(stage, "effects/streak", 150, at, color::kSpeed.WithAlpha(0.6f));
    Clip fall(kBeat);
    fall.Loop().Offset(streak, {{0, {0, 230}}, {kBeat, {0, -230}}});
    // Each streak needs its own animator, since its clip repeats every beat while the shared clip
    // lasts the whole lesson.
    streak.Add<engine::Animator>().AddState("Fall", std::move(fall)).AsDefault();
  }
  const Rocket rocket = AddRocket(stage, {-90, 36}, 0.5f);
  Bob(*rocket.body, {0, 9}, kBeat);
  Pulse(rocket.flame, 1.3f, kBeat);
  Rise(clip, Put(stage, "icons/coin", 48, {-10, 20}), 0.2f, {10, 80});
  Rise(clip, Put(stage, "icons/coin", 48, {-170, 20}), 1.3f, {-10, 80});
  AddTappingHand(Spot(stage, {130, 50}), kBeat);
}

void DrawUpgrade(Clip& clip, const Box& stage) {
  AddRays(clip, stage, {-110, 20}, color::kSpeed);
  // The returned Rocket is a temporary, but its flame refers to a node on the stage, which stays.
  Flare(clip, AddRocket(stage, {-110, 44}, 0.48f).flame);
  Rise(clip, Put(stage, "icons/boost", 60, {-205, -30}, color::kGood), kTapAt, {0, 90});
  Rise(clip, Put(stage, "icons/boost", 60, {-15, -50}, color::kGood), kTapAt + 0.25f, {0, 90});
  PressButton(clip, stage, "bolt", "icons/coin");
}

void DrawEngine(Clip& clip, const Box& stage) {
  AddRays(clip, stage, {-110, 20}, color::kReward);
  const Rocket rocket = AddRocket(stage, {-110, 36}, 0.56f);
  Flare(clip, rocket.flame);
  for (const float side : {-1.0f, 1.0f}) {
    const Box mount = Spot(rocket.body, {side * 84, 4});
    // The mount is added after the flame and hull, so it is moved to the front of the child list
    // to lie behind them.
    mount->SetAsFirstSibling();
    Put(mount, "effects/flame_ion", 80, {0, -40}).SetPivot(anchor::kTop);
    Put(mount, "ship/engine_01_1", 100, {0, 0}).SetScale({side, 1});
    // The mount pops in and not the engine, because the scale track would overwrite the -1 that
    // mirrors the left engine.
    Appear(clip, *mount, kTapAt);
  }
  PressButton(clip, stage, "rocket", "icons/coin");
}

void DrawAsteroid(Clip& clip, const Box& stage) {
  Node& rock = Put(stage, "objects/asteroid_coin_1", 150, {0, 20});
  // The rock drifts in, comes to rest exactly at the tap and fades within 0.15 s, as the five
  // coins fly out from the same point.
  clip.Offset(rock, {{0, {-10, 50}}, {kTapAt, {0, 0}}})
      .Rotation(rock, {{0, 25}, {kTapAt, 0}})
      .Opacity(rock, {{0, 0}, {0.15f, 1}, {kTapAt, 1}, {kTapAt + 0.15f, 0}});
  AddRays(clip, stage, {0, 20}, color::kReward);
  for (const Vec2 by : {Vec2(-130, 30), Vec2(-70, 85), Vec2(70, 85), Vec2(130, 30), Vec2(-90, -60)}) {
    Rise(clip, Put(stage, "icons/coin", 60, {0, 20}), kTapAt, by);
  }
  Put(stage, "objects/asteroid_gem_2", 84, {-215, -70});
  Put(stage, "objects/asteroid_coin_3", 64, {220, 85});
  Tap(clip, stage, {10, 5});
}

void DrawBlackHole(Clip& clip, const Box& stage) {
  Node& hole = Put(stage, "objects/black_hole", 220, {120, 20});
  // Two full turns end at the angle they began with, and the scale also returns to 0.8, so the
  // restart is seamless.
  clip.Rotation(hole, {{0, 0}, {kLoop, 720}})
      .Scale(hole, {{kTapAt, 0.8f}, {kTapAt + 0.4f, 1.2f, Ease::OutBack}, {kLoop - 0.4f, 1.2f}, {kLoop, 0.8f}});
  const Rocket rocket = AddRocket(stage, {-150, -20}, 0.42f);
  rocket.body->SetRotation(-80);
  Flare(clip, rocket.flame);
  // The ship is pulled 80 units towards the hole after the tap, holds there from 1.3 to 2.0 s and
  // drifts back by the loop's end.
  clip.Offset(*rocket.body, {{kTapAt, {0, 0}},
                             {kTapAt + 0.6f, {80, 14}, Ease::OutCubic},
                             {kLoop - 0.6f, {80, 14}},
                             {kLoop, {0, 0}, Ease::InOutSine}});
  Tap(clip, stage, {130, 5});
}

void DrawBuilding(Clip& clip, const Box& stage) {
  AddRays(clip, stage, {-110, -10}, color::kScience);
  Put(stage, "planets/earth", 760, {-110, -368});
  // The pivot at the bottom makes the building grow up from the ground.
  Appear(clip, Put(stage, "tutorial/observatory", 170, {-110, -104}).SetPivot(anchor::kBottom), kTapAt);
  Rise(clip, Put(stage, "icons/science", 54, {-190, 20}), kTapAt + 0.3f, {-20, 80});
  Rise(clip, Put(stage, "icons/science", 54, {-30, 20}), kTapAt + 0.6f, {20, 80});
  PressButton(clip, stage, "building", "icons/coin");
}

void DrawResearch(Clip& clip, const Box& stage) {
  AddRays(clip, stage, {-110, 0}, color::kScience);
  Node& flask = Put(stage, "icons/science", 170, {-110, -30});
  // A wobble that dies down: 10, -9, 5 and then upright again at 1.2 s. The bulb lights up at 1.0,
  // before it has settled.
  clip.Rotation(flask,
                {{kTapAt, 0}, {kTapAt + 0.1f, 10}, {kTapAt + 0.25f, -9}, {kTapAt + 0.4f, 5}, {kTapAt + 0.5f, 0}});
  Appear(clip, Put(stage, "icons/bulb", 70, {-110, 98}, color::kReward), kTapAt + 0.3f);
  Rise(clip, Put(stage, "effects/star", 50, {-150, 30}), kTapAt + 0.2f, {-60, 60});
  Rise(clip, Put(stage, "effects/star", 50, {-70, 30}), kTapAt + 0.4f, {60, 60});
  PressButton(clip, stage, "flask", "icons/science");
}

void DrawHomecoming(Clip& clip, const Box& stage) {
  Put(stage, "planets/earth", 330, {-160, -20});
  Put(stage, "planets/planet_04_small", 130, {205, 70});
  const Rocket rocket = AddRocket(stage, {0, 0}, 0.3f);
  // Uses Position, not Offset, so these are places on the stage and the {0, 0} given to AddRocket
  // plays no part. The ship fades out as it reaches the planet, and the rewards appear from 1.3 s.
  // This lesson has no tap.
  clip.Position(*rocket.body, {{0, {150, 50}}, {1.5f, {-60, 0}, Ease::InOutSine}})
      .Opacity(*rocket.body, {{0, 0}, {0.2f, 1}, {1.4f, 1}, {1.6f, 0}});
  rocket.body->SetRotation(103);
  Appear(clip, Put(stage, "icons/people", 90, {50, -75}, color::kGood), 1.3f);
  Appear(clip, Put(stage, "icons/boost", 80, {150, -75}, color::kSpeed), 1.5f);
}

}  // namespace

Clip DrawLesson(TutStep step, const Box& stage) {
  // The table follows the order of the steps from TUT_LAUNCH on, and the index is the distance
  // from it: TUT_LAUNCH gives 0, DrawLaunch. The step must be one of these nine, and a new lesson
  // needs its entry in the matching place.
  constexpr void (*kLessons[])(Clip&, const Box&) = {DrawLaunch,   DrawTapping,  DrawUpgrade,
                                                     DrawEngine,   DrawAsteroid, DrawBlackHole,
                                                     DrawBuilding, DrawResearch, DrawHomecoming};
  Clip clip(kLoop);
  kLessons[int(step) - int(TutStep::TUT_LAUNCH)](clip.Loop(), stage);
  return clip;
}

void AddTappingHand(const Box& parent, float seconds) {
  Clip clip(seconds);
  // Lands at 35% of the loop, so the hand keeps the same rhythm at any length. Unlike DrawLesson,
  // this plays the clip itself, through an animator on the parent.
  Tap(clip.Loop(), parent, {0, 0}, seconds * 0.35f, seconds);
  parent.Add<engine::Animator>().AddState("Tap", std::move(clip)).AsDefault();
}

}  // namespace templates
