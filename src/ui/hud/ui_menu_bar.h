#pragma once

#include <array>

#include "engine/drawing/painter.h"
#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace Tarnwell {
class EfxController;
}

class UIMenuToggle;

/// The six tabs at the bottom of the main screen. They appear as the player earns them, and carry badges and the
/// tutorial's arrows.
class UIMenuBar final : public engine::Component {
 public:
  /// The open tab.
  enum class State { None, Skill, Engine, Research, Building, Alien, Shop };

  /// Posted when the first tab opens or the last one closes. Payload: the new `State`.
  static constexpr const char* Notify_MenuListStateChanged = "Notify_MenuBarStateChanged";

  /// Reads `curState` off the toggles.
  void OnTglValueChanged();
  void SetAllTglFalse();

  bool SkillCanUnlock() const;
  bool EngineCanUnlock() const;
  bool AlienHaveNew() const;

  void OnStart() override;
  void Update() override;

  State curState = State::None;
  engine::Ref<UIMenuToggle> menuTglSkill;
  engine::Ref<UIMenuToggle> menuTglEngine;
  engine::Ref<UIMenuToggle> menuTglResearch;
  engine::Ref<UIMenuToggle> menuTglBuilding;
  engine::Ref<UIMenuToggle> menuTglAlien;
  engine::Ref<UIMenuToggle> menuTglShop;

 private:
  struct Tab {
    State state;
    UIMenuToggle& toggle;
  };

  std::array<Tab, 6> Tabs() const;
  void UpdatePrompt();
  void UpdateTutorial();
  void UpdateButtonActive();
};

/// One tab of the menu bar.
class UIMenuToggle final : public Tarnwell::SceneBehaviour {
 public:
  bool isOn() const;
  void SetIsOn(bool on);

  void UpdateIconStatus();
  void OnTglValueChanged() { UpdateIconStatus(); }
  void MenuListStateChanged() { UpdateIconStatus(); }

  /// Flashes the icon of a tab that has just appeared.
  void ShowHighLight();

  engine::Ref<engine::Toggle> toggle;
  /// Drawn while the tab is off.
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<UIMenuBar> menuBar;
  /// The icon while another tab is open, and while none is.
  engine::Sprite sprNormal;
  engine::Sprite sprNormalHideList;
  engine::Blend matHighLight = engine::Blend::Highlight;
  engine::Color flashStart;
  engine::Ref<Tarnwell::EfxController> efxAppear;

 protected:
  void OnBegin() override { UpdateIconStatus(); }
};
