#pragma once

#include "framework/behaviour.h"
#include "ui/hud/ui_menu_bar.h"

namespace engine {
class ScrollBar;
class Text;
}  // namespace engine

/// Shows how far the ship has come from the last target to the next. It shrinks while a tab is open.
class UIShipProgress final : public Tarnwell::SceneBehaviour {
 public:
  /// The states of its animator.
  enum class AniState { Long, Short, LongToShort, ShortToLong };

  void UpdateProgress();
  void OnScrollbarValueChanged();
  void ResetAnimatorStatusByMenuBarState(UIMenuBar::State state);
  void OnNotifyMenuListStateChanged(UIMenuBar::State state);

  void Update() override { UpdateProgress(); }

  engine::Ref<engine::ScrollBar> sbProgress;
  engine::Ref<engine::Image> imgForeground;
  engine::Ref<engine::Text> textTargetID;
  engine::Ref<engine::Text> textProgress;

 protected:
  void OnInit() override;
  void OnBegin() override { OnScrollbarValueChanged(); }

 private:
  void Play(AniState state);
};
