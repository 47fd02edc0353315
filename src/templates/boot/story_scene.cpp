/*
 * Builds the opening story as one node tree with an animator that plays it page by page. Each
 * entry of the page table pairs a caption key with a function that draws the page and adds its
 * motion to the page's clip. BuildStoryScene turns each clip into an animator state and links it
 * to the next. All clips share one curtain, which covers the change of pages; the first clip also
 * starts the music, and the last one tells the story component that it is over.
 */
#include <iterator>

#include "engine/drawing/draw_order.h"
#include "engine/world.h"
#include "framework/audio_manager.h"
#include "game/game.h"
#include "scene/flow/guide_story_scene.h"
#include "templates/boot/flying_ship.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

constexpr float kPageSeconds = 4.2f;
constexpr float kFadeSeconds = 0.4f;

/// A picture as wide as the screen, `rise` above its bottom edge.
Widget<engine::Image> Scenery(const Box& page, std::string_view sprite, float height, float rise = 0) {
  return page.Picture("Scenery", sprite, height).Size(750, height).Pin(anchor::kBottom, {0, rise});
}

/// Moves a node from `from` to `to`, both measured from its place, while the page is shown.
void Drift(Clip& clip, Node& node, Vec2 from, Vec2 to) { clip.Offset(node, {{0, from}, {kPageSeconds, to}}); }

// OutBack overshoots full size a little before it settles, half a second after `time`.
void PopIn(Clip& clip, Node& node, float time) { clip.Scale(node, {{time, 0}, {time + 0.5f, 1, Ease::OutBack}}); }

void CrowdedEarth(const Box& page, Clip& clip) {
  const Box city = page.Group("City").Stretch();
  Scenery(city, "story/city", 1600);
  // The train hangs under the city, so this slow sinking is added to the train's own run.
  Drift(clip, city.node(), {0, 0}, {0, -40});
  const auto train = city.Picture("Train", "story/train", 330).Size(330, 40).Pin(anchor::kBottom, {0, 595});
  Drift(clip, train.node(), {-480, 0}, {480, 0});
  Drift(clip, Scenery(page, "story/crowd", 470).node(), {0, -50}, {0, 0});
}

void SignalFromAfar(const Box& page, Clip& clip) {
  const Box star = page.Group("Star").Size(100, 100).Pin(anchor::kBottom, {150, 990});
  // The waves start 0.7 seconds apart and last 2 seconds each, so up to three overlap. Those begun
  // at 2.4 and 3.1 are still spreading when the page ends at 4.2.
  for (const float start : {0.3f, 1.0f, 1.7f, 2.4f, 3.1f}) {
    Node& wave = star.Picture("Wave", "effects/ring", 256).Ink(color::kSpeed).node();
    clip.Scale(wave, {{start, 0.1f}, {start + 2, 3.6f}});
    clip.Opacity(wave, {{start, 0}, {start + 0.1f, 0.9f}, {start + 2, 0}});
  }
  star.Picture("Glow", "effects/glow", 320).Ink(color::kSpeed);
  Pulse(star.Picture("Light", "effects/star", 130).node(), 1.3f, 0.7f);
  Drift(clip, Scenery(page, "story/dish", 860).node(), {0, 0}, {0, -30});
}

void BuildingTheShip(const Box& page, Clip& clip) {
  Scenery(page, "launch/sky", 2000, 70);
  Drift(clip, page.Picture("Cloud", "launch/cloud", 300).Pin(anchor::kBottom, {220, 680}).node(), {30, 0}, {-30, 0});
  // Sky and ground begin 70 above the bottom edge. This strip of 80 fills the space below them and
  // leaves no gap.
  page.Fill("Foreground", color::kWell).DockBottom(80);
  Scenery(page, "launch/ground", 440, 70);

  // The cable is seen only below the crane's jib.
  const Box hoist = page.Group("Hoist").Size(160, 420).Pin(anchor::kBottom, {0, 612});
  hoist.Add<engine::RectMask>();
  Scenery(page, "story/yard", 800, 265);
  Node& nose = hoist.Picture("Nose", "story/nose", 420).node();
  // The nose comes to rest at 3 seconds and hangs still for the last 1.2 of the page.
  clip.Offset(nose, {{0.3f, {0, 220}}, {3, {0, 16}, Ease::InOutSine}});

  for (const Vec2 place : {Vec2{-86, 520}, Vec2{84, 600}}) {
    const auto weld = page.Picture("Weld", "effects/star", 84).Pin(anchor::kBottom, place);
    Breathe(weld.node(), 0.1f, place.x < 0 ? 0.5f : 0.7f);
  }
}

