#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
class InputField;
}

namespace Tarnwell {

/// Posts what the player wrote to the feedback service. It stays open, with its texts, when that fails.
class FeedbackDialog final : public Dialog {
 public:
  void OnButtonConfirm() override;

  engine::Ref<engine::InputField> fbContent;
  engine::Ref<engine::InputField> contactInfo;

 protected:
  void OnDestroy() override { CloseIndicator(); }

 private:
  void CloseIndicator();

  engine::Ref<Dialog> indicator_;
};

/// Opens the feedback form. It sits on the root object.
class FeedbackManager final : public SceneBehaviour {
 public:
  void showFeedbackDialog();

  engine::Prefab prefabDialog;
};

}  // namespace Tarnwell
