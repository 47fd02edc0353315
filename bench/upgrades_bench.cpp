// The busiest frame of a late game, and what it costs to open each upgrade list for the first time.

#include <algorithm>
#include <string>

#include "driver/driver.h"
#include "engine/drawing/screen.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "scene/skills/go_skill_runner.h"
#include "support/figures.h"

namespace {

constexpr double kMicrosPerMilli = 1000;
constexpr int kTapsPerSecond = 10;
constexpr int kTaps = 100;
constexpr float kOpenSkyX = 375;
constexpr float kOpenSkyY = 420;

/// Leaves the frames to the caller, so that the one that handles the touch is measured too.
void FeedTap(float x, float y) {
  engine::input::FeedFingerDown(1, engine::screen::WindowToDesign({x, y}));
  engine::input::FeedFingerUp(1);
}

/// The longest frame while the sheet opens, which is the one in which the list builds its cells.
double MicrosToOpen(Driver& d, const std::string& tab) {
  const auto [x, y, width, height] = d.Get("UIMenuBar/menuTgl" + tab).rect;
  FeedTap(x + width / 2, y + height / 2);
  double longest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    d.Run(Driver::kFrameSeconds);
    longest = std::max(longest, d.Stats().updateMicros);
  }
  return longest;
}

double MicrosPerBusyFrame(Driver& d) {
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main)) skill->BeginSkill();
  double sum = 0;
  for (int tap = 0; tap < kTaps; ++tap) {
    FeedTap(kOpenSkyX, kOpenSkyY);
    d.Run(1.0 / kTapsPerSecond);
    sum += d.Stats().updateMicros;
  }
  d.Get("UIEngineList");  // Throws if an arrival has closed the list.
  return sum / kTaps;
}

}  // namespace

int main() {
  Driver d;
  d.EnterGame(Driver::Fixture("late"));
  d.Run(1);

  bench::Figures figures("Upgrade lists");
  for (const std::string tab : {"Skill", "Research", "Building", "Engine"}) {
    figures.AtMost("Opening the tab " + tab, MicrosToOpen(d, tab) / kMicrosPerMilli, 22, "ms");
  }
  figures.AtMost("A late frame with the engine list, all skills and ten taps a second", MicrosPerBusyFrame(d), 250,
                 "µs");
  return figures.ExitCode();
}