void TheCaptain(const Box& page, Clip& clip) {
  const Box portrait = page.Group("Portrait").Pin(anchor::kCenter, {0, 90});
  Spin(portrait.Picture("Rays", "effects/rays", 1100).Ink(color::kReward.WithAlpha(0.5f)).node(), -24);
  portrait.Picture("Captain", "story/captain", 560);
  // Pops up to full size, then keeps growing slowly to 1.06 until the page ends, so the picture
  // never stands still.
  clip.Scale(*portrait, {{0, 0.6f}, {0.7f, 1, Ease::OutBack}, {kPageSeconds, 1.06f}});
}

void SettingOut(const Box& page, Clip& clip) {
  PopIn(clip, page.Picture("Home", "planets/planet_04_small", 190).Pin(anchor::kTop, {-220, -170}).node(), 0.6f);
  PopIn(clip, page.Picture("Home", "planets/planet_09_small", 150).Pin(anchor::kTop, {230, -260}).node(), 1.0f);
  PopIn(clip, page.Picture("Home", "planets/planet_12_small", 110).Pin(anchor::kTop, {-20, -70}).node(), 1.4f);
  Drift(clip, page.Picture("Earth", "planets/earth", 1200).Pin(anchor::kBottom, {0, -480}).node(), {0, 0}, {0, -120});

  const Box ship = FlyingShip(page).Pin(anchor::kCenter);
  // Rising while it shrinks makes the ship seem to fly away. Both motions act on the whole group,
  // so the flame's own pulse inside it is not disturbed.
  clip.Offset(*ship, {{0, {0, -120}}, {kPageSeconds, {0, 330}, Ease::InSine}});
  clip.Scale(*ship, {{0, 1.1f}, {kPageSeconds, 0.5f, Ease::InSine}});
}

struct Page {
  // Serves as text key, node name and animator state name at once, so it must be unique among the
  // pages.
  const char* caption;
  void (*illustrate)(const Box& page, Clip& clip);
};

constexpr Page kPages[] = {
    {"STORY_CROWDED", CrowdedEarth}, {"STORY_SIGNAL", SignalFromAfar}, {"STORY_SHIP", BuildingTheShip},
    {"STORY_CAPTAIN", TheCaptain},   {"STORY_MISSION", SettingOut},
};

/// Returns the clip that shows the page, and hides it again at its end.
Clip AddPage(const Box& book, const Page& content) {
  // Stays hidden until its own clip starts; otherwise all the pages would lie over each other.
  const Box page = book.Group(content.caption).Stretch().Hidden();
  Clip clip(kPageSeconds);
  // The picture goes in first, so that the shade and the caption are drawn over it.
  content.illustrate(page, clip);
  page.Shade(color::kSky, 400, anchor::kBottom);
  const auto caption = page.Paragraph("Caption", type::kFigure).Key(content.caption).Shadowed().DockBottom(140, 50, 50);

  clip.Active(*page, {{0, true}, {kPageSeconds, false, Ease::Step}});
  clip.Offset(caption.node(), {{0, {0, -24}}, {0.7f, {0, 0}, Ease::OutCubic}});
  return clip;
}

void BuildStoryScene(Node& scene) {
  const Box canvas = Canvas(scene);
  auto& root = canvas.Add<GuideStoryScene>();
  Starfield(canvas);

  const Box book = canvas.Group("Story").Stretch();
  // Made after the book and before the skip button, so it covers the pages but not the button.
  Node& curtain = canvas.Fill("Curtain", color::kSky).Stretch().node();
  auto& story = book.Add<UIGuidStory>();
  auto& animator = book.Add<engine::Animator>();
  for (const Page& page : kPages) {
    // Compares addresses, so the loop has to go by reference and not by copy.
    const bool isFirst = &page == std::begin(kPages);
    const bool isLast = &page + 1 == std::end(kPages);
    Clip clip = AddPage(book, page);
    // Clear from 0.4 to 3.8 seconds and closed at 0 and 4.2, so one page gives way to the next
    // behind a closed curtain.
    clip.Opacity(curtain, {{0, 1}, {kFadeSeconds, 0}, {kPageSeconds - kFadeSeconds, 0}, {kPageSeconds, 1}});
    if (isFirst) clip.Event(kFadeSeconds, [] { Game::audioManager->PlayMusic(); });
    if (isLast) clip.AtEnd([&story] { story.OnEventAniFinish(); });

    auto& state = animator.AddState(page.caption, std::move(clip));
    if (isFirst) state.AsDefault();
    // The next state is added only in the next round, so the link is made by name.
    if (!isLast) state.Then((&page + 1)->caption);
  }

  canvas.Button("OnBtnSkip", look::kQuiet, "TEXT_SKIP")
      .Size(190, kFingerSize)
      .Pin(anchor::kTopRight, {-24, -24})
      .OnClick(root, &GuideStoryScene::OnBtnSkip);
}

}  // namespace

void ListStoryScene() { engine::World::RegisterScenes({{"GuideStoryScene", BuildStoryScene}}); }

}  // namespace templates
