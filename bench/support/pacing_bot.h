#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/date_time.h"

class SDSpaceObject;

namespace bench {

/// Plays a new game on the real models and tables, under the virtual clock. It taps three times a second, uses skills,
/// takes every free reward and buys what pays back soonest. It neither pays nor watches videos.
///
/// It stands in for the play scene: planet visits take as long as their animations, and space objects come on time.
class PacingBot {
 public:
  /// When things first happened, in seconds since the first launch, time away included.
  struct Diary {
    std::optional<double> tapUpgrade;
    std::optional<double> engine;
    std::optional<double> building;
    std::optional<double> research;
    std::optional<double> returnPossible;
    std::optional<double> lastTask;
    /// The first arrival at each target.
    std::map<int, double> arrivals;
    /// The longest stretch of flight in which nothing was bought.
    double longestWait = 0;
  };

  /// Resets the loaded game.
  PacingBot();

  /// Plays for `seconds`, or until `done` holds. Says whether it came to hold.
  bool Play(double seconds, const std::function<bool()>& done);
  /// Leaves the game and comes back after `seconds`.
  void StayAway(double seconds);
  double Elapsed() const;

  /// The bot returns to Earth once that multiplies its speed by this much.
  double gainWorthAReturn = 3.5;
  Diary diary;

 private:
  void Frame();
  void Fly();
  void VisitPlanet();
  void CatchSpaceObjects();
  /// The row of a kind of space object, if one passes by now.
  const SDSpaceObject* Passing(const std::string& kind);
  void Shop();
  void ConsiderReturning();
  void Note(std::optional<double>& first, bool happened) const;

  DateTime launch_;
  int frames_ = 0;
  /// How long the ship has been launching or at its planet.
  double held_ = 0;
  double sinceLastPurchase_ = 0;
  std::map<std::string, double> untilNextObject_;
};

}  // namespace bench
