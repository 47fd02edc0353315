#pragma once

#include <functional>
#include <vector>

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDGuildBadge;

namespace engine {
class Image;
}

/// One badge to pick, with its price unless it is free or the clan has it.
class ClanIconListCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDGuildBadge* badge);
  void ShowSelection(const SDGuildBadge* selected);
  void OnBtnClickCell();

  std::function<void(const SDGuildBadge*)> OnActionCellClick;
  const SDGuildBadge* clanBadge = nullptr;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgSelected;
  engine::Ref<engine::Node> goPrice;
  engine::Ref<engine::Text> textPrice;
};

/// The badge picker.
class DlgClanIconList final : public Tarnwell::Dialog {
 public:
  void OnCellClicked(const SDGuildBadge* badge) { SetCurSelectBadge(badge); }
  /// May be called before the cells exist.
  void SetCurSelectBadge(const SDGuildBadge* badge);
  void OnBtnOK();

  std::function<void(const SDGuildBadge*)> OnActionSelectIcon;
  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;

 protected:
  void OnBegin() override;

 private:
  const SDGuildBadge* _selectedBadge = nullptr;
  std::vector<engine::Ref<ClanIconListCell>> cells;
};
