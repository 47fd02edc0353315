/*
 * Lays out the shells that dialogs, tips and scenes are filled into. A dialog or tip gets a mask
 * first and then a "Content" node beside it, which is returned for the caller to add to. Mask and
 * content are animated separately, so the dimming can fade while a panel pops.
 */
#include "templates/kit/frames.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/canvas.h"
#include "framework/small_components.h"
#include "templates/kit/motion.h"

namespace kit {
namespace {

constexpr float kTallestDialog = 1250;
constexpr float kDialogPadding = 32;

void AddMask(Node& root, Color dim) {
  const auto mask = Box(root).Fill("Mask", dim).Stretch();
  // Stops touches from reaching what lies behind, which matters even where the mask is clear, as
  // under a tip.
  mask->raycastTarget = true;
  AddFadeOpenClose(mask.node());
}

void AddPanelBehind(const Box& content) {
  // Both pictures are children of the content, so they pop along with it, but stretching keeps
  // them out of its row or column. The negative insets let the shadow reach past the panel.
  content.Panel("Shadow", surface::kShadow).Stretch({-36, -16, -36, -56});
  content.Panel("Panel", surface::kPanel).Stretch()->raycastTarget = true;
  AddPopOpenClose(*content);
}

void AddDriftingLayer(const Box& sky, std::string_view sprite, float pixelsPerSecond) {
  auto& layer =
      sky.Group("Layer").Stretch()->Add<engine::Image>(engine::Sprite::Load(sprite), engine::Image::Mode::Tiled);
  const float height = layer.sprite.Size().y;
  const float seconds = height / pixelsPerSecond;
  engine::Clip drift(seconds);
  // One loop moves the tiles by exactly one sprite height, so the end looks like the start and no
  // jump is seen. A sprite 600 high at 15 pixels a second takes 40 seconds.
  drift.Loop().Value({{0, 0}, {seconds, -height}}, [&layer](float y) { layer.tileOffset.y = y; });
  layer.node().Add<engine::Animator>().AddState("Drift", std::move(drift)).AsDefault();
}

}  // namespace

Box DialogFrame(Node& root, std::string titleKey, DialogOptions options) {
  AddMask(root, color::kDim);
  const Box content = Box(root).Column("Content").Pad(kDialogPadding).Width(options.width);
  if (options.height > 0) {
    content.Height(options.height);
  } else {
    content.MaxHeight(kTallestDialog).Hug(engine::Layout::Fit::Height);
  }
  AddPanelBehind(content);

  if (!titleKey.empty()) {
    // The room is taken off both sides, although the cross is on one, so that the title stays
    // centred. Without a cross, a width of 630 leaves 630 - 2 * 32 = 566.
    const float clearOfTheCross = options.width - 2 * (options.closeButton ? kFingerSize : kDialogPadding);
    content.Label("TextTitle", type::kTitle)
        .Key(std::move(titleKey))
        .Size(clearOfTheCross, 60)
        .AlignSelf(Align::Center);
  }
  if (options.closeButton) content.GlyphButton("ButtonClose", "close").Pin(anchor::kTopRight, {-10, -10});
  return content;
}

Box OverlayFrame(Node& root, Color dim) {
  AddMask(root, dim);
  const Box content = Box(root).Group("Content").Stretch();
  AddFadeOpenClose(*content);
  return content;
}

void ConfirmAndCancel(const Builder& body, std::string confirmKey, ButtonLook confirmLook) {
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("ButtonCancel", "TEXT_CANCEL").Flex();
  buttons.Button("ButtonConfirm", confirmLook, std::move(confirmKey)).Flex();
}

Box TipFrame(Node& root) {
  AddMask(root, color::kClear);
  const Box content = Box(root).Row("Content", 16).Pad(Insets::Axes(40, 26)).MaxWidth(630).Hug();
  AddPanelBehind(content);
  return content;
}

Node& AddCamera(Node& scene) {
  Node& camera = scene.AddChild("Main Camera");
  camera.Add<engine::Camera>().backgroundColor = color::kSky;
  camera.Add<Tarnwell::CameraSizeAdjuster>();
  return camera;
}

Box Canvas(Node& scene, std::string name, int order) {
  const Box canvas = Box(scene).Group(std::move(name));
  canvas->Add<engine::Canvas>(order);
  return canvas;
}

Box Starfield(const Builder& parent) {
  const Box sky = parent.Group("Starfield").Stretch();
  // The speeds rise from layer to layer, so the layers slide past one another and give a sense of
  // depth.
  AddDriftingLayer(sky, "backgrounds/nebula", 4);
  AddDriftingLayer(sky, "backgrounds/stars_far", 8);
  AddDriftingLayer(sky, "backgrounds/stars_mid", 15);
  AddDriftingLayer(sky, "backgrounds/stars_near", 26);
  return sky;
}

}  // namespace kit
