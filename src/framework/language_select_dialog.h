#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "framework/l10n.h"

namespace engine {
class Image;
}

/// One language of the language dialog.
class SelectLanguageCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const Tarnwell::L10NSupport& support);
  void UpdateUI();
  void OnBtnClick();

  std::optional<Tarnwell::L10NSupport> l10nSupport;
  engine::Ref<engine::Image> imgSelectedIcon;
  engine::Ref<engine::Text> textDisplay;
  std::function<void()> actionOnSelected;
};

/// Lists the languages on offer. A choice takes effect at once, and the dialog stays open.
class LanguageSelectDialog final : public Tarnwell::Dialog {
 public:
  void InitLanguageList();
  void CreateCellByL10NSupport(const Tarnwell::L10NSupport& support);
  void UpdateListDisplay();
  void OnBtnEnglish();
  void OnBtnChinese();

  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;

 protected:
  void OnBegin() override;

 private:
  std::vector<engine::Ref<SelectLanguageCell>> _cells;
};
