#pragma once

#include <functional>
#include <vector>

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDNationalFlag;

namespace engine {
class Image;
}

/// One flag of the list.
class NationalFlagCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDNationalFlag* flag);
  /// Shows the mark if `flag`, which may be null, is its own.
  void SelectFlag(const SDNationalFlag* flag);
  void OnBtnClickCell();

  std::function<void(const SDNationalFlag*)> OnActionCellClick;
  const SDNationalFlag* nationalFlag = nullptr;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Image> imgSelected;
  engine::Ref<engine::Text> textCode;
};

/// Lets the player pick a flag. Only its OK button hands the choice back.
class DlgNationalFlagList final : public Tarnwell::Dialog {
 public:
  void SetCurSelectFlag(const SDNationalFlag* flag) { OnCellClicked(flag); }
  void OnCellClicked(const SDNationalFlag* flag);
  void OnBtnOK();

  std::function<void(const SDNationalFlag*)> OnActionSelectFlag;
  engine::Ref<engine::Node> transContent;
  engine::Prefab prefabCell;

 protected:
  void OnBegin() override;

 private:
  void InitList();

  const SDNationalFlag* _selectedFlag = nullptr;
  std::vector<engine::Ref<NationalFlagCell>> cells;
};

/// Keeps the image on its node showing the player's own flag.
class FlagImage final : public Tarnwell::SceneBehaviour {
 public:
  void UpdateFlagSprite();

  void OnEnable() override { UpdateFlagSprite(); }

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Image> image;
};
