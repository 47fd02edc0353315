#pragma once

#include <string>

#include "framework/behaviour.h"

namespace Tarnwell {

/// A minimal player record that is kept in the preferences. The game's own player is `::Player`.
class Player : public SceneBehaviour {
 public:
  static constexpr const char* KeyPlayer = "QVKeyPlayer";

  std::string ToJson() const;
  void Save() const;

  int coins = 0;

 protected:
  void OnBegin() override;
};

}  // namespace Tarnwell
