// The dialogs around rewarded videos, and the device's own two screens.

#include "engine/drawing/canvas.h"
#include "templates/kit/kit.h"
#include "templates/shop/shop_parts.h"
#include "ui/device/device_screens.h"
#include "ui/videos/dlg_space_obj_video.h"
#include "ui/videos/offline_dialogs.h"

namespace templates::shop {
namespace {

using namespace kit;
using engine::Ease;

/// Over everything that the game itself shows.
constexpr int kDeviceOrder = 100;

// With no close button and no closing by a touch outside, the three buttons at the bottom are the
// ways out that this layout offers.
void BuildSpaceObjVideo(Node& root) {
  auto [dialog, body] = Dialog<DlgSpaceObjVideo>(root, "TEXT_UFO_TITLE", {.closeButton = false});
  dialog.touchOutsideClose = false;  // The player is often still tapping the sky when it opens.
  // The reward may be coins or Gems, so the dialog gets both sprites and puts the right one into
  // imgIcon, next to the amount.
  dialog.sprSC = engine::Sprite::Load("icons/coin");
  dialog.sprHC = engine::Sprite::Load("icons/gem");
  dialog.prefabAlertAddCurrency = engine::PrefabAt("Dialogs/AlertAddCurrency");

  Bob(AddSpotlight(body, 240, color::kSpeed).Picture("Saucer", "objects/ufo", 240).node(), {0, 10});
  body.Paragraph("Hint").Key("TEXT_UFO_DESC");
  const Box reward = body.Row("Reward", 16).On(surface::kWell).Height(110).Justify(Align::Center);
  dialog.imgIcon = reward.Picture("imgIcon", "", 72);
  dialog.textAmount = reward.Label("textAmount", type::kHeadline);

  // All three buttons are built visible, and each one flexes, so those left showing share the
  // row's width. The choice between watching and the VIP's direct collecting is made by the dialog
  // through these references.
  const Box buttons = body.Row("Buttons");
  dialog.goBtnCancel = buttons.Button("goBtnCancel", look::kQuiet, "TEXT_UFO_DECLINE")
                           .Flex()
                           .OnClick(dialog, &DlgSpaceObjVideo::OnBtnCancel);
  dialog.goBtnWatch = buttons.PrimaryButton("goBtnWatch", "TEXT_DLG_VIDEO_BUTTON_WATCH", "play")
                          .Flex()
                          .OnClick(dialog, &DlgSpaceObjVideo::OnBtnWatch);
  dialog.goBtnVIPCollect = buttons.PrimaryButton("goBtnVIPCollect", "TEXT_COLLECT", "crown")
                               .Flex()
                               .OnClick(dialog, &DlgSpaceObjVideo::OnBtnVIPCollect);
}

// Makes the prefab for one of two variants instead of being a prefab itself. The flag is captured
// by value because the returned function runs long after this call has ended; a captured reference
// would dangle.
engine::Prefab OfflineReward(bool withScience) {
  return [withScience](Node& root) {
    auto [dialog, body] = Dialog<DlgOfflineADReward>(root, "TEXT_OFFLINE_DOUBLED", {.closeButton = false});
    const Box stage = AddSpotlight(body, 230, color::kReward);
    // The front coin is added after this picture and overlaps it: their centres are 90 apart,
    // while the coin alone is 170 wide. Without science a smaller coin stands behind the large
    // one.
    stage.Picture("Back", withScience ? "icons/science" : "icons/coin", 130).Pin(anchor::kCenter, {-80, 20});
    Pulse(stage.Picture("Front", "icons/coin", 170).Pin(anchor::kCenter, {10, 0}).node());
    stage.Label("Factor", type::kHeadline).Literal("×2").Shadowed().Size(110, 80).Pin(anchor::kCenter, {130, -55});

    const Box amounts = body.Column("Amounts", kSmallGap);
    dialog.textSC = amounts.StatRow("textSC", "icons/coin", "TEXT_OFFLINE_DOUBLED_SC");
    // In the coins-only variant textScience is never assigned, so the dialog must test it before
    // writing to it.
    if (withScience)
      dialog.textScience = amounts.StatRow("textScience", "icons/science", "TEXT_OFFLINE_DOUBLED_SCIENCE");
    body.PrimaryButton("OnBtnCollect", "TEXT_COLLECT").OnClick(dialog, &DlgOfflineADReward::OnBtnCollect);
  };
}

void BuildNoOfflineIncome(Node& root) {
  auto [dialog, body] = Dialog<DlgNoOfflineIncome>(root, "TEXT_NO_OFFLINE_TITLE");
  body.Picture("Clock", "offers/clock", 210);
  body.Paragraph("textDesc").Key("TEXT_NO_OFFLINE_DESC");
  // The row's caption is fixed; the dialog gets the value beside it and writes the remaining time
  // there.
  dialog.textCD = body.StatRow("textCD", "", "TEXT_NO_OFFLINE_BACK_IN").Ink(color::kReward);
  body.SecondaryButton("ButtonConfirm", "TEXT_OK");
}

/// The advert itself: the rocket passes three worlds, each with a line of its own.
void AddAdvert(const Box& screen) {
  // The side is 1 or -1 and mirrors the scene: the world is placed 150 to the right or left of the
  // centre, and its alien another 40 the same way.
  struct Stop {
    const char* planet;
    const char* alien;
    const char* key;
    float side;
  };
  constexpr Stop kStops[] = {{"planets/planet_04", "aliens/alien_03", "AD_LINE_1", 1},
                             {"planets/planet_07", "aliens/alien_20", "AD_LINE_2", -1},
                             {"planets/planet_12", "aliens/alien_31", "AD_LINE_3", 1}};
  // Taken from the overlay, so the film and the overlay that shows it share one length. The stops
  // divide it evenly: if it were 15 seconds, each of the three would get 5. Adding a stop shortens
  // the others, but the rocket's keys below are written for three.
  constexpr float kSeconds = AdOverlay::kSeconds;
  constexpr float kStopSeconds = kSeconds / std::size(kStops);
  // In seconds: the time a world takes to fade in, and half the time the rocket takes to change
  // sides.
  constexpr float kMove = 0.35f;

  engine::Clip clip(kSeconds);
  const Box worlds = screen.Group("Worlds");
  float begin = 0;
  for (const Stop& stop : kStops) {
    // The last stop ends kMove late, so its fade-out falls beyond the clip and the final world
    // stays in full view to the end. With stops of 5 seconds, the first fades out from 4.825 to 5,
    // while the last would only begin to at 15.175. The address comparison works because stop is a
    // reference into the array; a copy would never match.
    const float end = begin + kStopSeconds + (&stop == std::end(kStops) - 1 ? kMove : 0);
    const Box world = worlds.Group("World").Pin(anchor::kCenter, {150 * stop.side, 110});
    world.Picture("Planet", stop.planet, 560);
    const auto alien = world.Picture("Alien", stop.alien, 190).Pin(anchor::kCenter, {40 * stop.side, 250});
    // Belongs to the screen and not to the world, so it stays still while the world drifts. That
    // is also why it needs an opacity track of its own. All three lines share one spot, and only
    // their fades keep them from covering each other.
    const auto line = screen.Caption(stop.key, type::kTitle).Ink(color::kText).Shadowed().Size(680, 70);
    line.Pin(anchor::kCenter, {0, -440});

    const engine::Keys<float> fade = {{begin, 0}, {begin + kMove, 1}, {end - kMove / 2, 1}, {end, 0}};
    clip.Opacity(*world, fade).Opacity(line.node(), fade);
    // The world drops in from above within kMove, then sinks slowly until its end, which makes the
    // rocket seem to climb.
    clip.Offset(*world, {{begin, {0, 260}}, {begin + kMove, {0, 30}, Ease::OutQuad}, {end, {0, -70}}});
    // The alien waits until the world has arrived and then pops up: with kMove at 0.35, it grows
    // from 0.35 to 0.7 seconds after the stop begins, overshooting a little.
    clip.Scale(alien.node(), {{begin + kMove, 0}, {begin + 2 * kMove, 1, Ease::OutBack}});
    begin += kStopSeconds;
  }

  const Box ship = screen.Group("Ship");
  Pulse(ship.Picture("Flame", "ship/flame", 190).Pin(anchor::kCenter, {0, -185}).node(), 1.1f, 0.2f);
  ship.Picture("Body", "ship/body", 300);
  // The rocket keeps to the side opposite the current world. It crosses over around each change of
  // stop, from kMove before to kMove after: with stops of 5 seconds, from 4.65 to 5.35 and back
  // from 9.65 to 10.35. Between crossings it only drifts. The flame is a child of the group and
  // travels along.
  clip.Position(*ship, {{0, {-190, -150}},
                        {kStopSeconds - kMove, {-170, -80}},
                        {kStopSeconds + kMove, {170, -100}, Ease::InOutQuad},
                        {2 * kStopSeconds - kMove, {190, -60}},
                        {2 * kStopSeconds + kMove, {-170, -80}, Ease::InOutQuad},
                        {kSeconds, {-180, 40}, Ease::InQuad}});
  // The animator sits on the worlds but also moves the rocket and the lines outside them, since
  // every track names its node directly. It runs on real time, independent of the pace of the
  // game's clock.
  auto& animator = worlds.Add<engine::Animator>();
  animator.useRealTime = true;
  // The clip is moved away here, so every track has to be added before this line.
  animator.AddState("Advert", std::move(clip)).AsDefault();
}

// The layers are built from back to front: stars, advert, texts, then the timer and the skip
// button, which must stay on top to be seen and tapped. A touch elsewhere does not close the
// overlay.
void BuildAdOverlay(Node& root) {
  root.Add<engine::Canvas>(kDeviceOrder);
  auto [overlay, screen] = Overlay<AdOverlay>(root, color::kSky);
  overlay.touchOutsideClose = false;
  Starfield(screen);
  AddAdvert(screen);
  screen.Label("Brand", type::kHeadline)
      .Literal("ORVALIS")
      .Ink(color::kReward)
      .Size(500, 80)
      .Pin(anchor::kCenter, {0, -520});
  screen.Caption("AD_REWARD_HINT").DockBottom(40, 40, 30);

  const Box timer = screen.Group("Timer").Size(88, 88).Pin(anchor::kTopLeft, {24, -24});
  timer.Picture("Disc", "kit/round_button", 88);
  overlay.imgProgress = timer.Picture("imgProgress", "kit/ring", 88).Ink(color::kReward);
  // The ring is drawn as a partial circle and the disc below it stays whole. The overlay gets the
  // ring and the number as separate parts and must keep them in step.
  overlay.imgProgress->fill = engine::Image::Fill::Anticlockwise;
  overlay.textCountdown = timer.Label("textCountdown", type::kTitle).Stretch();
  screen.Button("btnSkip", look::kQuiet, "AD_SKIP", "fast_forward")
      .Size(220, kFingerSize)
      .Pin(anchor::kTopRight, {-24, -28})
      .OnClick(overlay, &AdOverlay::Close);
}

// A sheet docked to the bottom edge, on a canvas of the same order as the advert. The overlay
// fills in the product's picture, name and price. Cancel goes straight to Close, while buying goes
// through OnBtnBuy.
void BuildStoreSheet(Node& root) {
  root.Add<engine::Canvas>(kDeviceOrder);
  auto [store, screen] = Overlay<StoreSheet>(root);
  const Box sheet = screen.Column("Sheet").On(surface::kSheet).Pad({32, 28, 32, 40}).DockBottom(470);

  const Box heading = sheet.Row("Heading", kSmallGap);
  heading.Glyph("bag", 36, color::kSpeed);
  heading.Caption("STORE_TITLE", type::kName).Left().Flex();

  const Box product = sheet.CardRow("Product").Pad({14, 14, 28, 14});
  store.imgIcon = product.Portrait("imgIcon", "", 112);
  store.textName = product.Label("textName", type::kFigure).Left().Flex();
  store.textPrice = product.Label("textPrice", type::kFigure).Ink(color::kReward).Right();

  // Flexes to take up the sheet's spare height, which keeps the buttons at the bottom.
  const Box note = sheet.Row("Note", kSmallGap).Flex();
  note.Glyph("shield", 34, color::kGood);
  note.Paragraph("textNote").Key("STORE_NO_CHARGE").Ink(color::kGood).Left().Flex();

  const Box buttons = sheet.Row("Buttons");
  buttons.Button("btnCancel", look::kQuiet, "TEXT_CANCEL").Flex().OnClick(store, &StoreSheet::Close);
  buttons.PrimaryButton("btnBuy", "STORE_BUY").Flex().OnClick(store, &StoreSheet::OnBtnBuy);
}

}  // namespace

// These names are the paths that PrefabAt is given elsewhere, so a change here has to be made
// there too. OfflineReward is called at this point, once for each variant, and its result is
// registered; the other entries are the builders themselves.
void ListVideoDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgSpaceObjVideo", BuildSpaceObjVideo},
      {"Dialogs/DlgOfflineADReward", OfflineReward(true)},
      {"Dialogs/DlgOfflineADRewardSC", OfflineReward(false)},
      {"Dialogs/DlgNoOfflineIncome", BuildNoOfflineIncome},
      {"Dialogs/AdOverlay", BuildAdOverlay},
      {"Dialogs/StoreSheet", BuildStoreSheet},
  });
}

}  // namespace templates::shop
