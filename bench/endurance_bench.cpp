// Plays a late game for a day of game time, and prints how much it holds and whether that grows.

#include <algorithm>
#include <climits>
#include <string>

#include "driver/driver.h"
#include "engine/drawing/frame.h"
#include "engine/time.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/clock.h"
#include "scene/skills/go_skill_runner.h"
#include "support/figures.h"

namespace {

constexpr int kHours = 24;
constexpr int kVisitsPerHour = 12;
constexpr double kSecondsPerVisit = 3600.0 / kVisitsPerHour;
constexpr double kKbPerMb = 1024;
constexpr float kOpenSkyX = 375;
constexpr float kOpenSkyY = 420;

struct Hour {
  /// The fewest at any visit of the second half hour: every list has been built, and what only passes by is left out.
  int nodes = INT_MAX;
  double megabytes = 0;
};

/// Closes what has opened by itself, and gets the ship away from any planet.
void ResumeFlight(Driver& d) {
  d.Until(
      [&] {
        if (!d.Screen().dialogs.empty()) {
          d.Back();
        } else if (Game::ship->status == Ship::State::Straight) {
          return true;
        } else if (d.IsShown("UIPlanetInfo/btnLeave")) {
          d.Tap("UIPlanetInfo/btnLeave");
        } else if (d.IsShown("UIPlanetInfo/btnExplore")) {
          d.Tap("UIPlanetInfo/btnExplore");
        } else {
          d.Tap(kOpenSkyX, kOpenSkyY);
        }
        d.Run(1);
        engine::CaptureScreen();
        return false;
      },
      2);
}

/// The player looks in: casts the skills, taps, and opens a list.
void Visit(Driver& d, int number) {
  constexpr const char* kTabs[] = {"Skill", "Research", "Building", "Engine"};
  ResumeFlight(d);
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main)) {
    if (skill->state == GOSkill::State::Ready) skill->BeginSkill();
  }
  for (int tap = 0; tap < 10; ++tap) d.Tap(kOpenSkyX, kOpenSkyY);
  ResumeFlight(d);
  d.Tap(std::string("UIMenuBar/menuTgl") + kTabs[number % std::size(kTabs)]);
  d.Run(0.5);
  engine::CaptureScreen();
}

/// In the longest frames that count in full, so that a day takes seconds.
void HurryUntil(Driver& d, double realTime) {
  while (engine::time::RealNow() < realTime) {
    platform::clock::Advance(engine::time::kLongestFrame - Driver::kFrameSeconds);
    d.RunFrames();
  }
}

Hour PlayAnHour(Driver& d) {
  Hour hour;
  for (int visit = 0; visit < kVisitsPerHour; ++visit) {
    const double end = engine::time::RealNow() + kSecondsPerVisit;
    Visit(d, visit);
    HurryUntil(d, end);
    const Driver::Statistics now = d.Stats();
    if (visit >= kVisitsPerHour / 2) hour.nodes = std::min(hour.nodes, now.nodes);
    hour.megabytes = std::max(hour.megabytes, double(now.rssKb) / kKbPerMb);
    d.Outbox();
  }
  return hour;
}

double PercentMore(double before, double after) { return 100 * (after / before - 1); }

}  // namespace

int main() {
  Driver d;
  d.EnterGame(Driver::Fixture("late"));

  const Hour first = PlayAnHour(d);
  Hour last = first;
  double mostMegabytes = first.megabytes;
  for (int hour = 1; hour < kHours; ++hour) {
    last = PlayAnHour(d);
    mostMegabytes = std::max(mostMegabytes, last.megabytes);
  }

  bench::Figures figures("A late game, left open for 24 hours");
  figures.Note("Nodes in the first hour", first.nodes, "");
  figures.Note("Memory in the first hour", first.megabytes, "MB");
  figures.AtMost("The most memory, drawing included", mostMegabytes, 150, "MB");
  figures.AtMost("Growth of the nodes after the first hour", PercentMore(first.nodes, last.nodes), 5, "%");
  figures.AtMost("Growth of the memory after the first hour", PercentMore(first.megabytes, last.megabytes), 5, "%");
  figures.AtMost("Warnings, errors and exceptions", double(d.Log().size()), 0, "");
  return figures.ExitCode();
}
