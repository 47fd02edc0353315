// Walks every tour of the gallery, and prints the longest frame of each with the screen that it showed.

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver/frame_watch.h"
#include "engine/drawing/frame.h"
#include "engine/world.h"
#include "gallery/tour.h"
#include "support/figures.h"
#include "support/own_process.h"
#include "templates/catalogue.h"

namespace {

constexpr double kLongestFrameMillis = 22;

std::string ShownScreen() {
  const ScreenSurvey screen = SurveyScreen();
  return screen.dialogs.empty() ? screen.scene : screen.dialogs.back();
}

int MeasureTour(bench::Figures& figures, const std::string& tour, const std::string& language) {
  double longest = 0;
  double longestBooting = 0;
  std::string where;
  bool booting = true;
  const FrameWatch watch([&](double seconds) {
    // The boot, up to the frame that replaces the loading screen, is part of the start, which has a figure of its own.
    const bool wasBooting = std::exchange(booting, engine::World::SceneName() == templates::FirstScene());
    if (wasBooting || booting) {
      longestBooting = std::max(longestBooting, seconds);
    } else if (seconds > longest) {
      longest = seconds;
      where = ShownScreen();
    }
  });
  const std::vector<std::string> faults = Tour::Take(tour, language, {});
  for (const std::string& fault : faults) fmt::print("{} ({}): {}\n", tour, language, fault);
  figures.AtMost(fmt::format("{} ({}): {}", tour, language, where), longest * 1000, kLongestFrameMillis, "ms");
  figures.Note(fmt::format("{} ({}): the longest frame of the start", tour, language), longestBooting * 1000, "ms");
  // Nothing else is drawn here, so a capture also decodes every picture that it shows for the first time.
  if (const double drawing = engine::CaptureSeconds(); drawing > 0) {
    figures.Note(fmt::format("{} ({}): capturing the screen, left out above", tour, language), drawing * 1000, "ms");
  }
  return faults.empty() ? figures.ExitCode() : 1;
}

}  // namespace

/// The arguments, if any, name the tours to walk.
int main(int argc, char** argv) {
  bench::Figures figures("The longest frame of each tour, without drawing");
  int status = 0;
  for (const std::string& tour : argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : Tour::Names()) {
    for (const std::string& language : Tour::Languages()) {
      status |= bench::InOwnProcess([&] { return MeasureTour(figures, tour, language); });
    }
  }
  return status;
}
