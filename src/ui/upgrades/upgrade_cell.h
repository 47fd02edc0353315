#pragma once

#include <string>
#include <string_view>

#include "framework/behaviour.h"
#include "scene/tutorial/tut_step.h"

class Upgradable;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// What the rows of all four upgrade lists do alike: offer the next purchase at its present price, carry the badge and
/// the tutorial's arrow, and buy. A cell is given its model before its first frame.
class UpgradeCell : public Tarnwell::SceneBehaviour {
 public:
  /// The state of the cell's animator that answers a purchase.
  static constexpr const char* kBoughtState = "Bought";

  /// "Lv 12".
  static std::string LevelText(int level);

  /// Shows everything anew. Does nothing while the cell has no model.
  void RefreshUI();
  void OnLanguageChanged() { RefreshUI(); }
  virtual void UpdateButtonActive();
  void UpdatePrompt();
  void UpdateTutorial();
  void OnBtnUpgrade();
  /// Whether the last purchase was the item's first.
  bool IsJustUnlocked() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Text> textCountLevel;
  engine::Ref<engine::Node> transButton;
  /// Shown while the tutorial's arrow points at the button, so that the arrow covers none of the cell's words.
  engine::Ref<engine::Node> arrowRoom;
  engine::Ref<engine::Button> btnUnlock;
  engine::Ref<engine::Button> btnUpgrade;

 protected:
  /// `lesson` teaches this kind of purchase. Without an `unlockKey`, the first level is offered like any other.
  UpgradeCell(TutStep lesson, std::string_view unlockKey) : lesson_(lesson), unlockKey_(unlockKey) {}

  /// Null until the cell is bound.
  virtual Upgradable* Item() const = 0;
  /// Shows the icon, the name and the effect.
  virtual void ShowItem() = 0;
  virtual void ShowLevel();
  /// False while something other than its price keeps the item from the player.
  virtual bool IsOffered() const { return true; }
  /// Whether the lesson's arrow belongs on this row.
  virtual bool IsLessonItem() const = 0;
  virtual void OnBought();

 private:
  bool CanBuy() const;
  bool OffersUnlock() const;
  void ShowPrice();

  TutStep lesson_;
  std::string_view unlockKey_;
  /// What the price labels say, so that a frame in which nothing changes formats nothing.
  double shownCost_ = 0;
  int shownCount_ = 0;
};
