#pragma once

#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"
#include "game/planets/loot_data.h"
#include "ui/aliens/star_marks.h"

class SDAlien;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One card of the loot row. Its animator has the states "ShowInfo" and "Normal".
class GOLootInfo final : public Tarnwell::SceneBehaviour, public StarMarks {
 public:
  void BindLootData(const LootData& data);
  bool HaveShow() const { return _haveShow; }
  /// Turns the card over, if it is in play and face down.
  void AniShowLoot();
  /// Turns it face down and takes it out of play.
  void ResetState();

  void OnBtnClick() { AniShowLoot(); }
  void OnAnimationEventShownInfoFinish();

  engine::Ref<engine::Node> goAlienInfo;
  engine::Ref<engine::Text> textAlienCount;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textCurrencyCount;
  engine::Sprite sprSC;
  engine::Sprite sprHC;

 private:
  bool inPlay_ = false;
  bool _haveShow = false;
};

/// The row of cards that shows what an exploration found. Its animator has the state "None", and for each number of
/// cards one that deals them: "Loot0", "Loot1" and so on.
class GOPlanetLoot final : public Tarnwell::SceneBehaviour {
 public:
  static void SetAllLootData(double sc, double hc, const std::vector<const SDAlien*>& aliens);
  static int LootCount() { return static_cast<int>(AllLootDatas.size()); }
  /// Whether every card has finished turning over.
  static bool HaveShownAll() { return HaveShowInfoCount == LootCount(); }

  /// Deals a card for each find, face down. Finds for which the row has no card are not shown.
  void AniDisplayAllLoot();
  /// Turns over the leftmost card that is face down. False when there is none.
  bool ShowNextLoot();
  void ResetLootState();

  static inline int HaveShowInfoCount = 0;
  static inline std::vector<LootData> AllLootDatas;

  /// From left to right.
  std::vector<engine::Ref<GOLootInfo>> lootInfos;

 private:
  int _showIndex = 0;
};
