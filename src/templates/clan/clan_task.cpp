/*
 * Builds the tap game on its own canvas: a sky, a station, and three screens for getting ready,
 * tapping and the result, which the controller receives as handles. Only the first screen starts
 * visible. The bullet takes its times from the constants of VXGuildTaskDoingScreen, so its clip
 * and sparks keep step with the flight. Clips added through PlayWhenShown are default states,
 * while "Hit" and "Beat" are only registered here and have to be played by name.
 */
#include <utility>

#include "clan/station/guild_task.h"
#include "engine/drawing/canvas.h"
#include "engine/drawing/particle_system.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"

namespace templates::clan {
namespace {

using namespace kit;
using namespace Duneshire::Guild;
using engine::Animator;
using engine::Blend;
using engine::Clip;
using engine::Ease;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Sprite;

constexpr float kFlight = VXGuildTaskDoingScreen::kFlightSeconds;
constexpr float kImpact = VXGuildTaskDoingScreen::kImpactSeconds;
constexpr Vec2 kStationPlace{0, 210};
constexpr TextStyle kCountdown{220, true, color::kReward};
constexpr TextStyle kScore{120, true, color::kReward};

// Makes the clip the node's default state, so nobody has to start it by name. The clip may move
// other nodes than the one that carries it: the summary screen's clip scales the card and fades
// the exit.
void PlayWhenShown(Node& node, Clip clip) { node.Add<Animator>().AddState("Appear", std::move(clip)).AsDefault(); }

/// Sparks that stay where they were shed.
ParticleSettings Sparks(float lifetime) {
  ParticleSettings sparks;
  sparks.sprite = Sprite::Load("effects/spark");
  sparks.blend = Blend::Additive;
  sparks.looping = false;
  // Long enough to cover the landing, so that a burst set at kFlight still falls within it. The
  // trail shortens this for itself.
  sparks.duration = kFlight + kImpact;
  sparks.worldSpace = true;
  sparks.lifetime = lifetime;
  sparks.size = {26, 54};
  sparks.colors = {color::kSpeed, color::kWhite, color::kReward};
  sparks.sizeOverLife = {1, 0};
  return sparks;
}

/// A ball of energy that splashes under the finger, draws a trail and bursts on the station.
void BuildBullet(Node& root) {
  // A bullet starts hidden, so whoever makes one has to show it before anything is seen.
  const Box bullet = Box(root).Hidden();
  root.name = "Bullet";

  ParticleSettings trail = Sparks(kImpact);
  // The trail stops shedding when the ball lands. Its last sparks live for kImpact more, so they
  // are gone just as the bullet's clip ends.
  trail.duration = kFlight;
  trail.rate = 70;
  trail.speed = {0, 90};
  root.AddChild("Trail").Add<ParticleSystem>(trail);

  ParticleSettings splashes = Sparks(kImpact);
  // Eight sparks splash at the start and twelve at the landing. The second burst also dies out by
  // kFlight + kImpact.
  splashes.bursts = {{0, 8}, {kFlight, 12}};
  splashes.speed = {400, 950};
  root.AddChild("Splashes").Add<ParticleSystem>(splashes);

  const Box ball = bullet.Group("Ball");
  ball.Picture("Halo", "effects/glow", 170).Ink(color::kSpeed)->blend = Blend::Additive;
  ball.Picture("Core", "effects/glow", 90).Ink(color::kWhite);
  ball.Glyph("bolt", 50, color::kReward);
  Node& ring = bullet.Picture("Ring", "effects/ring", 340).Ink(color::kSpeed).node();

  // The ball swells to 1.2 within 0.12 s, shrinks to 0.7 by the landing and then to nothing, so
  // kFlight has to stay above 0.12 for the keys to keep their order. The ring's first two opacity
  // keys are 0.01 s apart, which makes it appear at a stroke and not fade in. No track moves the
  // bullet, so its path must be driven by other code.
  constexpr float kEnd = kFlight + kImpact;
  PlayWhenShown(root, Clip(kEnd)
                          .Scale(*ball, {{0, 0.5f}, {0.12f, 1.2f}, {kFlight, 0.7f}, {kEnd, 0}})
                          .Scale(ring, {{kFlight, 0.2f}, {kEnd, 1, Ease::OutQuad}})
                          .Opacity(ring, {{kFlight - 0.01f, 0}, {kFlight, 1}, {kEnd, 0}}));
}

// The station belongs to the root and not to a screen, so it stays in place while the screens
// change.
Box AddTarget(const Box& root) {
  const Box target = root.Group("GoSpaceStation").Pin(anchor::kCenter, kStationPlace);
  AddStation(target, 600);
  const auto flash = target.Picture("Flash", "effects/glow", 620).Ink(color::kReward);
  flash->blend = Blend::Additive;
  flash.node().SetOpacity(0);
  // A hit throws the scale to 1.06 and the flash to 0.55, and both settle within 0.3 s. The last
  // keys equal the state at rest, so the station does not drift however often this is played.
  target.Add<Animator>().AddState(
      "Hit",
      Clip(0.3f).Scale(*target, {{0, 1.06f}, {0.3f, 1, Ease::OutQuad}}).Opacity(flash.node(), {{0, 0.55f}, {0.3f, 0}}));
  return target;
}

Box AddReadyScreen(const Box& root) {
  const Box screen = root.Group("GoReadyScreen").Stretch();
  screen.Caption("TEXT_GUILD_TASK_READY", type::kHeadline).DockTop(90, 60, 40);
  screen.Paragraph("Rules", type::kBody).Key("TEXT_GUILD_TASK_RULES").DockBottom(130, 90, 70);
  const Box dial = screen.Group("Dial").Pin(anchor::kCenter, {0, -250});
  // The ring starts clear, or it would stand around the dial before the first beat.
  Node& ring = dial.Picture("Ring", "effects/ring", 420).Ink(color::kReward).node().SetOpacity(0);
  const auto number = dial.Label("TextLabel", kCountdown).Size(300, 300);
  // One play serves one number: it springs to full size by 0.3 s, while the ring widens and is
  // gone at 0.9 s. The click is part of the clip, so sound and picture start together.
  number.Add<Animator>().AddState("Beat", Clip(0.9f)
                                              .Scale(number.node(), {{0, 0.4f}, {0.3f, 1, Ease::OutBack}})
                                              .Scale(ring, {{0, 0.4f}, {0.9f, 1.1f, Ease::OutQuad}})
                                              .Opacity(ring, {{0.3f, 1}, {0.9f, 0}})
                                              .Event(0, SoundCue("click")));
  screen.Add<VXGuildTaskReadyScreen>().TextLabel = number;
  return screen;
}

Box AddTapHint(const Box& screen) {
  const Box hint = screen.Group("goTapTips").Pin(anchor::kCenter, {0, -430});
  Node& ring = hint.Picture("Ring", "effects/ring", 260).Ink(color::kSpeed).node();
  // The ring has faded out by the time the loop starts over, so its jump from full size back to
  // 0.3 is not seen.
  PlayWhenShown(ring, Clip(0.6f).Loop().Scale(ring, {{0, 0.3f}, {0.6f, 1}}).Opacity(ring, {{0, 1}, {0.6f, 0}}));
  Pulse(hint.Glyph("hand", 120).node(), 0.85f, 0.6f);
  hint.Caption("TEXT_GUILD_TASK_TAP", type::kFigure).Size(640, 60).Pin(anchor::kCenter, {0, -150});
  return hint;
}

// Needs the target that AddTarget made, because the screen keeps a handle to the station without
// owning it.
Box AddDoingScreen(const Box& root, const Box& target) {
  const Box screen = root.Group("GoDoingScreen").Stretch().Hidden();
  auto& doing = screen.Add<VXGuildTaskDoingScreen>();
  doing.GoSpaceStation = target;
  doing.TemplateBullet = BuildBullet;

  const Box clock = screen.CardRow("Clock").DockTop(100, 40, 30);
  clock.Glyph("clock", 48, color::kSpeed);
  const auto bar = clock.ProgressBar("CountDownProgressBar", color::kSpeed, 28).Flex();
  bar->fillAmount = 1;
  bar.Add<VXGuildTaskProgress>();
  doing.CountDownProgressBar = bar->node();
  // The fixed size keeps the bar beside it, which takes the rest of the row, from changing its
  // width as the digits change.
  doing.TextCountDown = clock.Label("TextCountDown", type::kFigure).Size(110, 50);

  const Box counter = screen.Group("GoTapCount").Pin(anchor::kCenter, {0, -140});
  counter.Add<VXUITapCount>().TextNumber = counter.Label("TextNumber", kScore).Shadowed().Size(480, 160);
  counter.Caption("TEXT_STATION_ENERGY", type::kName).Size(400, 44).Pin(anchor::kCenter, {0, -100});
  doing.GoTapCount = counter;
  doing.goTapTips = AddTapHint(screen);
  // The clip sits on the screen, so the counter pops up and the sound plays when the screen is
  // shown, though only the counter is scaled.
  PlayWhenShown(*screen, Clip(0.2f).Scale(*counter, {{0, 0}, {0.2f, 1, Ease::OutBack}}).Event(0, SoundCue("boost")));
  return screen;
}

void AddConfetti(const Box& screen) {
  ParticleSettings confetti;
  confetti.sprite = Sprite::Load("effects/confetti");
  confetti.looping = false;
  // The second burst follows at 0.35 s, and a piece lives at most 2.6 s, so the last is gone by
  // 2.95 s.
  confetti.bursts = {{0, 70}, {0.35f, 50}};
  confetti.lifetime = {1.6f, 2.6f};
  confetti.speed = {300, 1000};
  confetti.drag = 2;
  confetti.gravity = {0, -260};
  confetti.size = {14, 26};
  confetti.rotation = {0, 360};
  confetti.spin = {-400, 400};
  confetti.colors = {color::kReward, color::kBadge, color::kGems, color::kSpeed, color::kGood};
  confetti.alphaOverLife = {1, 1, 1, 0};
  screen.Group("Confetti").Pin(anchor::kCenter, kStationPlace).Add<ParticleSystem>().settings = confetti;
}

// The controller is passed in because the back button reports to it and not to the summary, which
// only receives the widgets.
Box AddSummaryScreen(const Box& root, VXGuildTaskController& task) {
  const Box screen = root.Group("GoSummaryScreen").Stretch().Hidden();
  auto& summary = screen.Add<Resources::VXGuildTaskSummaryScreen>();
  AddConfetti(screen);
  screen.Caption("TEXT_GUILD_TASK_OVER", type::kHeadline).DockTop(90, 60, 40);

  const Box card = screen.Card("Result").Gap(4).Justify(Align::Center).Size(630, 340).Pin(anchor::kCenter, {0, -260});
  card.Caption("TEXT_STATION_ENERGY");
  const Box score = card.Row("Score").Justify(Align::Center);
  score.Glyph("bolt", 88, color::kReward);
  summary.TextTapCount = score.Label("TextTapCount", kScore);
  summary.TextWow = card.Paragraph("TextWow", type::kFigure).Ink(color::kGood);

  // The way out fades in late, or the last of a flurry of taps would close the summary unseen.
  const Box exit = screen.Group("Exit").DockBottom(kButtonHeight, 70, 150);
  summary.GoBackButton = exit.PrimaryButton("GoBackButton", "TEXT_GUILD_TASK_BACK")
                             .Stretch()
                             .OnClick(task, &VXGuildTaskController::OnBackButton);
  // The card is at full size by 0.4 s, but the exit stays clear until 0.9 s and is full at 1.1 s.
  // That is also the clip's length, so a later fade needs a longer clip.
  PlayWhenShown(*screen, Clip(1.1f)
                             .Scale(*card, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}})
                             .Opacity(*exit, {{0.9f, 0}, {1.1f, 1}})
                             .Event(0, SoundCue("fanfare")));
  return screen;
}

}  // namespace

void BuildClanTask(Node& node) {
  // It stands in for the default canvas, which is hidden while the task is played.
  node.name = "Canvas";
  node.Add<engine::Canvas>();
  const Box root(node);
  // The sky takes touches, so a tap that hits no button ends here and does not reach what lies
  // behind the canvas.
  root.Fill("Sky", color::kSky).Stretch()->raycastTarget = true;
  Starfield(root);

  auto& task = root.Add<VXGuildTaskController>();
  // The order matters: the doing screen needs this target, and the summary screen needs the
  // controller added above for its button.
  const Box target = AddTarget(root);
  task.GoSpaceStation = target;
  task.GoReadyScreen = AddReadyScreen(root);
  task.GoDoingScreen = AddDoingScreen(root, target);
  task.GoSummaryScreen = AddSummaryScreen(root, task);
}

}  // namespace templates::clan
