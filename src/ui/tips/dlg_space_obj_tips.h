#pragma once

#include <string>
#include <string_view>

#include "framework/dialog.h"

/// A tip box: the text that its opener has put into `strTips`, or else a random tip about the game.
class DlgSpaceObjTips final : public Tarnwell::Dialog {
 public:
  void SetTips(std::string_view text);

  engine::Ref<engine::Text> textTips;
  std::string strTips;

 protected:
  void OnBegin() override;
};
