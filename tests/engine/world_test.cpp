/*
 * Runs small node trees through frames and checks the order of hooks, the lifetime of nodes and
 * the timing of routines, tweens and animators. Tracer writes its hooks to the shared trace, and
 * Actor lends its update and its routines to callbacks, some of which write there too. A frame
 * without a given length is 0.1 s, which the frame counts below rely on.
 */
#include "engine/world.h"

#include <algorithm>
#include <utility>

#include "engine/animator.h"
#include "engine/event.h"
#include "engine/frames.h"
#include "engine/tween.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

Trace trace;

struct Tracer : Component {
  // The label is read when the hook runs, so a template that sets it after Add still has it in
  // time for create.
  void Note(const char* hook) { trace.push_back(label + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string label = "unset";
};

struct Actor : Component {
  void Update() override {
    if (onUpdate) onUpdate();
  }
  // Wait and callback are taken by value and so live in the coroutine's frame until it ends,
  // whatever becomes of the caller's.
  Routine After(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
  }
  Routine Sequence() {
    trace.push_back("begun");
    co_await After(Seconds(1), [] { trace.push_back("inner"); });
    co_await Until([this] { return go; });
    trace.push_back("done");
  }

  std::function<void()> onUpdate;
  bool go = false;
};

TEST_F(WorldTest, HooksWaitForTheTemplateAndForTheNodeToBeShown) {
  Node& root = Prefab([](Node& node) {
                 node.Add<Tracer>().label = "a";
                 node.AddChild("hidden").SetActive(false).Add<Tracer>().label = "b";
               }).Instantiate();
  Frame();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "a enable", "a start", "a update"));

