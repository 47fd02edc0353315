/*
 * Builds the overlay that plays the survey of a planet: a survey stage and a report stage, both
 * hidden at first, and an animator whose clips show and fade them. AddParts makes the nodes and
 * fills in the fields of GOExplorePlanet; the clip builders then bind to those nodes, so it has to
 * run first. Control goes from None through Begin, Exploring and Explored into one of two branches
 * of the same shape, chosen by kLiveable. Each branch comes to rest in a showing state, and its
 * finish state leads back to None. The overlay is called back during the result and at the end of
 * the finish.
 */
#include "scene/exploration/go_explore_planet.h"
#include "scene/exploration/go_planet_loot.h"
#include "templates/aliens/rarity.h"
#include "templates/exploration/exploration_parts.h"
#include "templates/kit/kit.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;
using engine::Image;

// Also how long the probe's trail gives off sparks, so the jet ends as the probe lands.
constexpr float kDescentSeconds = 0.9f;
constexpr float kScanSeconds = 1.5f;
constexpr float kResultSeconds = 0.6f;
constexpr float kFinishSeconds = 0.3f;

/// The nodes that the overlay's clips move.
struct Parts {
  /// Drawn only while the planet is being surveyed.
  Node& survey;
  Node& progressTitle;
  // An Image and not a Node, because the clips write its fillAmount.
  Image& progress;
  Node& probe;
  Node& scanner;
  Node& sweep;
  /// Drawn from the verdict on.
  Node& report;
  Image& wave;
  Node& verdict;
  Node& hint;
};

/// The probe, with a jet that it brakes on.
Box AddProbe(const Box& globe) {
  const Box probe = globe.Group("Probe");
  // In world space the sparks stay where they were shed while the probe flies on.
  probe.Group("Trail")->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .sprite = engine::Sprite::Load("effects/spark"),
      .blend = engine::Blend::Additive,
      .duration = kDescentSeconds,
      .looping = false,
      .rate = 60,
      .radius = {0, 14},
      .worldSpace = true,
      .lifetime = 0.5f,
      .speed = {10, 50},
      .size = {14, 30},
      .colors = {color::kReward, color::kWhite},
      .sizeOverLife = {1, 0},
  });
  probe.Picture("Glow", "effects/glow", 260).Ink(color::kSky.WithAlpha(0.7f));
  probe.Picture("Lander", "objects/probe", 130);
  return probe;
}

/// Rings that spread from the probe, and the blips of what they find.
void AddEchoes(const Box& scanner) {
  // At two a second, each living one second, about two rings are spreading at any moment.
  scanner.Group("Rings")->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .sprite = engine::Sprite::Load("effects/ring"),
      .rate = 2,
      .bursts = {{0, 1}},
      .lifetime = 1,
      .size = kGlobeSize * 1.15f,
      .colors = {color::kSpeed},
      .sizeOverLife = {0.1f, 0.7f, 1},
      .alphaOverLife = {0.9f, 0.6f, 0},
  });
  AddTwinkles(scanner, color::kReward, kGlobeSize * 0.45f);
}

// Returns the column and not the caption, so that the survey can put its progress bar under the
// title.
Box AddTitle(const Box& stage, const char* key, Color ink) {
  const Box title = stage.Column("Title", 14).DockTop(110, 100, 110);
  title.Caption(key, type::kTitle).Ink(ink).Shadowed().Height(60);
  return title;
}

