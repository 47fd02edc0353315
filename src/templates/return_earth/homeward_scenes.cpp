/*
 * Builds the two full-screen animations of the way home. For the connection, helpers place the
 * stations and write their tracks into two shared clips, "Connecting" and "ConnectFailed", which
 * go to the dialog's animator once they are complete. All its times derive from the hop constants,
 * so the spark, dots, relays and Earth stay in step. The return is one clip that starts by itself
 * and tells its dialog when it ends.
 */
#include "templates/return_earth/homeward_scenes.h"

#include <array>

#include "engine/drawing/particle_system.h"
#include "templates/kit/kit.h"
#include "ui/return_earth/return_dialogs.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

/// The ship, three relays and Earth.
constexpr std::array<Vec2, 5> kStations{{{-200, -330}, {220, -230}, {-220, -40}, {230, 90}, {0, 390}}};
// Changing this shifts every relay and the contact with it, since their times are computed from
// it.
constexpr float kSecondsPerHop = 2.3f;
constexpr float kFirstHopStarts = 0.4f;
constexpr int kDotsPerHop = 13;
// Five stations make four hops: 0.4 + 2.3 * 4 = 9.6 seconds.
constexpr float kContactTime = kFirstHopStarts + kSecondsPerHop * (kStations.size() - 1);
// The 2 seconds after contact leave room for the last tracks, the dots turning to the reward
// colour, which end 1.2 seconds after it.
constexpr float kConnectingSeconds = kContactTime + 2;

/// Open space over the whole screen. It takes every touch from its first frame on, and the back key cannot close it.
template <class T>
DialogParts<T> SpaceScreen(Node& root) {
  const DialogParts<T> parts = Overlay<T>(root, color::kSky);
  parts.dialog.touchOutsideClose = false;
  parts.dialog.canUseBackClose = false;
  // The image is invisible and is there to be hit by touches.
  root.Add<engine::Image>(color::kClear).raycastTarget = true;
  Starfield(parts.body);
  return parts;
}

/// Rings that spread from a station for as long as their node is shown.
Node& AddRipples(const Box& station, float size, Color ink) {
  // A ring starts every 0.8 seconds and lives 1.8, so two or three are in view at once.
  const Box ripples = station.Group("Ripples");
  ripples->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .sprite = engine::Sprite::Load("effects/ring"),
      .duration = 0.8f,
      .bursts = {{0, 1}},
      .lifetime = 1.8f,
      .size = size,
      .colors = {ink},
      .sizeOverLife = {0.15f, 0.7f, 1},
      .alphaOverLife = {0.9f, 0.4f, 0},
  });
  return *ripples;
}

// Adds a sideways bulge to the straight line between two stations. The factor share * (1 - share)
// is 0 at both ends, so the path meets the stations exactly, and the sign alternates by hop, so
// the path winds. Halfway along hop 0 the straight point is (10, -280), and a bulge of (12.5,
// -52.5) moves it to (22.5, -332.5).
Vec2 PointOfHop(size_t hop, float share) {
  const Vec2 way = kStations[hop + 1] - kStations[hop];
  const Vec2 bulge = Vec2(-way.y, way.x) * (hop % 2 == 0 ? -0.5f : 0.5f) * share * (1 - share);
  return kStations[hop] + way * share + bulge;
}

// A share of 0 gives the moment the signal leaves station `hop`, which is also when it gets there:
// 2.7, 5.0 and 7.3 seconds for the three relays.
float TimeOnHop(size_t hop, float share) {
  return kFirstHopStarts + (static_cast<float>(hop) + share) * kSecondsPerHop;
}

/// A dotted line that lights up behind a travelling spark.
void AddSignalPath(const Box& stage, Clip& connecting, Clip& failed) {
  engine::Keys<Vec2> way;
  for (size_t hop = 0; hop + 1 < kStations.size(); ++hop) {
    for (int step = 0; step < kDotsPerHop; ++step) {
      // Runs from 0 to 12/13 and never reaches 1. The next hop starts with a dot on the shared
      // station, so no station gets two.
      const float share = static_cast<float>(step) / kDotsPerHop;
      const float reached = TimeOnHop(hop, share);
      const auto dot = stage.Picture("Dot", "kit/disc", 10).Pin(anchor::kCenter, PointOfHop(hop, share));
      // The spark's keys use the same point and time as the dot, so each dot flares just as the
      // spark passes.
      way.push_back({reached, PointOfHop(hop, share)});
      // The dot jumps to double size within 0.1 seconds and then settles slightly larger than it
      // was at first.
      connecting.Scale(dot.node(), {{reached, 0.7f}, {reached + 0.1f, 2}, {reached + 0.8f, 1.1f, Ease::OutQuad}});
      connecting.Tint(*dot, {{reached, color::kEdge},
                             {reached + 0.1f, color::kWhite},
                             {reached + 0.8f, color::kSpeed},
                             {kContactTime + 0.8f, color::kSpeed},
                             {kContactTime + 1.2f, color::kReward}});
      failed.Tint(*dot, {{0, color::kBadge.WithAlpha(0.6f)}});
    }
  }
  // The loop stops short of the last station, so Earth needs a key of its own.
  way.push_back({kContactTime, kStations.back()});

  const Box spark = stage.Group("Spark");
  spark.Picture("Glow", "effects/glow", 150).Ink(color::kSpeed);
  Spin(spark.Picture("Star", "effects/star", 64).node(), 1.5f);
  // The spark disappears at contact, when Earth's rays and ripples take over. `way` is moved from
  // here and must not be used after this.
  connecting.Position(*spark, std::move(way)).Active(*spark, {{0, true}, {kContactTime, false}});
  failed.Active(*spark, {{0, false}});
}