  root.Find("hidden")->SetActive(true);
  // Destroyed before a frame has run, so 'b' is created and enabled but never started. Both are
  // disabled, parent first, before either is destroyed.
  root.Destroy();
  Frame();
  EXPECT_THAT(trace, ElementsAre("b create", "b enable", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(WorldTest, ANewSceneStartsBeforeAnythingUpdatesAgain) {
  World::RegisterScenes({{"Next", [](Node& scene) { scene.Add<Tracer>().label = "new"; }}});
  Node& kept = World::SceneRoot().AddChild("kept", [](Node& node) { node.Add<Tracer>().label = "kept"; });
  World::KeepAcrossScenes(kept);
  const Ref old = NewNode();
  Frame();
  trace.clear();

  World::LoadScene("Next");
  Frame();
  EXPECT_THAT(trace, ElementsAre("new create", "new enable", "new start", "kept update", "new update"));
  EXPECT_FALSE(old);
  EXPECT_EQ(World::SceneName(), "Next");
}

TEST_F(WorldTest, ARefIsEmptyOnceDestroyedAndNeverFindsAnotherObject) {
  const Ref node = NewNode("first");
  node->Destroy();
  EXPECT_FALSE(node);
  // The Ref tests false at once, but the node itself is still there until the frame, so its name
  // can be read.
  EXPECT_EQ(node->name, "first");

  Frame();
  NewNode("takes the freed slot");
  EXPECT_FALSE(node);
  EXPECT_THROW(node->SetActive(false), std::logic_error);
}

TEST_F(WorldTest, ANodeCanBeDestroyedFromInsideAnythingThatItOwns) {
  using Call = std::function<void()>;
  Event<> event;
  // Each way hands the callback to something that ends with the actor: a hook, a timer, a routine,
  // a tween, a clip or a listener. The looping 0.04 s clip ends twice within one 0.1 s frame, and
  // the first tween would call at each step and again at its end, yet only one call may come.
  const std::function<void(Actor&, Call)> ways[] = {
      [](Actor& actor, Call call) { actor.onUpdate = call; },
      [](Actor& actor, Call call) { actor.InvokeRepeating(0.1, 0.1, call); },
      [](Actor& actor, Call call) { actor.StartRoutine(actor.After(Seconds(0.1), call)); },
      [](Actor& actor, Call call) { actor.StartRoutine(actor.After(EndOfFrame(), call)); },
      [](Actor& actor, Call call) { tween::Value(actor, 1, [call](float) { call(); }).OnComplete(call); },
      [](Actor& actor, Call call) { tween::Fade(actor.node(), 0, 0.1).OnComplete(call); },
      [](Actor& actor, Call call) { actor.node().Add<Animator>().AddState("A", Clip(0.04).Loop().AtEnd(call)); },
      [&](Actor& actor, Call call) { event.Add(actor, call); },
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(&way - ways);
    const Ref parent = NewNode();
    Actor& actor = parent->AddChild("child").Add<Actor>();
    int calls = 0;
    way(actor, [&] {
      parent->Destroy();
      // Writes to the actor after its parent is destroyed, so the object has to outlive the
      // callback.
      actor.go = ++calls;
    });
    if (auto* animator = actor.node().Get<Animator>()) animator->Play("A");
    for (int i = 0; i < 15; ++i) {
      event();
      Frame();
    }
    EXPECT_FALSE(parent);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(WorldTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  test::ExpectException("Actor on /faulty: boom");
  NewNode("faulty").Add<Actor>().onUpdate = [] { throw std::runtime_error("boom"); };
  NewNode().Add<Tracer>();
  Frame();
  EXPECT_EQ(trace.back(), "unset update");
}

TEST_F(WorldTest, AFrameLongerThanTwoSecondsStoodStillForAllButTheLongestFrame) {
  // The delta is capped at kLongestFrame; the rest counts as standstill only when the whole frame
  // exceeds two seconds, so not at 1.9.
  for (const auto& [length, stoodStill] :
       {std::pair{1.9, 0.0}, {2.5, 2.5 - time::kLongestFrame}, {3.0, 3 - time::kLongestFrame}}) {
    SCOPED_TRACE(length);
    Frame(length);
    EXPECT_NEAR(time::StoodStill(), stoodStill, 1e-9);
    EXPECT_NEAR(time::UnscaledDelta(), std::min(length, time::kLongestFrame), 1e-9);
  }
  // A return from the background counts its absence itself: nothing of it stood still, at once and in the next frame.
  Frame(10);
  // The 10 s frame has left a standstill behind, so the 0 after the return shows it being cleared.
  World::Pause(true);
  platform::clock::Advance(60);
  World::Pause(false);
  EXPECT_EQ(time::StoodStill(), 0);
  Frame(0.1);
  EXPECT_EQ(time::StoodStill(), 0);
  EXPECT_NEAR(time::UnscaledDelta(), 0.1, 1e-9);
}

TEST_F(WorldTest, RoutinesNestAndFollowGameTime) {
  Actor& actor = NewNode().Add<Actor>();
  time::SetScale(0.5);
  actor.StartRoutine(actor.Sequence());
  actor.StartRoutine(actor.After(RealSeconds(1), [] { trace.push_back("real"); }));
  // At half scale 19 frames are 1.9 real seconds but 0.95 of game time, just short of Seconds(1).
  Frames(19);
  EXPECT_THAT(trace, ElementsAre("begun", "real"));
  Frames(5);
  EXPECT_EQ(trace.back(), "inner");
  actor.go = true;
  Frame();
  EXPECT_EQ(trace.back(), "done");
}

TEST_F(WorldTest, HidingEndsRoutinesAndPollsButNotDelayedCalls) {
  Actor& actor = NewNode().Add<Actor>();
  actor.StartRoutine(actor.After(Seconds(1), [] { trace.push_back("routine"); }));
  actor.InvokeWhileShown(1, 1, [] { trace.push_back("poll"); });
  actor.Invoke(1, [] { trace.push_back("call"); });
  actor.Invoke(1, [] { trace.push_back("cancelled"); }).Cancel();
  actor.node().SetActive(false);
  // Hidden for 1.2 s, long enough for the delayed call. The 1.2 s after that would let the routine
  // or the poll show up if being shown brought them back.
  Frames(12);
  actor.node().SetActive(true);
  Frames(12);
  EXPECT_THAT(trace, ElementsAre("call"));
}

TEST_F(WorldTest, AnchoredRectanglesFollowTheirParent) {
  Node& parent = NewNode().SetSize({200, 100}).SetPosition({10, 0}).SetScale(2);
  Node& inset = parent.AddChild("inset").Stretch({.left = 10, .top = 20});
  Node& corner = inset.AddChild("corner").SetSize({10, 10}).Pin(anchor::kTopRight, {-5, 0});
  parent.SetSize({400, 100});
  EXPECT_EQ(inset.Size(), Vec2(390, 80));
  // The inset's top right corner is (200, 30) in the parent. Pinned 5 to the left of it, the
  // corner's own top right is at 195 x 2 + 10 = 400 and 30 x 2 = 60.
  EXPECT_EQ(corner.WorldRect().max, Vec2(400, 60));

  corner.SetParent(World::SceneRoot(), true);
  EXPECT_EQ(corner.WorldPosition(), Vec2(400, 60));
}

TEST_F(WorldTest, ClipEventsFireOnceHoweverLongTheFrame) {
  for (const double frame : {0.01, 0.1, 0.3}) {
    Node& node = NewNode();
    auto& animator = node.Add<Animator>();
    const auto note = [](const char* what) { return [what] { trace.push_back(what); }; };
    animator.AddState("A", Clip(0.1).Event(0, note("a0")).AtEnd(note("a1"))).Then("B");
    animator.AddState("B", Clip(0.15).Opacity(node, {{0, 1}, {0.15, 0}}).Event(0.05, note("b")));
    animator.Play("A");
    // A 0.3 s frame is longer than both clips together, 0.1 + 0.15, and no event may be lost or
    // doubled for it.
    for (double elapsed = 0; elapsed < 1; elapsed += frame) Frame(frame);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a0", "a1", "b")) << frame;
    EXPECT_EQ(node.Opacity(), 0);

    animator.Play("B");
    Frame();
    EXPECT_THAT(trace, IsEmpty()) << "playing the current state does not restart it";
  }
}

TEST_F(WorldTest, AParameterSwitchesOnlyItsOwnLayer) {
  auto& animator = NewNode().Add<Animator>();
  animator.AddState("Slow", Clip(1).Loop()).When("speed", 2, "Fast").AsDefault();
  animator.AddState("Fast", Clip(1).Loop());
  animator.AddState("Jump", Clip(1), 3);
  animator.Reset();
  animator.Play("Jump", 0.25);
  animator.SetInteger("speed", 2);
  Frame();
  EXPECT_EQ(animator.CurrentState(), "Fast");
  // 0.25 plus one frame of 0.1 in a clip of 1 s: the switch to Fast left layer 3 alone.
  EXPECT_NEAR(animator.NormalizedTime(3), 0.35, 1e-5);
}

TEST_F(WorldTest, ATweenWaitsForItsDelayAndEndsOnItsLastPoint) {
  Node& node = NewNode();
  int completions = 0;
  tween::Path(node, {{100, 0}, {100, 100}}, 1).SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { ++completions; });
  Frames(4);
  EXPECT_EQ(node.Position(), Vec2(0, 0));
  Frames(6);
  // 1 s less the delay of 0.5 is half the tween, and half of the 200 long path from the node's own
  // (0, 0) is the corner.
  EXPECT_LT(glm::distance(node.Position(), {100, 0}), 2);
  Frames(10);
  EXPECT_EQ(node.Position(), Vec2(100, 100));
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
