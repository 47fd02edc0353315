#pragma once

#include <string_view>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "framework/dialog.h"

namespace Tarnwell {

/// Puts dialogs on screen and keeps the stack of those that are showing. It sits on the root object.
///
/// A dialog that is returned has its parts bound but has not opened yet, so its texts and callbacks can still be set.
class UI : public SceneBehaviour {
 public:
  /// Shows a template, or the default dialog, over `parent` or the default canvas.
  static engine::Ref<Dialog> ShowDialog(const engine::Prefab& prefab, engine::Node* parent = nullptr);

  /// The same, for a caller that goes on to use the dialog's own class.
  template <std::derived_from<Dialog> T>
  static engine::Ref<T> ShowDialog(const engine::Prefab& prefab, engine::Node* parent = nullptr) {
    return dynamic_cast<T*>(ShowDialog(prefab, parent).Get());
  }

  /// The caller closes it when its request ends, if it is still there.
  static engine::Ref<Dialog> ShowIndicator(engine::Node* parent = nullptr);
  static engine::Ref<Dialog> ShowTips(std::string_view text, const engine::Prefab& prefab = {},
                                      engine::Node* parent = nullptr);
  static engine::Ref<Dialog> ShowAlert(std::string_view text, engine::Node* parent = nullptr);
  static engine::Ref<Dialog> ShowConfirm(std::string_view text, engine::Node* parent = nullptr);
  /// Opens a web, mail or store link. When nothing on the device opens it, puts it on the clipboard and says so in a
  /// tip, which may come a few frames later, once the device's opener has given up.
  static void OpenLink(std::string_view url);

  /// The active node named "Canvas".
  static engine::Node* DefaultCanvas();

  /// The back key: closes the top dialog if it allows that, and says whether one was closed.
  static bool TryCloseTopSideDialog();
  static bool TryRemoveShowingDialog(const Dialog* dlg);

  engine::Prefab prefabIndicator;
  engine::Prefab prefabDialog;
  engine::Prefab prefabConfirm;
  engine::Prefab prefabAlert;
  engine::Prefab prefabTips;
  /// The tip for a link that could not be opened, which must leave the dialog that offered the link readable.
  engine::Prefab prefabLinkTips;
  /// The tip for the last link that could not be opened, while it shows. Another such link replaces it.
  engine::Ref<Dialog> shownLinkTips;

  /// The top dialog is the last.
  std::vector<engine::Ref<Dialog>> showingDlgs;
};

/// Opens a dialog when its template's wiring calls Open.
class DialogOpener : public SceneBehaviour {
 public:
  virtual void Open();

  engine::Prefab prefabDialog;
};

/// The base of a component that answers one button.
class ButtonHandler : public SceneBehaviour {
 public:
  virtual void OnClick() {}

  engine::Ref<engine::Node> button;
};

}  // namespace Tarnwell

namespace engine {
class Button;
}

/// Makes the button on its node open a dialog.
class OpenPrefabDlgButton : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnClick();

  engine::Prefab prefabDlg;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Button> _button;
};
