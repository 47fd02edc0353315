/*
 * Sends fingers and keys through the engine and checks who reacts. Positions are measured from the
 * canvas centre, and a button made by AddButton adds its letter to the shared `clicks`, so one
 * string tells which buttons clicked, how often and in what order. Tests with several cases empty
 * it between them. The later tests cover gestures, scene colliders and toggle groups.
 */
#include "engine/drawing/camera.h"
#include "engine/drawing/image.h"
#include "engine/input/hit_test.h"
#include "engine/touches.h"
#include "engine/widgets/toggle.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Input = TouchTest;

TEST_F(Input, AButtonLooksPressedUnderTheFingerAndClicksOnlyWhenLetGoOnIt) {
  using enum Control::State;
  Button& button = AddButton(Box({0, 0}, {200, 100}), 'a');
  std::vector<Control::State> states;
  button.onStateChanged.Add([&](Control::State state) { states.push_back(state); });

  Down({0, 0});
  Move({300, 0});
  Up();
  EXPECT_EQ(clicks, "");
  Down({0, 0});
  Move({300, 0});
  Move({90, 0});
  Up();
  EXPECT_EQ(clicks, "a");
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, "a");
  // The first press leaves and ends outside, giving Pressed and Normal. The second leaves, comes
  // back and is let go, giving two more such pairs. The tap on the disabled button adds nothing
  // after Disabled.
  EXPECT_THAT(states, ElementsAre(Pressed, Normal, Pressed, Normal, Pressed, Normal, Disabled));
}

TEST_F(Input, APressThatIsInterruptedDoesNotClick) {
  const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
      {"disabled for a moment",
       [](Button& button) {
         button.SetInteractable(false);
         button.SetInteractable(true);
       }},
      {"hidden for a moment", [](Button& button) { button.node().SetActive(false).SetActive(true); }},
      {"covered",
       [this](Button&) {
         Box({0, 0}, {750, 1334}).Add<Image>().raycastTarget = true;
       }},
      {"destroyed", [](Button& button) { button.node().Destroy(); }},
      {"the window lost the finger", [](Button&) { input::FeedCancel(); }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    Button& button = AddButton(Box({0, 0}, {200, 100}), 'a');
    Down({0, 0});
    // Some of these leave the button just as it was by the next frame, so comparing its state
    // between frames would not notice them; the press has to end at the change itself.
    interrupt(button);
    Frame();
    Up();
    EXPECT_EQ(clicks, "") << what;
    // This also removes the full-screen cover, which would block the next case.
    canvas->DestroyChildren();
  }
}

TEST_F(Input, TwoFingersOnOneButtonClickOnceAndItMayDestroyItself) {
  Button& button = AddButton(Box({0, 0}, {200, 100}), 'a');
  Down({0, 0}, 0);
  Down({10, 0}, 1);
  // Lifting the first of two fingers and then the other yields a single `a`.
  Up(1);
  Up(0);
  // The node goes away during its own click event. The first tap still counts and the second finds
  // nothing, which makes `aa`.
  button.onClick.Add([&] { button.node().Destroy(); });
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(clicks, "aa");
}

TEST_F(Input, TheFrontmostThingThatIsSeenTakesTheTouch) {
  Node& raised = Box({0, 400}, {100, 100});
  // The group lifts this button over `b`, which comes later in the tree and fills the screen.
  raised.Add<SortingGroup>(1);
  AddButton(raised, 'r');
  AddButton(Box({0, 0}, {750, 1334}), 'b');
  Box({-200, 0}, {100, 100}).Add<Image>();
  AddButton(Box({200, 0}, {100, 100}).SetOpacity(0), 't');
  AddButton(Box({0, -400}, {100, 100}), 'd').SetInteractable(false);
  Node& mask = Box({0, 0}, {100, 100});
  mask.Add<RectMask>();
  AddButton(mask.AddChild("tall").SetSize({100, 400}), 'm');

  // A plain image and a fully transparent button let the touch through to `b`, but a disabled
  // button swallows it. The masked button is 400 high, yet the mask ends at 50, so y = 40 hits it
  // and y = 60 does not.
  const std::pair<Vec2, const char*> cases[] = {{{0, 400}, "r"}, {{-200, 0}, "b"}, {{200, 0}, "b"},
                                                {{0, -400}, ""}, {{0, 40}, "m"},   {{0, 60}, "b"}};
  for (const auto& [position, expected] : cases) {
    Tap(position);
    EXPECT_EQ(std::exchange(clicks, ""), expected) << position.x << ", " << position.y;
  }
}

TEST_F(Input, ASmallButtonReachesBeyondItsLookButNotOverItsNeighbour) {
  AddButton(Box({0, 0}, {600, 200}), 'c');
  AddButton(Box({0, 0}, {30, 30}), 'a');
  AddButton(Box({40, 0}, {30, 30}), 'b');
  // A button 30 wide is reached up to about 40 from its centre, so -38 hits `a` and -42 falls to
  // `c`. Between the neighbours the nearer wins: 18 is 3 from the edge of `a` and 7 from that of
  // `b`, while 22 is the reverse.
  for (const auto& [x, expected] : {std::pair{-38.f, "a"}, {-42, "c"}, {14, "a"}, {18, "a"}, {22, "b"}, {78, "b"}}) {
    Tap({x, 0});
    EXPECT_EQ(std::exchange(clicks, ""), expected) << x;
  }
}

