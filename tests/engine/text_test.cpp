/*
 * Checks text both by what it says of itself and by the pixels it leaves on a black screen. Ink
 * and Shows each capture the screen anew, so they see the latest settings without a frame in
 * between. Boxes and positions are in design pixels with y pointing up, whatever the window's
 * size.
 */
#include "engine/drawing/text.h"

#include "engine/drawing/texture.h"
#include "engine/picture.h"

namespace engine {
namespace {

constexpr char kSentence[] = "Your ship flew on while you were away";

class Label : public PictureTest {
 protected:
  /// The box around all that is drawn, in design pixels.
  static Rect Ink() {
    const Bitmap picture = CaptureScreen();
    // Starts inside out, so the first pixel found sets both corners; it stays so when nothing is
    // drawn.
    Rect ink{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        if (picture.At(x, y) == kBlack) continue;
        const Vec2 point = screen::WindowToDesign(Vec2(x, y) + 0.5f);
        ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
      }
    }
    return ink;
  }
  // Exact, unlike LooksLike: a blended edge pixel does not count.
  static bool Shows(uint32_t pixel) { return std::ranges::count(CaptureScreen().pixels, pixel) > 0; }
};

TEST_F(Label, IsDrawnWhereItIsAlignedAtAnyWindowScale) {
  Text& text = Show<Text>({400, 200}, "HH", 40);
  for (glm::ivec2 window : {glm::ivec2(750, 1334), {300, 534}}) {
    screen::SetWindowSize(window);
    // On the second pass the text is still at the bottom, so leaving out the vertical alignment
    // must mean the middle and not the last one set.
    text.SetAlignment(HorizontalAlign::Center);
    EXPECT_LT(glm::length(Ink().Center()), 4);
    text.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    EXPECT_LT(glm::distance(Ink().Center(), Vec2(-171, 77)), 5);
    text.SetAlignment(HorizontalAlign::Right, VerticalAlign::Bottom);
    EXPECT_LT(glm::distance(Ink().Center(), Vec2(171, -77)), 5);
  }
}

TEST_F(Label, WrapsShrinksOrIsCutToStayInItsBoxAndSaysWhenItCannot) {
  struct Case {
    Vec2 box;
    bool wrap;
    float minSize;
    bool ellipsis;
    bool fits;
  };
  // A least size of 0 leaves shrinking off, and the sentence on one line is wider than 300. In a
  // box 40 high it can shrink to fit if 10 is allowed but not if 24 is the floor, and then the
  // ellipsis has to cut it.
  const Case cases[] = {
      {{300, 100}, false, 0, false, false}, {{300, 100}, true, 0, false, true},   {{300, 40}, true, 0, false, false},
      {{300, 40}, false, 10, false, true},  {{300, 40}, false, 24, false, false}, {{300, 40}, false, 24, true, true},
      {{150, 70}, true, 0, true, true},
  };
  Text& text = Show<Text>({}, kSentence);
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    text.SetWrap(each.wrap).SetShrinkToFit(each.minSize).SetEllipsis(each.ellipsis).node().SetSize(each.box);
    EXPECT_EQ(text.Fits(), each.fits);
    // Compared both ways: text that says it does not fit must really stick out.
    EXPECT_EQ(glm::all(glm::lessThanEqual(Ink().Size(), each.box)), each.fits);
  }
}

TEST_F(Label, FitsTheSizeThatItPrefersInEveryScript) {
  for (const char* words : {kSentence, "你的飞船在你离开时继续飞行了很远", "あなたが離れている間も船は飛び続けました",
                            "a\xff\xfe broken byte sequence"}) {
    Text& text = Show<Text>({}, words).SetWrap();
    const Vec2 line = text.PreferredSize(0);
    const Vec2 column = text.PreferredSize(200);
    EXPECT_LE(column.x, 200) << words;
    EXPECT_GT(column.y, line.y * 1.8f) << words;
    text.node().SetSize(column);
    EXPECT_TRUE(text.Fits()) << words;
  }
}

TEST_F(Label, HonoursColourTagsOnlyWhenAskedAndNeverAPlayers) {
  const std::string tagged = "H<color=#ff0000>H</color>";
  Text& text = Show<Text>({}, tagged, 60);
  text.color = Color::Hex(0x00ff00);
  EXPECT_FALSE(Shows(kRed));

  text.SetColorTags();
  EXPECT_EQ(text.PlainText(), "HH");
  EXPECT_TRUE(Shows(kRed));
  EXPECT_TRUE(Shows(kGreen));

  // Left active, the player's closing tag would end the blue and let green show, and the tag after
  // it would bring red.
  text.SetText("<color=#0000ff>" + NeutraliseTags("</color>" + tagged) + "</color>");
  EXPECT_EQ(text.PlainText(), "</color>" + tagged);
  EXPECT_FALSE(Shows(kRed));
  EXPECT_FALSE(Shows(kGreen));

  for (const char* malformed : {"a < b", "<color=#ff>x</color>", "<color=#ff0000", "</color>"}) {
    EXPECT_EQ(text.SetText(malformed).PlainText(), malformed);
  }
}

TEST_F(Label, AClickBesideACaretFindsThatCaret) {
  Text& text = Show<Text>({120, 200}, "ab 星空 cd éf").SetWrap();
  // Indices count characters, not bytes: 4 lies between the two Chinese ones, which take three
  // bytes each in UTF-8.
  for (size_t index : {0, 1, 3, 4, 7, 10, 11})
    EXPECT_EQ(text.IndexAt(text.CaretRect(index).Center() + Vec2(2, 0)), index);
  EXPECT_LT(text.CaretRect(11).max.y, text.CaretRect(0).max.y);
  EXPECT_GT(text.SetText("").CaretRect(5).Size().y, 20);
}

TEST_F(Label, KeepsItsPixelsUntilItsTextChanges) {
  Text& text = Show<Text>({400, 100}, "Fly on");
  EXPECT_TRUE(text.Fits());
  EXPECT_EQ(Texture::LoadedBytes(), 0u);

  CaptureScreen();
  const size_t drawn = Texture::LoadedBytes();
  // The same text in a larger box keeps the drawn texture; new text drops it before the next
  // drawing.
  text.SetText("Fly on").node().SetSize({500, 100});
  EXPECT_TRUE(text.Fits());
  EXPECT_EQ(Texture::LoadedBytes(), drawn);
  text.SetText("Land");
  EXPECT_LT(Texture::LoadedBytes(), drawn);
}

}  // namespace
}  // namespace engine
