#include "engine/drawing/gpu_painter.h"

#include <cstdlib>

#include "engine/drawing/gradient.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/picture.h"

namespace engine {
namespace {

using Painters = PictureTest;

TEST_F(Painters, TheGraphicsCardAndSoftwareGiveTheSamePicture) {
  const glm::ivec2 size{420, 747};
  screen::SetWindowSize(size);
  const Sprite coin = Sprite::Load("icons/coin");
  Show<Gradient>({750, 1334}, Color::Hex(0x060918), Color::Hex(0x5fd8ff));
  Show<Image>({300, 300}, coin).node().SetPosition({-150, 450}).SetRotation(20).SetOpacity(0.6f);
  Show<Image>({30, 30}, coin).node().SetPosition({200, 450});
  Show<Image>({501, 203}, coin, Image::Mode::Sliced).border = Insets::All(30);
  Image& glow = Show<Image>({400, 400}, coin);
  glow.blend = Blend::Additive;
  glow.color = {0.2f, 0.5f, 1, 0.7f};
  glow.fill = Image::Fill::Clockwise;
  glow.fillAmount = 0.7f;
  Node& label = Show<Text>({300, 40}, "Welcome back 欢迎回来", 58).SetOutline(Color::Hex(0xff4d6d)).node();
  label.SetPosition({0, -400}).Add<RectMask>();

  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The software GL driver otherwise leaves render threads behind, and the sanitizers' leak check at the exit has been
  // seen to crash while it stopped them. The picture is the same either way.
  setenv("LP_NUM_THREADS", "0", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto gpu = GpuPainter::Create(SDL_CreateWindow("", 0, 0, size.x, size.y, 0));
  ASSERT_TRUE(gpu) << SDL_GetError();
  PaintFrame(*gpu);
  const Bitmap fromCard = gpu->ReadBack();
  // SDL is left running: once it unloads the driver, all that the driver keeps would count as leaked.

  const Bitmap fromSoftware = CaptureScreen();
  ASSERT_EQ(fromCard.size, fromSoftware.size);
  int differing = 0;
  for (size_t i = 0; i < fromCard.pixels.size(); ++i)
    differing += ColorDistance(fromCard.pixels[i], fromSoftware.pixels[i]) > 8;
  EXPECT_LT(differing, 20);  // A slanted edge may fall on either side of a pixel's centre.
}

}  // namespace
}  // namespace engine
