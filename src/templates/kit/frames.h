#pragma once

#include <string>

#include "templates/kit/box.h"

/// What dialogs and scenes are built in.
namespace kit {

struct DialogOptions {
  float width = 630;
  /// At 0 the panel is as high as its content, up to what the screen holds; a list in it gives way.
  float height = 0;
  /// The cross in the corner.
  bool closeButton = true;
};

inline constexpr float kWideDialog = 702;

/// A dimmed mask and a panel with a title; with no key, the panel has none. Gives the panel's column.
Box DialogFrame(Node& root, std::string titleKey, DialogOptions options = {});

/// The mask and a bare "Content" that covers the screen and fades in, for a dialog that is not a panel.
Box OverlayFrame(Node& root, Color dim = color::kDim);

template <class T>
struct DialogParts {
  T& dialog;
  Box body;
};

/// `auto [dialog, body] = kit::Dialog<DlgTaskProgress>(root, "TEXT_TASK_TITLE");`
template <class T>
DialogParts<T> Dialog(Node& root, std::string titleKey, DialogOptions options = {}) {
  return {root.Add<T>(), DialogFrame(root, std::move(titleKey), options)};
}

template <class T>
DialogParts<T> Overlay(Node& root, Color dim = color::kDim) {
  return {root.Add<T>(), OverlayFrame(root, dim)};
}

/// The two buttons that a dialog binds by name, side by side.
void ConfirmAndCancel(const Builder& body, std::string confirmKey, ButtonLook confirmLook = look::kPrimary);

/// The small panel of a tip, over an unseen mask. Gives its row.
Box TipFrame(Node& root);

/// The scene's camera, which keeps the design width in view.
Node& AddCamera(Node& scene);

/// Dialogs go onto the canvas that is named "Canvas".
Box Canvas(Node& scene, std::string name = "Canvas", int order = 0);

/// Fills a box with the nebula and with stars that drift in layers.
Box Starfield(const Builder& parent);

}  // namespace kit
