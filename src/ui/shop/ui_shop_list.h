#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

class GOSkill;
class SDShopItem;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The shop tab: the video boost, the skills that cost Gems from the cheapest up, and the way to more Gems.
class UIShopList final : public Tarnwell::SceneBehaviour {
 public:
  void InitList();
  void AddAdBoostCell() { prefabAdBoostCell.Instantiate(*transContent); }
  void AddGetMoreHCCell() { prefabGetMoreHCCell.Instantiate(*transContent); }
  void AddFreeHCCell() { prefabFreeHCCell.Instantiate(*transContent); }

  engine::Prefab prefabSkillCell;
  engine::Prefab prefabAdBoostCell;
  engine::Prefab prefabFreeHCCell;
  engine::Prefab prefabGetMoreHCCell;
  engine::Ref<engine::Node> transContent;

 protected:
  void OnBegin() override { InitList(); }
};

/// A skill that is cast for Gems.
class UIShopSkillCell final : public engine::Component {
 public:
  void BindData(GOSkill& skill);
  void OnBtnBuy();

  void OnEnable() override { RefreshUI(); }
  void Update() override;

  engine::Ref<GOSkill> goSkill;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Text> textCD;
  engine::Ref<engine::Node> goCost;
  engine::Prefab prefabDlgNotEnoughDM;

 private:
  static constexpr float delay = 0.2f;

  void RefreshUI();

  float timeSinceLastCalled = 0;
};

/// An item of the store in the shop tab. The power-up pack's cell leads to the pack's dialog, and goes once it is
/// owned.
class UIShopItemCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDShopItem* item);
  void OnBtnBuy();

  void OnEnable() override { RefreshUI(); }
  void OnDestroy() override;

  const SDShopItem* shopItem = nullptr;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> textCost;

 protected:
  void OnInit() override;

 private:
  bool IsPowerupPack() const;
  void RefreshUI();
};

/// The way to an offer wall. No wall is connected, so no screen shows it.
class UIShopOfferwallCell final : public Tarnwell::SceneBehaviour {
 public:
  void OnEventOfferwallAvailabledChanged(bool available);
  void OnBtnOpen() {}

  engine::Ref<engine::Button> btnOpen;
};
