#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour.h"
#include "platform/leaderboard_service.h"

namespace Tarnwell {

/// Loads the listed boards of the device's own leaderboard service, one after another.
class GCManager final : public SceneBehaviour {
 public:
  /// The service needs no sign-in, so this answers true at once.
  void Authenticate(const std::function<void(bool success)>& callback) { callback(true); }

  /// Loads the next listed board, or ends the run when none is left.
  void StartLoadLeaderboard();
  void LoadLeaderboard(const std::string& id);
  void ShowLeadboardUI();

  /// The local player's rank, or -1 when that board is not loaded.
  int GetRank(const std::string& id) const;

  /// Scores go to the backend's boards instead.
  void ReportScore(const std::string& /*id*/, int /*score*/) {}

  void Update() override;

  /// Runs after each board that loads.
  std::function<void()> actionOnLeaderboardChanged;
  std::vector<std::string> leaderboardIDs;
  std::shared_ptr<platform::LeaderboardService> service = std::make_shared<platform::LeaderboardService>();

 protected:
  void OnBegin() override;

 private:
  void OnLoaded(const std::string& id, const std::shared_ptr<platform::Leaderboard>& board, bool success);

  std::map<std::string, std::shared_ptr<platform::Leaderboard>> leaderboardDict;
  bool startLoadLeaderboard = false;
  bool isLoadingLeaderboard = false;
  int loadingIndex = 0;
};

}  // namespace Tarnwell
