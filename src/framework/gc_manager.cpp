/*
 * Loads a list of leaderboards one at a time and answers rank queries from those that arrived.
 * Update drives the run: in a frame with no load pending it takes the next id, and the load's
 * callback clears the way for a later frame.
 */
#include "framework/gc_manager.h"

#include "platform/log.h"

namespace Tarnwell {

void GCManager::OnBegin() {
  Authenticate([this](bool) {
    startLoadLeaderboard = true;
    StartLoadLeaderboard();
  });
}

void GCManager::Update() {
  if (startLoadLeaderboard && !isLoadingLeaderboard) StartLoadLeaderboard();
}

void GCManager::StartLoadLeaderboard() {
  // With two ids the index goes 0, 1, 2, and the third call ends the run. It advances before the
  // result is known, so a failed board is not tried again.
  if (loadingIndex < std::ssize(leaderboardIDs)) {
    LoadLeaderboard(leaderboardIDs[loadingIndex++]);
  } else {
    startLoadLeaderboard = false;
  }
}

void GCManager::LoadLeaderboard(const std::string& id) {
  const auto board = service->Create(id);
  // The loading flag stays false here, so the next Update moves on to the following id.
  if (!board) return;
  // Set before the load starts, or a callback that ran at once would have its reset overwritten.
  isLoadingLeaderboard = true;
  board->LoadScores([self = engine::Ref(this), id, board](bool success) {
    if (self) self->OnLoaded(id, board, success);
  });
}

void GCManager::OnLoaded(const std::string& id, const std::shared_ptr<platform::Leaderboard>& board, bool success) {
  isLoadingLeaderboard = false;
  if (success) {
    leaderboardDict[id] = board;
    if (actionOnLeaderboardChanged) actionOnLeaderboardChanged();
  }
  platform::log::Info("leaderboard loaded >>>>>>> {0}  ========= {1} --- {2}", success ? "[Success]" : "[Failed]",
                      board->Id(), id);
}

void GCManager::ShowLeadboardUI() {
  Authenticate([this](bool success) {
    if (success) service->ShowScreen();
  });
}

int GCManager::GetRank(const std::string& id) const {
  const auto found = leaderboardDict.find(id);
  return found == leaderboardDict.end() ? -1 : found->second->LocalRank();
}

}  // namespace Tarnwell
