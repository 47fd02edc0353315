#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "platform/log.h"

/// While it is enabled, copies warnings, errors and exceptions to a file in the data folder, one for each UTC day.
class LogMessageReceiver final : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { receiver_.reset(); }

  /// Runs on whichever thread wrote the line.
  void HandleLog(std::string_view logString, std::string_view stackTrace, platform::log::Type type) const;
  void SaveToLocal(std::string_view logString, std::string_view stackTrace, platform::log::Type type) const;

 private:
  // Copies, since other threads may not ask the engine or the platform.
  std::filesystem::path folder_;
  std::atomic<double> gameTime_ = 0;

  std::optional<platform::log::Receiver> receiver_;
};
