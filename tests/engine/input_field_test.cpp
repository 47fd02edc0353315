/*
 * Feeds keys, text, compositions and taps to an input field and checks its value, its label and
 * the events it raises. SetUp builds a field and taps it, so a test begins with the field focused.
 * Type feeds all its strokes before stepping one frame, so the strokes of one list are handled
 * together. Listeners append to the fixture's `clicks`, which thereby records the order of events.
 */
#include "engine/widgets/input_field.h"

#include <variant>

#include "engine/drawing/text.h"
#include "engine/touches.h"
#include "platform/device.h"

namespace {

using namespace engine;
using Stroke = std::variant<Key, std::string>;

class Typing : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    field = AddField({0, 0});
    Frame();
    Tap({0, 0});
  }

  InputField& AddField(Vec2 position) {
    Node& node = Box(position, {300, 100});
    auto& added = node.Add<InputField>();
    added.label = node.AddChild("label").Add<Text>();
    added.placeholder = node.AddChild("placeholder");
    added.caret = node.AddChild("caret").SetSize({2, 0});
    return added;
  }

  static void Type(const std::vector<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
      if (const Key* key = std::get_if<Key>(&stroke)) {
        input::FeedKey(*key);
      } else {
        input::FeedText(std::get<std::string>(stroke));
      }
    }
    Frame();
  }

  // One test destroys the field's node while this still refers to it.
  Ref<InputField> field;
};

TEST_F(Typing, EditingWorksOnWholeCharactersWithinTheLimit) {
  using enum Key;
  field->characterLimit = 6;
  platform::device::SetClipboard("x\r\ny\tz");
  // The limit counts characters, not bytes: `abcd` leaves room for two of the three typed before
  // `d`. Backspace at the start and Delete at the end do nothing. Pasting drops line breaks and
  // tabs. The Cut case replaces the clipboard, so the case that pastes `xyz` has to come before
  // it.
  const std::pair<std::vector<Stroke>, std::string> cases[] = {
      {{"星a空", Backspace, Left, Backspace}, "a"},
      {{"abc", Home, Backspace, Delete, Right, "é", End, Delete, "!"}, "béc!"},
      {{"abcd", Left, "一二三"}, "abc一二d"},
      {{"a", Paste}, "axyz"},
      {{"abc", SelectAll, "d"}, "d"},
      {{"abc", SelectAll, Delete}, ""},
      {{"ab", SelectAll, Cut, Paste, Paste}, "abab"},
  };
  for (const auto& [strokes, expected] : cases) {
    field->SetValue("");
    Type(strokes);
    EXPECT_EQ(field->Value(), expected);
    EXPECT_EQ(field->label->text(), expected);
    EXPECT_EQ(field->placeholder->IsActive(), expected.empty());
  }
}

TEST_F(Typing, APasswordIsNeitherShownNorCopied) {
  field->password = true;
  Type({"pä5", Key::SelectAll, Key::Copy});
  EXPECT_EQ(field->Value(), "pä5");
  // `ä` takes two bytes but yields one dot.
  EXPECT_EQ(field->label->text(), "•••");
  EXPECT_EQ(platform::device::Clipboard(), "");
}

TEST_F(Typing, ACompositionIsShownButCountsOnlyOnceCommitted) {
  Type({"ab", Key::Left});
  input::FeedComposition("xing");
  // While a composition is open these keys belong to it, so neither deletes the `a` nor submits.
  // The text fed next takes the composition's place at the caret.
  Type({Key::Backspace, Key::Enter});
  EXPECT_EQ(field->label->text(), "axingb");
  EXPECT_EQ(field->Value(), "ab");
  Type({"星"});
  EXPECT_EQ(field->label->text(), "a星b");
}

TEST_F(Typing, AListenerMayRewriteWhatWasTyped) {
  field->multiLine = true;
  field->onValueChanged.Add([&](const std::string& text) {
    if (!text.ends_with('\n')) return;
    clicks += text;
    // The value is replaced from inside its own change event, and `again`, fed in the same frame,
    // must land in the emptied field.
    field->SetValue("");
  });
  Type({"hi", Key::Enter, "again"});
  EXPECT_EQ(clicks, "hi\n");
  EXPECT_EQ(field->Value(), "again");
}

TEST_F(Typing, EveryWayOfLeavingEndsTheEditOnceAndOnlyEnterSubmits) {
  InputField& other = AddField({0, -300});
  AddButton(Box({0, 300}, {100, 100}), 'b');
  field->onEndEdit.Add([&](const std::string&) { clicks += 'e'; });
  field->onSubmit.Add([&](const std::string&) { clicks += 's'; });
  // Tapping the button gives `eb`: the edit ends before the click. Destroying the field comes
  // last, because the other ways need it to focus again.
  const std::tuple<std::function<void()>, std::string, Focusable*> ways[] = {
      {[] { Type({Key::Enter}); }, "es", nullptr}, {[] { Type({Key::Back}); }, "e", nullptr},
      {[] { Type({Key::Tab}); }, "e", &other},     {[] { Tap({0, -300}); }, "e", &other},
      {[] { Tap({0, 300}); }, "eb", nullptr},      {[&] { field->node().Destroy(); }, "e", nullptr},
  };
  for (const auto& [leave, events, next] : ways) {
    field->Focus();
    leave();
    EXPECT_EQ(std::exchange(clicks, ""), events);
    EXPECT_EQ(Focusable::Focused(), next);
    EXPECT_EQ(input::TextInputArea().has_value(), next != nullptr);
  }
}

TEST_F(Typing, TheCaretStaysInViewOfALongTextAndGoesWhereTheFieldIsTapped) {
  for (bool multiLine : {false, true}) {
    field->multiLine = multiLine;
    Type({Key::SelectAll, "a text far too long for so small a field, whether or not its lines are broken"});
    const Vec2 atEnd = field->caret->WorldRect().Center();
    EXPECT_TRUE(field->node().WorldRect().Contains(atEnd));
    // The field spans 150 to either side: on one line the caret ends near the right edge, and with
    // wrapped lines in the lower half.
    EXPECT_TRUE(multiLine ? atEnd.y < 0 : atEnd.x > 100);
    Type({Key::Home});
    // Home brings the start back into view and Right moves the caret past the first letter, so `>`
    // comes first only if the tap really places the caret.
    Type({Key::Right});
    Tap({-149, 45});
    Type({">"});
    EXPECT_THAT(field->Value(), testing::StartsWith(">a text"));
  }
}

}  // namespace
