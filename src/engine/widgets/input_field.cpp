/*
 * Edits a line or a block of text from keys, typed text and input method compositions. Changes to
 * the value pass through Replace, which filters, limits, moves the caret and raises the event.
 * Positions count characters, not bytes, so the UTF-8 value is decoded for an edit. The selection
 * is all or nothing, and an unfinished composition is kept apart from the value and merged only
 * for display. LateUpdate lays out label, caret and selection from this state.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/drawing/text.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kPasswordDot = U'•';
/// Even a field without a limit does not take a pasted book.
constexpr size_t kMostCharacters = 10'000;
/// Room at the right edge for the caret after the last letter.
constexpr float kCaretRoom = 4;

// Drops control characters, tabs included, and keeps line breaks only for several lines: "a", tab,
// "b", line break, "c" becomes "abc" in a single-line field.
std::u32string Typeable(std::string_view text, bool multiLine) {
  std::u32string characters = platform::DecodeUtf8(text);
  std::erase_if(characters, [multiLine](char32_t c) { return c == U'\n' ? !multiLine : c < U' ' || c == U'\x7f'; });
  return characters;
}

}  // namespace

void InputField::SetValue(std::string_view value) {
  // An equal value returns early and so leaves caret and selection alone.
  if (value != value_) Replace(0, Length(), value);
}

void InputField::OnKey(Key key) {
  // While it composes, the keys belong to the input method.
  if (!composition_.empty()) return;
  switch (key) {
    case Key::Enter:
      if (multiLine) return OnText("\n");
      Unfocus();
      return onSubmit(std::string(value_));
    case Key::Tab:
      return FocusNextField();
    case Key::Backspace:
      // With everything selected, Erase ignores the index it is given.
      if (allSelected_ || caretIndex_ > 0) Erase(caretIndex_ - 1);
      return;
    case Key::Delete:
      if (allSelected_ || caretIndex_ < Length()) Erase(caretIndex_);
      return;
    case Key::Left:
      return MoveCaret(allSelected_ || caretIndex_ == 0 ? 0 : caretIndex_ - 1);
    case Key::Right:
      return MoveCaret(caretIndex_ + 1);
    case Key::Up:
      return MoveCaretByLines(-1);
    case Key::Down:
      return MoveCaretByLines(1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(Length());
    case Key::SelectAll:
      MoveCaret(Length());
      // Has to follow MoveCaret, which clears the selection. An empty field has nothing to select.
      allSelected_ = !value_.empty();
      return;
    case Key::Copy:
    case Key::Cut:
      // The text of a password field does not go to the clipboard.
      if (!allSelected_ || password) return;
      platform::device::SetClipboard(value_);
      if (key == Key::Cut) SetValue("");
      return;
    case Key::Paste:
      return OnText(platform::device::Clipboard());
    case Key::Back:
      return;
  }
}

void InputField::OnText(std::string_view text) {
  composition_.clear();
  if (allSelected_) return Replace(0, Length(), text);
  Replace(caretIndex_, caretIndex_, text);
}

void InputField::OnComposition(std::string_view text) {
  // Composing over a selection deletes the old value at once, which raises onValueChanged before
  // anything is committed.
  if (allSelected_ && !text.empty()) SetValue("");
  composition_ = platform::EncodeUtf8(Typeable(text, false));
}

void InputField::LateUpdate() { Show(); }

void InputField::OnTap(Vec2 position) {
  Focus();
  // The composition is shown at the caret, so the caret stays put until it is finished.
  if (composition_.empty()) MoveCaret(label->IndexAt(label->node().LocalToWorld().Inverse().Apply(position)));
}

void InputField::OnFocusChanged(bool focused) {
  composition_.clear();
  MoveCaret(Length());
  if (!focused) onEndEdit(std::string(value_));
}

void InputField::Replace(size_t first, size_t last, std::string_view text) {
  std::u32string characters = platform::DecodeUtf8(value_);
  characters.erase(first, last - first);
  // With a limit of 5, replacing characters 1 to 2 of "abcd" by "xyz" leaves "acd" and room for 2:
  // the value becomes "axycd" and the caret goes to 3. The inner min keeps the subtraction from
  // wrapping when the value is already over the limit.
  const size_t limit = characterLimit > 0 ? characterLimit : kMostCharacters;
  const std::u32string typed = Typeable(text, multiLine).substr(0, limit - std::min(characters.size(), limit));
  characters.insert(first, typed);

  const std::string value = platform::EncodeUtf8(characters);
  const bool changed = std::exchange(value_, value) != value;
  MoveCaret(first + typed.size());
  // Comes last and passes the local copy, so a handler may set the value again.
  if (changed) onValueChanged(value);
}

void InputField::Erase(size_t first) {
  if (allSelected_) return SetValue("");
  Replace(first, first + 1, "");
}

// Accepts an index past the end and restarts the blink, so the caret is lit right after a move.
void InputField::MoveCaret(size_t index) {
  caretIndex_ = std::min(index, Length());
  allSelected_ = false;
  caretMovedAt_ = time::RealNow();
}

void InputField::MoveCaretByLines(int lines) {
  if (!multiLine) return;
  // The label may still hold the text from before this frame's edits, and the caret has to be
  // measured in the current one.
  Show();
  const Rect at = label->CaretRect(caretIndex_);
  MoveCaret(label->IndexAt(at.Center() - Vec2(0, at.Size().y * float(lines))));
}

void InputField::FocusNextField() {
  std::vector<InputField*> fields;
  World::FindNode([&](const Node& each) {
    if (auto* field = each.Get<InputField>()) fields.push_back(field);
    return false;
  });
  // Starts the round at this field: from C, the fields A, B, C, D are tried as D, A, B.
  std::ranges::rotate(fields, std::ranges::find(fields, this));
  for (InputField* field : fields) {
    // A field whose centre is covered by something else is passed over.
    const bool reachable = ControlOf(HitInterface(field->node().WorldRect().Center())) == field;
    if (field != this && field->Interactable() && reachable) return field->Focus();
  }
}

size_t InputField::Length() const { return platform::CharacterCount(value_); }

std::string InputField::ShownText() const {
  if (composition_.empty() && !password) return value_;
  std::u32string characters = platform::DecodeUtf8(value_).insert(caretIndex_, platform::DecodeUtf8(composition_));
  if (password) std::ranges::fill(characters, kPasswordDot);
  return platform::EncodeUtf8(characters);
}

void InputField::Show() {
  label->SetText(ShownText());
  if (placeholder) placeholder->SetActive(label->text().empty());
  const Rect caretRect = PlaceLabel();
  const Vec2 labelCorner = label->node().Position();
  if (caret) {
    // Lit for the first half of each second since the last move.
    const bool lit = std::fmod(time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->SetActive(IsFocused() && !allSelected_ && lit);
    caret->Pin(anchor::kTopLeft, labelCorner + caretRect.max).SetSize({caret->Size().x, caretRect.Size().y});
  }
  if (selection) {
    selection->SetActive(allSelected_);
    const Rect letters = label->TextRect();
    selection->Pin(anchor::kTopLeft, labelCorner + Vec2(letters.min.x, letters.max.y)).SetSize(letters.Size());
  }
}

// The label is made as large as its text and slid behind the viewport. Returns the caret in the label's coordinates.
Rect InputField::PlaceLabel() {
  Node& labelNode = label->node();
  const Vec2 view = glm::max(labelNode.Parent()->Size() - Vec2(kCaretRoom, 0), 1.0f);
  label->SetWrap(multiLine).SetAlignment(HorizontalAlign::Left, multiLine ? VerticalAlign::Top : VerticalAlign::Middle);
  const Vec2 letters = label->PreferredSize(view.x);
  // The label is at least as large as the view, so size - view below is not negative and the clamp
  // has a valid range.
  const Vec2 size = multiLine ? Vec2(view.x, std::max(view.y, letters.y)) : Vec2(std::max(view.x, letters.x), view.y);
  labelNode.Pin(anchor::kTopLeft).SetSize(size);
  if (!IsFocused()) {
    scrolled_ = {0, 0};
    return {};
  }

  const Rect caretRect = label->CaretRect(caretIndex_ + platform::CharacterCount(composition_));
  // Label coordinates fall below zero from the top, while scrolled_ counts downwards, hence the
  // minus sign.
  const Vec2 caretStart(caretRect.min.x, -caretRect.max.y);
  // Scrolls just far enough to show the caret. In a view 100 wide, a caret 2 wide at 130 moves
  // scrolled_ from 0 to 32; going back to 20 then moves it to 20.
  scrolled_ = glm::min(glm::max(scrolled_, caretStart + caretRect.Size() - view), caretStart);
  scrolled_ = glm::clamp(scrolled_, Vec2(0, 0), size - view);
  labelNode.SetPosition({-scrolled_.x, scrolled_.y});
  return caretRect;
}

}  // namespace engine
