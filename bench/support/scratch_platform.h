#pragma once

#include <filesystem>

#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace bench {

/// Runs the platform on a temporary data folder for as long as it lives. Chance is seeded, so every run is the same.
class ScratchPlatform {
 public:
  ScratchPlatform() {
    platform::Start({.dataFolder = folder_, .desktop = &desktop_});
    platform::random::Seed(1);
  }

  ~ScratchPlatform() {
    platform::Stop();
    std::filesystem::remove_all(folder_);
  }

  ScratchPlatform(const ScratchPlatform&) = delete;
  ScratchPlatform& operator=(const ScratchPlatform&) = delete;

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("orvalis-bench-" + platform::random::SecureHex(8));
  platform::Outbox desktop_;
};

}  // namespace bench
