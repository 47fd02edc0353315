/*
 * Declares a dialog that remembers the step it shows, so that the question and the purchase work
 * on the same offer.
 */
#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDGuildCapacity;

/// Buys the clan's next step of capacity.
class DlgClanExpandMaxMembers final : public Tarnwell::Dialog {
 public:
  void OnBtnConfirmExtend();

  engine::Ref<engine::Text> textCurCapacity;
  engine::Ref<engine::Text> textNextCapacity;
  engine::Ref<engine::Text> textConsumeHC;
  engine::Prefab templateHCNotEnough;

 protected:
  void OnBegin() override;

 private:
  void ShowNextStep();
  void Expand();

  // Set by ShowNextStep; null means that no step is left, and the dialog closes then.
  const SDGuildCapacity* _nextCapacity = nullptr;
};
