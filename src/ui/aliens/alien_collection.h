#pragma once

#include <memory>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/dialog.h"

class MDAlien;

namespace engine {
class Image;
}

/// An alien's picture, stars and count. A tap opens its card.
class UIAlienCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(std::shared_ptr<MDAlien> alien);
  /// 0 without an alien.
  int AlienID() const;
  void OnBtnClick();
  void Update() override;

  std::shared_ptr<MDAlien> mdAlien;
  engine::Prefab prefabDlgInfo;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgStar;
  engine::Ref<engine::Image> imgGlow;
  engine::Ref<engine::Text> textCount;
  engine::Ref<engine::Text> debugTextID;
  /// Shows how many the player has, and only the shadow of an alien that has not been found.
  bool withShadow = true;
  /// For one, two and three stars.
  std::vector<engine::Sprite> sprStars;
  std::vector<engine::Color> glowColors;

 private:
  void RefreshUI();
  bool IsUndiscovered() const;

  bool markedNew_ = false;
};

/// The alien tab: those that the player owns, by id, and the ways to the catalogue and the market.
class UIAlienList final : public Tarnwell::SceneBehaviour {
 public:
  /// Refreshes the alien's cell, or adds one in its place.
  void AddCellByAlien(const std::shared_ptr<MDAlien>& alien);

  void OnBtnHelp();
  void OnBtnAllAliens();
  void OnBtnMarket();
  void Update() override;

  engine::Ref<engine::Text> textNoAliens;
  engine::Prefab prefabDlgHelp;
  engine::Prefab prefabDlgAllAliens;
  engine::Prefab prefabDlgMarket;
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;
  engine::Ref<engine::Node> transMarketButton;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  std::vector<engine::Ref<UIAlienCell>> allCells;
};

/// The catalogue of all aliens, by stars.
class DlgAllAliens final : public Tarnwell::Dialog {
 public:
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContentStar1;
  engine::Ref<engine::Node> transContentStar2;
  engine::Ref<engine::Node> transContentStar3;

 protected:
  void OnBegin() override;
};
