#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// After certain planets, asks once whether the player likes the game. A yes leads to the rating page, and a no to a
/// mail to support.
class RateController final : public Tarnwell::Behaviour {
 public:
  static constexpr const char* KEY_HaveShowDlgLikeGame = "KEY_HaveShowDlgLikeGame";
  static constexpr const char* KEY_PlayerLikeGame = "KEY_PlayerLikeGame";
  static constexpr const char* KEY_PlayerHaveRate = "KEY_PlayerHaveRate";

  void OnStart() override;

  engine::Prefab prefabDlgLikeGame;
  engine::Prefab prefabDlgRate;

 private:
  static bool HaveShowDlgLikeGame();
  static bool PlayerLikeGame();
  static bool PlayerHaveRate();

  engine::Routine PromptAfterDeparture();
  void AskWhetherLiked();
  void AskForRating();

  std::vector<int> targetPlanetId;
};