// The boxes are locals, but the references returned are to nodes of the tree, which stay. Both
// stages start hidden, and the clips' Active tracks show them.
Parts AddParts(const Box& root, GOExplorePlanet& overlay) {
  const Box survey = AddStage(root).Hidden();
  const Box title = AddTitle(survey, "TEXT_PLANET_SURVEYING", color::kSpeed);
  const auto progress = title.ProgressBar("Progress", color::kSpeed).Width(360).AlignSelf(Align::Center);
  const Box globe = survey.Group("Globe").Pin(anchor::kCenter, kGlobeCentre);
  const Box scanner = globe.Group("Scanner").Hidden();
  scanner.Picture("Shade", "kit/disc", kGlobeSize).Ink(color::kSky.WithAlpha(0.3f));
  const auto sweep = scanner.Picture("Sweep", "effects/scan", kGlobeSize * 1.04f).Ink(color::kSpeed);
  AddEchoes(scanner);
  const Box probe = AddProbe(globe);

  const Box report = AddStage(root).Hidden();
  AddTitle(report, "TEXT_PLANET_SURVEYED", color::kText);
  const auto wave = report.Picture("Wave", "effects/ring", kGlobeSize).Pin(anchor::kCenter, kGlobeCentre);
  const Box life = report.Group("goLiveable").Pin(anchor::kCenter, kGlobeCentre);
  AddStarBurst(life, color::kGood, 60, kGlobeSize * 0.8f);
  AddTwinkles(life, color::kGood, kGlobeSize * 0.62f);
  overlay.goLiveable = life;

  // The pill is 56 high and starts 484 - 56 = 428 above the stage's lower edge, so its top is at
  // 484. The first row of the planet panel's details has its top there too, so the verdict has the
  // same place in both.
  const Box line = report.Column("Verdict").DockBottom(56, kBelowGlobeHeight - 56);
  const Box verdict = AddVerdictPill(line, "Pill");
  overlay.imgLiveEnable = verdict.Picture("imgLiveEnable", "objects/life", 40);
  overlay.textLiveEnable = verdict.Label("textLiveEnable", type::kName);
  // The picture starts out as the life icon. Both sprites are handed over, so that the overlay has
  // either at hand.
  overlay.sprLife = engine::Sprite::Load("objects/life");
  overlay.sprNoLife = engine::Sprite::Load("objects/no_life");

  const Box hint = report.Group("Hint").DockBottom(kButtonHeight, kBottomMargin - 10, 60);
  // It is the caption that breathes, as the clips already set the opacity of the box around it.
  Breathe(hint.Caption("TEXT_PLANET_TAP_HINT", type::kName).Shadowed().Stretch().node(), 0.6f);

  // Outside the report, so that the cards go on turning face down after that has been put away.
  overlay.goPlanetLoot = AddLootRow(AddStage(root)).Pin(anchor::kBottom, {0, 180});
  // Matched to the fields of Parts by position. Most are Node&, so two of them swapped would still
  // compile.
  return {*survey, *title, *progress, *probe, *scanner, sweep.node(), *report, *wave, *verdict, *hint};
}

// The probe comes from 240 to the right and 250 above. The two tracks ease differently, which
// bends its path. The bar is captured as the Image itself and not through `parts`, which is gone
// by the time the clip plays.
Clip Descent(const Parts& parts) {
  constexpr float kEnd = kDescentSeconds;
  // The first keys undo what an earlier survey left behind: Scan ends with the scanner on and the
  // survey at opacity 0.
  return Clip(kEnd)
      .Active(parts.survey, {{0, true}})
      .Active(parts.scanner, {{0, false}})
      .Opacity(parts.survey, {{0, 1}})
      .Opacity(parts.progressTitle, {{kSlideSeconds, 0}, {2 * kSlideSeconds, 1}})
      .Value({{0, 0}, {kEnd, 0.15f}}, [&bar = parts.progress](float done) { bar.fillAmount = done; })
      .Position(parts.probe, {{0, {240, 0}}, {kEnd, {0, 0}, Ease::OutCubic}})
      .Offset(parts.probe, {{0, {0, 250}}, {kEnd, {0, 0}, Ease::InOutQuad}})
      .Rotation(parts.probe, {{0, -40}, {kEnd, 0, Ease::OutSine}})
      .Scale(parts.probe, {{0, 0.2f}, {kEnd * 0.4f, 1.25f, Ease::OutQuad}, {kEnd, 0.75f, Ease::InOutSine}})
      .Event(0, SoundCue("explore"));
}

