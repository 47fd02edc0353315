#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace platform {

/// One board of a device's own leaderboard service.
class Leaderboard {
 public:
  virtual ~Leaderboard() = default;

  virtual std::string Id() const = 0;
  virtual void LoadScores(std::function<void(bool success)> done) = 0;
  /// The local player's rank, once the scores have loaded.
  virtual int LocalRank() const = 0;
};

/// A device's own leaderboards, as opposed to the backend's. This base is the desktop's, which has no boards.
class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;

  /// Null when the device has no such board.
  virtual std::shared_ptr<Leaderboard> Create(const std::string& /*id*/) { return nullptr; }
  virtual void ShowScreen() { CurrentDesktop().Note("leaderboards", {}); }
};

}  // namespace platform
