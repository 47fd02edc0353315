#pragma once

#include <functional>
#include <string>

#include "framework/dialog.h"

namespace engine {
class Button;
}

/// Asks for consent at the first start. The boot waits for it, so only accepting closes it.
class DlgPrivacy final : public Tarnwell::Dialog {
 public:
  DlgPrivacy() { touchOutsideClose = canUseBackClose = false; }

  void OnBtnPrivacy();
  void OnBtnAccept();

  std::function<void()> actionAccept;
  engine::Ref<engine::Button> btnPrivacy;
  engine::Ref<engine::Button> btnAccept;

 protected:
  void OnBegin() override;
};

/// Says that this version is too old to go on. It stays up, since nothing lies behind it.
class AlertNewVersionFound final : public Tarnwell::Dialog {
 public:
  AlertNewVersionFound() { touchOutsideClose = canUseBackClose = false; }

  void OnBtnUpdate();

  static inline std::string NewVersionLink;
};
