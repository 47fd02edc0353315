#pragma once

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Makes the button on its node fetch the player's invite record and then open the invite dialog.
class ButtonOpenInviteDlg final : public Tarnwell::SceneBehaviour {
 public:
  /// Where the button sits, for analytics.
  enum class Source { Main = 0, Setting = 1, FreeDM = 2 };

  void OnBtnClick();
  void AnaliticsResult(bool ok) const;

  Source source = Source::Main;
  engine::Prefab prefabDlg;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Button> _button;
};

/// Changes the main screen's invite button while a reward waits.
class UIActiveButtonSocial final : public Tarnwell::SceneBehaviour {
 public:
  void RefreshUI();

  void OnEnable() override;

  engine::Ref<engine::Image> imgBtn;
  engine::Sprite sprBtnNormal;
  engine::Sprite sprBtnHaveReward;
  float delay = 0.2f;

 private:
  bool m_OldStatue = false;
};
