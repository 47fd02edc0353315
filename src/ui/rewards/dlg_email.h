/*
 * Declares the mail dialog and the cell for one attachment. The dialog makes a cell for each
 * attachment that grants something, and the cell picks the icon by type and shows the amount.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/dialog.h"
#include "game/email_system.h"

class LootManager;

namespace engine {
class Image;
}

class EmailAttachmentCell final : public engine::Component {
 public:
  void BindAttachment(const EmailAttachment& shown);

  // Held by value, apart from the mail that it came from.
  EmailAttachment attachment;
  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::Text> textAmount;
  engine::Sprite sprHC;
  engine::Sprite sprSC;
  engine::Sprite sprScience;
  engine::Sprite sprCommonAlien;

 private:
  engine::Sprite Icon() const;
};

/// Shows the mail one at a time, newest first. Reading one grants what is attached, and after the last it closes.
class DlgEmail final : public Tarnwell::Dialog {
 public:
  void BindEmail(std::shared_ptr<Email> email);
  void OnBtnRead();

  engine::Ref<engine::Text> textEmailTitle;
  engine::Ref<engine::Text> textEmailDesc;
  engine::Ref<engine::Image> imgButton;
  engine::Ref<engine::Node> transContent;
  engine::Prefab prefabCell;
  engine::Ref<LootManager> lootManager;
  engine::Ref<engine::Node> goAttachment;
  // Active along with `goAttachment`, when the mail grants something.
  engine::Ref<engine::Node> goEmptyCell;
  engine::Sprite sprBlue;
  engine::Sprite sprYellow;

 protected:
  void OnBegin() override;

 private:
  void OnEmailRead();
  engine::Routine CloseAfterLoot();

  // The mail on screen, which `OnBtnRead` hands to the mail system; null until the first
  // `BindEmail`.
  std::shared_ptr<Email> _email;
  // Kept so that the next `BindEmail` can destroy them.
  std::vector<engine::Ref<EmailAttachmentCell>> attachCells;
};
