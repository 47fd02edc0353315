#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class Button;
}

/// The way into the clan canvas from the main screen. It carries a badge while something waits there.
class ClanButton final : public Tarnwell::SceneBehaviour {
 public:
  static constexpr const char* KEY_HaveEnterClan = "KEY_HaveEnterClan";

  void OnBtnClick();

  /// Whether the player could join a clan and has never looked.
  bool CanJoinClanTips() const;
  bool HaveEnteredClan() const { return _haveEnteredClan; }
  void SetHaveEnteredClan(bool entered);

  void OnEnable() override;

  engine::Prefab templateDlgUnlockTips;
  /// Seconds between two looks at the badge's reasons.
  float delay = 1;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Button> button;
  bool _haveEnteredClan = false;
};
