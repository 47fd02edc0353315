#pragma once

#include <string>

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDGuildBadge;

namespace engine {
class Button;
class Image;
class InputField;
class Toggle;
}  // namespace engine

/// The form for a clan's name, notice, badge and access. Gems are tested before its request and spent after it.
class ClanSettingsDialog : public Tarnwell::Dialog {
 public:
  void OnBtnChangeIcon();
  virtual void SelectIcon(const SDGuildBadge* badge);
  void OnTglValueChanged();

  engine::Ref<engine::InputField> inputName;
  engine::Ref<engine::InputField> inputDesc;
  engine::Ref<engine::InputField> inputPassword;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Button> btnChangeIcon;
  /// The two exclude each other.
  engine::Ref<engine::Toggle> tglAnyone;
  engine::Ref<engine::Toggle> tglPrivate;
  engine::Ref<engine::Text> textCost;
  engine::Prefab templateDlgClanIcon;
  engine::Prefab templateHCNotEnough;

 protected:
  void OnBegin() override;

  /// Selects that badge, or the table's first when there is no such row.
  void SelectIconById(int id);
  void SetPrivate(bool isPrivate);
  /// Whether the player can pay and every text has a fit length. The first thing that is amiss is shown.
  bool CheckForm(double price);

  const SDGuildBadge* _selectIcon = nullptr;
};

/// Founds a clan.
class DlgCreateClan final : public ClanSettingsDialog {
 public:
  void SelectIcon(const SDGuildBadge* badge) override;
  void OnBtnCreateClan();

 protected:
  void OnBegin() override;

 private:
  double Price() const;
};

/// Changes as much of the own clan as the player's role may.
class DlgEditClan final : public ClanSettingsDialog {
 public:
  void SelectIcon(const SDGuildBadge* badge) override;
  void OnBtnOK();

  /// Shown while the badge costs nothing.
  engine::Ref<engine::Node> goOK;
  engine::Ref<engine::Node> goCost;

 protected:
  void OnBegin() override;

 private:
  void EnableControlsByRights();

  /// The back key can dismiss the busy indicator, and a second request would then pay for the badge again.
  static inline bool awaitingAnswer_ = false;
};
