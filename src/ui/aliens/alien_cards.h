#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/drawing/sprite.h"
#include "framework/dialog.h"
#include "ui/aliens/star_marks.h"

class MDAlien;
class SDAlien;

namespace engine {
class Image;
}

/// What a card says about an alien or another find.
struct CardItem {
  /// One copy of the alien.
  static CardItem OfAlien(const SDAlien& alien);

  engine::Sprite sprIcon;
  std::string name;
  std::string desc;
  std::string funcDesc;
  std::string amount;
  int star = 1;
};

/// A dialog that presents one item.
class CardDialog : public Tarnwell::Dialog, public StarMarks {
 public:
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textFuncDesc;
  engine::Ref<engine::Text> textCount;

 protected:
  void ShowItem(const CardItem& item, std::string_view count);
};

/// An alien's card: who it is, what it does and how many the player has.
class DlgAlienInfo final : public CardDialog {
 public:
  /// Set by the opener.
  static inline std::shared_ptr<MDAlien> alien;

  engine::Ref<engine::Text> textDebugNameKey;
  engine::Ref<engine::Text> textDebugDescKey;

 protected:
  void OnBegin() override;
};

/// Celebrates one item of loot.
class DlgLootInfo final : public CardDialog {
 public:
  using Parameter = CardItem;

  void Close() override;

  /// Set by the opener.
  static inline std::optional<Parameter> parameter;

  /// Stands in when no opener has set one.
  Parameter testParameter;
  /// Called once, however the dialog is closed.
  std::function<void()> actionClosed;

 protected:
  void OnBegin() override;
};
