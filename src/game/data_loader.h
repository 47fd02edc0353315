#pragma once

#include <functional>
#include <string>

#include "platform/json_fwd.h"

/// Reads the games that a tester keeps beside their own.
class DataLoader {
 public:
  /// Hands over the game stored under the player's name, or an empty object when there is none that can be read.
  static void LoadDataOfPlayer(const std::string& playerName, const std::function<void(const Json& json)>& callback);
  /// Does nothing: the boot reads the player's own game itself.
  static void LoadDataOfDefaultPlayer() {}
};