/// A satellite that drifts in the dark until the signal wakes it.
void AddRelay(const Box& stage, size_t index, Clip& connecting, Clip& failed) {
  // A relay's index is also that of the hop that starts at it, so share 0 is the signal's arrival.
  const float reached = TimeOnHop(index, 0);
  const Box relay = stage.Group("Relay").Pin(anchor::kCenter, kStations[index]);
  Node& ripples = AddRipples(relay, 300, color::kSpeed);
  const auto body = relay.Picture("Satellite", "objects/satellite", 150);
  // The last argument grows with the index, 2.4, 2.8 and 3.2, so the relays do not bob in unison.
  Bob(body.node(), {0, 7}, 2 + 0.4f * static_cast<float>(index));
  // The tracks start just before the arrival and overshoot after it. For the first relay, reached
  // at 2.7, the turn eases from 70 to 30 degrees by 2.6 and swings upright by 3.3.
  connecting.Active(ripples, {{0, false}, {reached, true}})
      .Tint(*body, {{reached - 0.2f, color::kEdge}, {reached, color::kWhite}})
      .Scale(body.node(), {{reached - 0.1f, 0.75f}, {reached + 0.5f, 1, Ease::OutBack}})
      .Rotation(body.node(), {{0, 70}, {reached - 0.1f, 30}, {reached + 0.6f, 0, Ease::OutBack}})
      .Event(reached, SoundCue("message"));
  // Needed because a failure can come after the relay has begun to send out rings.
  failed.Active(ripples, {{0, false}});
}

/// Earth draws nearer all the while, and answers when the signal arrives.
void AddDistantEarth(const Box& stage, Clip& connecting, Clip& failed) {
  const Box earth = stage.Group("Earth").Pin(anchor::kCenter, kStations.back());
  const auto rays = earth.Picture("Rays", "effects/rays", 820).Ink(color::kReward.WithAlpha(0.6f));
  Spin(rays.node(), -18);
  Node& ripples = AddRipples(earth, 900, color::kReward);
  const auto globe = earth.Picture("Globe", "planets/earth", 480);
  // The whole group is scaled, so rays and ripples grow with the globe. It creeps to 0.85 by
  // contact and springs to full size in the 0.6 seconds after it.
  connecting.Scale(*earth, {{0, 0.4f}, {kContactTime, 0.85f}, {kContactTime + 0.6f, 1, Ease::OutBack}})
      .Tint(*globe, {{0, color::kMuted}, {kContactTime, color::kWhite}})
      .Opacity(rays.node(), {{kContactTime, 0}, {kContactTime + 0.5f, 1}})
      .Active(ripples, {{0, false}, {kContactTime, true}})
      .Event(kContactTime, SoundCue("reveal"));
  // Takes back the rays and ripples, which belong to a successful contact.
  failed.Opacity(rays.node(), {{0, 0}}).Active(ripples, {{0, false}});
}

void AddSpeedLines(const Box& screen, Clip& flight, float until) {
  auto& lines = screen.Group("SpeedLines")
                    ->Add<engine::ParticleSystem>(engine::ParticleSettings{
                        .sprite = engine::Sprite::Load("effects/streak"),
                        .prewarm = true,
                        .rate = 60,
                        .box = {750, 2400},
                        .direction = 270,
                        .lifetime = 0.6f,
                        .speed = {1400, 2400},
                        .size = {4, 9},
                        .stretch = 1.6f,
                        .colors = {color::kSpeed, color::kWhite},
                        .alphaOverLife = {0, 0.7f, 0},
                    });
  flight.Event(until, [&lines] { lines.Stop(); });
}

}  // namespace

