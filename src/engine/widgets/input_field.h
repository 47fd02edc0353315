#pragma once

#include <string>
#include <string_view>

#include "engine/input/control.h"

namespace engine {

class Text;

/// Text that the player edits. Its template gives it a viewport (a child with a `RectMask`, inset from the frame) that
/// holds the label, the placeholder, the caret and the selection; the field places all but the placeholder, and sets
/// the label's alignment and wrapping.
class InputField final : public Focusable {
 public:
  const std::string& Value() const { return value_; }
  /// Keeps to the limit and the line mode. A change raises `onValueChanged`.
  void SetValue(std::string_view value);

  /// In characters; 0 for none.
  size_t characterLimit = 0;
  /// Shows dots, and refuses to copy.
  bool password = false;
  /// Wraps lines, and Enter types a line break instead of submitting.
  bool multiLine = false;

  Ref<Text> label;
  /// Optional. Active while there is no text.
  Ref<Node> placeholder;
  /// Optional. It keeps its width, and blinks.
  Ref<Node> caret;
  /// Optional. It lies behind the text while all of it is selected.
  Ref<Node> selection;

  Event<const std::string&> onValueChanged;
  /// The field has lost the focus, in whatever way.
  Event<const std::string&> onEndEdit;
  /// Enter in a field of one line, after `onEndEdit`.
  Event<const std::string&> onSubmit;

  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;

  void OnStart() override { Show(); }
  void LateUpdate() override;

 private:
  void OnTap(Vec2 position) override;
  void OnFocusChanged(bool focused) override;

  /// Puts `text` in place of the characters from `first` up to `last`, with the caret after it.
  void Replace(size_t first, size_t last, std::string_view text);
  void Erase(size_t first);
  void MoveCaret(size_t index);
  void MoveCaretByLines(int lines);
  void FocusNextField();
  size_t Length() const;
  std::string ShownText() const;
  void Show();
  Rect PlaceLabel();

  std::string value_;
  std::string composition_;
  size_t caretIndex_ = 0;
  bool allSelected_ = false;
  double caretMovedAt_ = 0;
  /// How far the text is shifted left and up to keep the caret in view.
  Vec2 scrolled_{0, 0};
};

}  // namespace engine