TEST_F(Input, GesturesTellTapsFromDragsAndHolds) {
  std::string heard;
  const auto listen = [&](Event<const Finger&>& gesture, char letter) {
    gesture.Add(*canvas, [&heard, letter](const Finger&) {
      // The held event repeats, so a run of them is written as one `h`.
      if (!heard.ends_with('h') || letter != 'h') heard += letter;
    });
  };
  input::Gestures& gestures = input::gestures();
  listen(gestures.fingerDown, 'd');
  listen(gestures.fingerUp, 'u');
  listen(gestures.fingerTap, 't');
  listen(gestures.fingerHeldDown, '[');
  listen(gestures.fingerHeld, 'h');
  listen(gestures.fingerHeldUp, ']');
  // In scaled time the 1.2 seconds waited below would be only 0.12, so the hold starts only if
  // gestures ignore the scale.
  time::SetScale(0.1);

  Tap({0, 0});
  EXPECT_EQ(std::exchange(heard, ""), "dut");
  Drag({0, 0}, {100, 0});
  Up();
  EXPECT_EQ(std::exchange(heard, ""), "du");
  Down({0, 0});
  Wait(0.9);
  EXPECT_EQ(heard, "d");
  Wait(0.3);
  Up();
  EXPECT_EQ(heard, "d[hu]");
}

TEST_F(Input, EachFingerKeepsItsIdentityAndKnowsWhetherItIsOverTheInterface) {
  AddButton(Box({0, 0}, {100, 100}), 'a');
  // The fingers are copied, because the handler is given only a reference.
  std::vector<Finger> down, up;
  input::gestures().fingerDown.Add(*canvas, [&](const Finger& finger) { down.push_back(finger); });
  input::gestures().fingerUp.Add(*canvas, [&](const Finger& finger) { up.push_back(finger); });
  Down({0, 0}, 0);
  Down({0, 300}, 1);
  Move({50, 300}, 1);
  Up(1);
  Up(0);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_TRUE(down[0].IsOverUi());
  EXPECT_FALSE(down[1].IsOverUi());
  EXPECT_NE(down[0].id, down[1].id);
  // Finger 1 is lifted first, so the first entry here matches the second one there.
  EXPECT_EQ(up[0].id, down[1].id);
  EXPECT_EQ(up[0].position - up[0].startPosition, Vec2(50, 0));
  EXPECT_EQ(clicks, "a");
}

TEST_F(Input, TheBackKeyLastsOneFrame) {
  input::FeedKey(Key::Back);
  Frame();
  EXPECT_TRUE(input::BackPressed());
  Frame();
  EXPECT_FALSE(input::BackPressed());
}

TEST_F(Input, CollidersAreHitThroughTheCamera) {
  NewNode().SetPosition({0, 10}).Add<Camera>();
  auto& ball = NewNode().SetPosition({1, 10}).SetScale(2).Add<Collider>(0.5f);
  auto& plank = NewNode().SetPosition({0, 10}).SetRotation(90).Add<Collider>(Vec2(4, 1));
  // With 100 units to a world unit, the ball is a circle of radius 100 around (100, 0): (180, 80)
  // is about 113 away and misses. The turned plank is 100 wide and 400 high. Both cover (40, 0),
  // and the plank takes it until it is disabled.
  const std::pair<Vec2, Collider*> cases[] = {
      {{190, 0}, &ball}, {{180, 80}, nullptr}, {{0, 190}, &plank}, {{-100, 0}, nullptr}, {{40, 0}, &plank}};
  for (const auto& [position, expected] : cases) EXPECT_EQ(HitScene(position), expected) << position.x;
  plank.SetEnabled(false);
  EXPECT_EQ(HitScene({40, 0}), &ball);
}

TEST_F(Input, AGroupKeepsOneToggleOnAndMayAllowNone) {
  auto& group = canvas->Add<ToggleGroup>();
  auto& left = Box({-100, 0}, {100, 100}).Add<Toggle>();
  auto& right = Box({100, 0}, {100, 100}).Add<Toggle>();
  left.shownWhenOn = left.node().AddChild("tick");
  std::vector<std::pair<bool, bool>> seen;
  for (Toggle* toggle : {&left, &right}) {
    group.Add(*toggle);
    // The listener notes both toggles at once, so the pairs below show that no event is raised
    // while both are on or both are off.
    toggle->onValueChanged.Add([&](bool) { seen.emplace_back(left.IsOn(), right.IsOn()); });
  }
  Tap({-100, 0});
  Tap({100, 0});
  Tap({100, 0});
  EXPECT_THAT(seen, ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(false, true)));
  EXPECT_FALSE(left.shownWhenOn->IsActive());
  group.allowSwitchOff = true;
  Tap({100, 0});
  EXPECT_FALSE(right.IsOn());
}

}  // namespace
