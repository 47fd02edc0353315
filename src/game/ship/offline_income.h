#pragma once

#include <utility>

/// What the ship and the buildings earned during the last absence.
class OfflineIncome {
 public:
  /// Moves the ship on by the time since the last save and pays for it at once, so that nothing waits for a button. A
  /// new game and a ship on Earth earn nothing. That time holds the leaps of the game's clock since the last save,
  /// which are taken.
  void CalcIncome();

  /// Pays the last computation, unless it has been paid.
  void SettleIncome();

  /// Whether the last absence is still to be shown to the player. It says yes only once.
  bool TakeShowOfflineIncome() { return std::exchange(showOfflineIncome, false); }

  void ReturnEarth() { showOfflineIncome = false; }
  void ResetData() { showOfflineIncome = false; }

  /// The absence was long enough to tell the player about it.
  bool showOfflineIncome = false;
  double sc = 0;
  double distance = 0;
  double science = 0;
  /// The seconds that counted.
  double time = 0;

 private:
  bool settled_ = true;
};