void BuildConnectEarth(Node& root) {
  auto [dialog, screen] = SpaceScreen<DlgConnectEarth>(root);
  const Box stage = screen.Group("animatorConnectLine");
  // Both clips are filled by reference in the calls below and moved into the animator only after
  // the last of them.
  Clip connecting(kConnectingSeconds);
  Clip failed;
  AddSignalPath(stage, connecting, failed);
  // Skips the first and last stations, which are the ship and Earth.
  for (size_t relay = 1; relay + 1 < kStations.size(); ++relay) AddRelay(stage, relay, connecting, failed);
  AddDistantEarth(stage, connecting, failed);

  const Box ship = stage.Group("Ship").Pin(anchor::kCenter, kStations.front());
  // The returned node is ignored: no clip switches the ship's ripples, so they run in both states.
  AddRipples(ship, 380, color::kSpeed);
  Bob(ship.Picture("Body", "ship/small", 190).node(), {4, 8});

  dialog.animatorConnectLine = stage.Add<engine::Animator>();
  // Neither state is made the default here; they are there to be played by name.
  dialog.animatorConnectLine->AddState("Connecting", std::move(connecting));
  dialog.animatorConnectLine->AddState("ConnectFailed", std::move(failed));

  const Box footer = screen.Column("Footer").Justify(Align::Center).DockBottom(190, 30, 60);
  dialog.textDesc = footer.Label("textDesc", type::kFigure).Shadowed();
  Breathe(dialog.textDesc->node(), 0.6f);
  const Box buttons = footer.Row("Buttons");
  dialog.goBtnCancel =
      buttons.SecondaryButton("goBtnCancel", "TEXT_CANCEL").Flex().OnClick(dialog, &DlgConnectEarth::OnBtnCancel);
  dialog.goBtnRetry =
      buttons.PrimaryButton("goBtnRetry", "TEXT_RETRY").Flex().OnClick(dialog, &DlgConnectEarth::OnBtnRetry);
}

void BuildReturningEarth(Node& root) {
  // Earth, ship, wave and welcome all meet at this moment, so their keys are written relative to
  // it.
  constexpr float kLanding = 3;
  constexpr float kSeconds = 4.2f;
  constexpr Vec2 kHome{0, 180};
  auto [dialog, screen] = SpaceScreen<DlgReturningEarth>(root);
  dialog.prefabHumanTransfered = engine::PrefabAt("Dialogs/DlgHumanTransfered");
  // The new run's launch site must not show through a fade-in.
  root.graphic()->color = color::kSky;
  Clip flight(kSeconds);
  AddSpeedLines(screen, flight, kLanding - 1);

  Node& earth = screen.Picture("Earth", "planets/earth", 820).node();
  // Earth reaches kHome on landing and still grows a little, from 0.95 to 1, until the end.
  flight.Scale(earth, {{0, 0.08f}, {kLanding, 0.95f, Ease::InOutCubic}, {kSeconds, 1}})
      .Position(earth, {{0, {0, 480}}, {kLanding, kHome, Ease::InOutSine}});

  const Box ship = screen.Group("Ship");
  Node& flame = ship.Picture("Flame", "ship/flame_boost", 260).Pin(anchor::kCenter, {0, -270}).node();
  Pulse(flame, 1.12f, 0.18f);
  ship.Picture("Body", "ship/body", 350);
  // The ship rises from below the centre in 0.9 seconds, then heads for the spot where Earth will
  // be and shrinks to nothing there. Both use the same easing to kHome, and the wave spreads from
  // that point.
  flight.Position(*ship, {{0, {0, -900}}, {0.9f, {0, -260}, Ease::OutCubic}, {kLanding, kHome, Ease::InOutSine}})
      .Scale(*ship, {{0.9f, 1}, {kLanding, 0, Ease::InOutSine}});

  Node& wave = screen.Picture("Wave", "effects/ring", 900).Ink(color::kReward).Pin(anchor::kCenter, kHome).node();
  flight.Scale(wave, {{kLanding, 0}, {kSeconds, 1.3f, Ease::OutCubic}}).Opacity(wave, {{kLanding, 1}, {kSeconds, 0}});

  Node& welcome = screen.Caption("PRESTIGE_WELCOME_HOME", type::kHeadline)
                      .Shadowed()
                      .Size(680, 90)
                      .Pin(anchor::kCenter, {0, -330})
                      .node();
  // The welcome fades in over the half second before landing. The end callback names its capture
  // `&dialog = dialog` to hold a reference to the dialog itself, not to the structured binding.
  flight.Opacity(welcome, {{kLanding - 0.5f, 0}, {kLanding, 1}})
      .Scale(welcome, {{kLanding - 0.5f, 0.7f}, {kLanding, 1, Ease::OutBack}})
      .Event(0, SoundCue("time_shift"))
      .Event(kLanding, SoundCue("arrive"))
      .AtEnd([&dialog = dialog] {
        // Undoes the solid colour set above before the dialog hears that the flight is over.
        dialog.node().graphic()->color = color::kClear;
        dialog.OnAniEventFinished();
      });
  screen.Group("Director").Add<engine::Animator>().AddState("Returning", std::move(flight)).AsDefault();
}

}  // namespace templates
