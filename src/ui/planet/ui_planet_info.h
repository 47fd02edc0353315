#pragma once

#include "framework/behaviour.h"
#include "ui/common/ui_ani_state.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

/// The panel that is up while the ship circles a planet: it names the planet, offers to explore it once, and then to
/// fly on.
class UIPlanetInfo final : public Tarnwell::SceneBehaviour {
 public:
  /// Payload: `UIPlanetInfo*`.
  static constexpr const char* Notify_ExplorePlanetBegin = "Notify_ExplorePlanetBegin";

  /// Shows the current target's planet and leaves screenshot mode. Does nothing at an endless target.
  void ResetStatus();
  void ChangeAniState(UIAniState state);

  /// Pays the planet's loot, counts the exploration and hands the finds to the reveal. False, with nothing done, when
  /// there is nothing to explore here.
  bool CollectLoot();

  void OnBtnExplore();
  void OnBtnLeave();
  void OnBtnScreenshot();
  void OnBtnClose() { ResetStatus(); }
  void OnToggleShowShip();

  engine::Ref<engine::Text> textDebugID;
  engine::Ref<engine::Text> textNumber;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Button> btnExplore;
  engine::Ref<engine::Button> btnLeave;
  engine::Ref<engine::Button> btnScreenshot;
  engine::Ref<engine::Node> goPanelLiveable;
  engine::Ref<engine::Node> goImgCanLive;
  engine::Ref<engine::Node> goImgNoLive;
  engine::Ref<engine::Node> goPanelScreenshot;
  engine::Ref<engine::Toggle> tglShowShip;

 protected:
  void OnInit() override;
  void OnBegin() override { ResetStatus(); }

 private:
  void OnNotifyExplorePlanetFinish();
  /// Offers the step that is next: exploring or leaving.
  void ShowProgress();

  /// The ship counts as being at the planet until its departure has been played.
  bool leaving_ = false;
};
