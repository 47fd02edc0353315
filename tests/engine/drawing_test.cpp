/*
 * Draws images, gradients and masks and compares pixels of the painted screen with expected
 * colours. Show puts a graphic on the fixture's canvas, and At reads a point measured from the
 * screen's centre with y upwards. Colours are written as alpha, red, green, blue, and uncovered
 * places come out black. Where one test changes a graphic and looks again, the later expectations
 * build on the earlier changes.
 */
#include "engine/drawing/camera.h"
#include "engine/drawing/gradient.h"
#include "engine/drawing/image.h"
#include "engine/picture.h"

namespace engine {
namespace {

using Drawing = PictureTest;

TEST_F(Drawing, APictureIsUprightTurnsAnticlockwiseAndTakesItsTint) {
  Image& image = Show<Image>({200, 200}, Quarters());
  EXPECT_THAT(At({-50, 50}), LooksLike(kRed));
  EXPECT_THAT(At({50, -50}), LooksLike(kWhite));

  // The turn takes the red upper left quarter to the left and the white lower right one to the
  // right. White times the tint at half opacity over black gives 80, 40, 00. The point (90, -90)
  // was inside the square but lies outside once it stands on its corner.
  image.node().SetRotation(45);
  image.color = {1, 0.5f, 0, 1};
  canvas->SetOpacity(0.5f);
  const Bitmap picture = CaptureScreen();
  EXPECT_THAT(At(picture, {-100, 0}), LooksLike(0xff800000));
  EXPECT_THAT(At(picture, {100, 0}), LooksLike(0xff804000));
  EXPECT_THAT(At(picture, {90, -90}), LooksLike(kBlack));
}

TEST_F(Drawing, BlendsCoverAddOrHighlight) {
  Show<Image>({100, 100}, Color::Hex(0x000080));
  Image& image = Show<Image>({100, 100}, Paint(2, [](int, int) { return 0xff600000; }));
  // The tint halves red 0x60 to 0x30. Normal hides the blue below and Additive keeps it, while
  // Highlight hides it and ends at 0x90, one and a half times the untinted red.
  image.color = {0.5f, 0.5f, 0.5f, 1};
  for (auto [blend, expected] :
       {std::pair{Blend::Normal, 0xff300000}, {Blend::Additive, 0xff300080}, {Blend::Highlight, 0xff900000}}) {
    image.blend = blend;
    EXPECT_THAT(At({0, 0}), LooksLike(expected));
  }
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringeAndAShrunkenPatternIsEven) {
  Show<Image>({100, 100}, Color());
  // The colour is already multiplied by alpha, so 0x80808080 is half-clear white. Over white,
  // every blend of it with the clear column must stay white; black leaking in from the clear
  // column would show as grey.
  const Sprite halfClear = Paint(2, [](int x, int) { return x ? 0x80808080 : 0; });
  Show<Image>({100, 100}, Sprite::FromBytes(halfClear.EncodePng()));
  // About seven source columns fall on each unit of width here, so only averaging gives an even
  // grey; picking single columns would give black or white.
  Show<Image>({37, 37}, Paint(256, [](int x, int) { return x % 2 ? kWhite : kBlack; })).node().SetPosition({0, 200});

  const Bitmap picture = CaptureScreen();
  for (float x = -15; x < 15; ++x) {
    EXPECT_THAT(At(picture, {x, 0}), LooksLike(kWhite));
    EXPECT_THAT(At(picture, {x, 200}), LooksLike(0xff808080));
  }
}

TEST_F(Drawing, EachModeAndFillShowsTheRightPartOfThePicture) {
  using enum Image::Mode;
  using enum Image::Fill;
  struct Case {
    Image::Mode mode;
    Image::Fill fill;
    float amount;
    Vec2 point;
    uint32_t expected;
  };
  // The picture is 40 by 40 in a 400 by 200 box. KeepAspect leaves a square from -100 to 100. A
  // quarter fill from the left ends at x = -100, and one from the top at y = 50. The round fills
  // start at the top, so half clockwise is the right side and a quarter anticlockwise the upper
  // left.
  const Case cases[] = {
      {KeepAspect, FromLeft, 1, {-90, 50}, kRed},      {KeepAspect, FromLeft, 1, {-110, 50}, kBlack},
      {Sliced, FromLeft, 1, {-190, 90}, kRed},         {Sliced, FromLeft, 1, {-100, 90}, kGreen},
      {Sliced, FromLeft, 0.25f, {-105, 90}, kGreen},   {Sliced, FromLeft, 0.25f, {-95, 90}, kBlack},
      {Tiled, FromLeft, 1, {-150, -90}, kWhite},       {Tiled, FromLeft, 1, {-130, -70}, kRed},
      {Simple, FromLeft, 0.25f, {-105, 50}, kRed},     {Simple, FromLeft, 0.25f, {-95, 50}, kBlack},
      {Simple, FromTop, 0.25f, {50, 55}, kGreen},      {Simple, FromTop, 0.25f, {50, 45}, kBlack},
      {Simple, Clockwise, 0.5f, {190, -90}, kWhite},   {Simple, Clockwise, 0.5f, {-50, 50}, kBlack},
      {Simple, Anticlockwise, 0.25f, {-50, 50}, kRed}, {Simple, Anticlockwise, 0.25f, {-50, -50}, kBlack},
  };
  Image& image = Show<Image>({400, 200}, Quarters());
  // The left border of 22 reaches past the picture's middle at 20, so the stretched centre of the
  // sliced image holds no red.
  image.border = {.left = 22, .top = 10, .right = 10, .bottom = 10};
  // This shifts the tiles by half a tile: x = -150 is 50 from the left edge, which without the
  // shift would fall in a tile's left half.
  image.tileOffset = {20, 0};
  for (const Case& each : cases) {
    image.mode = each.mode;
    image.fill = each.fill;
    image.fillAmount = each.amount;
    EXPECT_THAT(At(each.point), LooksLike(each.expected)) << "case " << &each - cases;
  }
}

TEST_F(Drawing, ASeeThroughSlicedPanelHasNoSeamsAtAnOddScale) {
  // 533 pixels for 750 units puts the slices' edges between pixels. Pieces that overlapped would
  // blend twice and look brighter, and a gap would look darker. The diagonal below crosses both
  // the upright and the level edges.
  screen::SetWindowSize({533, 948});
  Image& panel = Show<Image>({201, 123}, Paint(40, [](int, int) { return 0x80808080; }), Image::Mode::Sliced);
  panel.border = Insets::All(13);
  const Bitmap picture = CaptureScreen();
  for (float x = -98; x < 98; ++x) ASSERT_THAT(At(picture, {x, x * 0.6f}), LooksLike(0xff808080)) << x;
}

TEST_F(Drawing, TheInterfaceCoversTheSceneAndSortingOrdersBeatTheTree) {
  Node& low = Show<Image>({100, 100}, Color::Hex(0xff0000)).node();
  Node& high = Show<Image>({100, 100}, Color::Hex(0x00ff00)).node();
  Node& front = NewNode();
  front.Add<SpriteRenderer>(Paint(40, [](int, int) { return kBlue; }));
  front.Add<SortingGroup>(50);
  NewNode().SetSize({1, 1}).Add<Gradient>();
  EXPECT_THAT(At({0, 0}), LooksLike(kGreen));

  // A canvas of its own with order 1 lifts the earlier sibling over the later one.
  low.Add<Canvas>(1);
  EXPECT_THAT(At({0, 0}), LooksLike(kRed));
  EXPECT_EQ(low.Size(), Vec2(100, 100));

  low.SetActive(false);
  high.graphic()->SetEnabled(false);
  // With both images gone the scene shows. The sprite reaches 20 from the centre and the gradient
  // 50, and the sorting group keeps the sprite in front although the gradient comes later in the
  // tree.
  EXPECT_THAT(At({0, 0}), LooksLike(kBlue));
  EXPECT_THAT(At({30, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, NestedMasksShowOnlyWhatLiesInsideBoth) {
  Node& outer = canvas->AddChild("outer").SetSize({100, 100});
  Node& inner = outer.AddChild("inner").SetSize({100, 100}).SetPosition({50, 0});
  outer.Add<RectMask>();
  inner.Add<RectMask>();
  inner.AddChild("content").SetSize({600, 600}).Add<Image>();
  const Bitmap picture = CaptureScreen();
  // The outer mask spans x from -50 to 50 and the inner from 0 to 100, so a strip 50 wide and 100
  // high is left of the content.
  EXPECT_EQ(std::ranges::count(picture.pixels, kWhite), 50 * 100);
  EXPECT_THAT(At(picture, {25, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, AnyWindowShowsTheDesignWidthCentred) {
  struct Case {
    glm::ivec2 window, origin, size;
    float height;
  };
  Camera& camera = NewNode().SetPosition({1, 2}).Add<Camera>();
  camera.SetOrthographicSize(6.67f);
  // A window that is too wide keeps 375 of 1375 pixels, starting at (1375 - 375) / 2 = 500; one
  // that is too tall keeps 875 of 1075, starting at 100. The design height follows from the width
  // of 750: 875 / 375 * 750 = 1750. A world unit is 100 design units, hence the half height of
  // height / 200.
  for (const Case& each : {Case{{375, 750}, {0, 0}, {375, 750}, 1500}, Case{{1375, 667}, {500, 0}, {375, 667}, 1334},
                           Case{{375, 1075}, {0, 100}, {375, 875}, 1750}}) {
    screen::SetWindowSize(each.window);
    Frame();
    EXPECT_EQ(canvas->Size(), Vec2(750, each.height));
    EXPECT_EQ(CaptureScreen().size, each.size);
    const Vec2 topLeft = Camera::WindowToWorld(each.origin);
    EXPECT_NEAR(topLeft.x, 1 - 3.75f, 1e-3);
    EXPECT_NEAR(topLeft.y, 2 + each.height / 200, 1e-3);
    EXPECT_NEAR(camera.OrthographicSize(), each.height / 200, 1e-3);
  }
}

TEST_F(Drawing, PixelsAreReadWhenDrawnAndDroppedWhenLongUnused) {
  screen::SetWindowSize({15, 27});
  const Sprite coin = Sprite::Load("icons/coin");
  Image& image = Show<Image>({700, 700}, coin);
  EXPECT_GT(coin.Size().x, 0);
  // The size is known before any pixels are loaded.
  EXPECT_EQ(Texture::LoadedBytes(), 0u);

  const Bitmap first = CaptureScreen();
  EXPECT_GT(Texture::LoadedBytes(), 1000u);
  image.SetEnabled(false);
  // `coin` still holds the sprite here, so it is disuse, not the end of its owner, that frees the
  // pixels.
  for (int i = 0; i < 2000; ++i) CaptureScreen();
  EXPECT_LT(Texture::LoadedBytes(), 1000u);

  image.SetEnabled(true);
  EXPECT_EQ(CaptureScreen().pixels, first.pixels);
}

TEST_F(Drawing, AMissingPictureIsToldFromNoneAndDrawsNothing) {
  EXPECT_FALSE(Sprite().IsMissing());
  EXPECT_TRUE(Show<Image>({100, 100}, Sprite::Load("no/such")).sprite.IsMissing());
  EXPECT_THAT(At({0, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, DamagedAndOversizedPicturesAreRefused) {
  const std::string png = Quarters().EncodePng();
  EXPECT_EQ(Sprite::FromBytes(png).Size(), Vec2(40, 40));
  // In turn: nothing, text, a PNG cut in half, the bare start of a JPEG, and a valid PNG one pixel
  // too wide.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                   std::string("\xff\xd8\xff\xe0"), Bitmap({Bitmap::kMaxSide + 1, 1}).EncodePng()}) {
    EXPECT_FALSE(Sprite::FromBytes(bytes));
  }
  EXPECT_FALSE(Sprite::FromFile(test::TempFolder() / "absent.png"));
}

}  // namespace
}  // namespace engine
