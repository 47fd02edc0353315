#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDNationalFlag;

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

/// Asks for the name and the flag that other players see. A player who has no name yet cannot leave it without one.
class ChangeDisplayNameDialog final : public Tarnwell::Dialog {
 public:
  void OnInputFiledEndEdit();
  void OnBtnChange();
  void OnBtnSelectFlag();
  void OnActionSelectFlag(const SDNationalFlag* flag);

  void Update() override;

  engine::Ref<engine::InputField> inputFiledName;
  engine::Ref<engine::Button> btnOK;
  engine::Ref<engine::Image> imgFlag;
  engine::Prefab prefabFlagList;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  engine::Routine FocusWhenOpen();
  /// Masks listed words in the input and tells the player. Says whether there were any.
  bool MaskBadWords();

  const SDNationalFlag* curFlag = nullptr;
};