// Takes over where Descent stops, with the bar at 0.15. The probe is squashed by the landing and
// springs back to 0.75, its last scale in Descent. The bar is full at 1.35 s, and the survey fades
// from then to 1.5 s.
Clip Scan(const Parts& parts) {
  return Clip(kScanSeconds)
      .Active(parts.scanner, {{0, true}})
      .Scale(parts.scanner, {{0, 0.1f}, {0.3f, 1, Ease::OutCubic}})
      .Rotation(parts.sweep, {{0, 0}, {kScanSeconds, -720}})
      .ScaleXY(parts.probe, {{0, {0.85f, 0.62f}}, {0.3f, {0.75f, 0.75f}, Ease::OutBack}})
      .Value({{0, 0.15f}, {kScanSeconds - 0.15f, 1, Ease::InOutSine}},
             [&bar = parts.progress](float done) { bar.fillAmount = done; })
      .Opacity(parts.survey, {{kScanSeconds - 0.15f, 1}, {kScanSeconds, 0}});
}

// `ink` colours both the ring and the word. textLiveEnable is dereferenced while the clip is being
// built, so AddParts must have set it. The hint is held at 0, from where the showing state fades
// it in.
Clip Result(const Parts& parts, GOExplorePlanet& overlay, Color ink) {
  return Clip(kResultSeconds)
      .Active(parts.report, {{0, true}})
      .Opacity(parts.report, {{0, 0}, {0.15f, 1}})
      .Scale(parts.wave.node(), {{0, 0.9f}, {kResultSeconds, 2, Ease::OutCubic}})
      .Tint(parts.wave, {{0, ink}, {kResultSeconds, ink.WithAlpha(0)}})
      .Tint(*overlay.textLiveEnable, {{0, ink}})
      .Scale(parts.verdict, {{0, 2.2f}, {0.3f, 1.15f, Ease::OutBack}})
      .Opacity(parts.hint, {{0, 0}})
      .Event(0, SoundCue("reward"))
      .Event(0.2f, [&overlay] { overlay.OnEvnetAniBeforeResultFinish(); });
}

// Leaves the report active but at opacity 0; the None state that follows switches it off.
Clip Finish(const Parts& parts, GOExplorePlanet& overlay) {
  return Clip(kFinishSeconds).Opacity(parts.report, {{0, 1}, {kFinishSeconds, 0}}).AtEnd([&overlay] {
    overlay.OnEventAniFinishFinish();
  });
}

}  // namespace

void AddExploration(const Box& canvas) {
  const Box root = canvas.Group("ExplorePlanet").Stretch();
  auto& overlay = root.Add<GOExplorePlanet>();
  const Parts parts = AddParts(root, overlay);

  using enum ExploreAniState;
  auto& animator = root.Add<engine::Animator>();
  const auto add = [&](ExploreAniState state, Clip clip) -> auto& {
    return animator.AddState(StateName(state), std::move(clip));
  };
  // Both the start and the end of a survey.
  add(None, Clip().Active(parts.report, {{0, false}})).AsDefault();
  add(Begin, Descent(parts)).Then(StateName(Exploring));
  add(Exploring, Scan(parts)).Then(StateName(Explored));
  // The survey has faded out by now, so switching it off is not seen. kLiveable must hold the
  // verdict by the time this state tests it; one of the two conditions is then met.
  add(Explored, Clip().Active(parts.survey, {{0, false}}))
      .When(GOExplorePlanet::kLiveable, true, StateName(ResultLiveable))
      .When(GOExplorePlanet::kLiveable, false, StateName(ResultUnliveable));

  // The showing state has no transition, so the report stays up until the finish state is asked
  // for by name. The hint waits 0.25 s before it fades in.
  const auto addBranch = [&](ExploreAniState result, ExploreAniState showing, ExploreAniState finish, Color ink) {
    add(result, Result(parts, overlay, ink)).Then(StateName(showing));
    add(showing, Clip(0.4f).Opacity(parts.hint, {{0.25f, 0}, {0.4f, 1}}));
    add(finish, Finish(parts, overlay)).Then(StateName(None));
  };
  addBranch(ResultLiveable, ResultLiveableShowing, FinishLiveable, color::kGood);
  addBranch(ResultUnliveable, ResultUnliveableShowing, FinishUnliveable, color::kText);
}

}  // namespace templates
