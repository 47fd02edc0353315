// The three timed offers: their dialogs, and their buttons on the main screen.

#include "engine/drawing/canvas.h"
#include "engine/drawing/draw_order.h"
#include "services/offers/pack_controllers.h"
#include "templates/kit/kit.h"
#include "templates/shop/shop.h"
#include "templates/shop/shop_parts.h"
#include "ui/shop/offer_buttons.h"
#include "ui/shop/pack_dialogs.h"

namespace templates::shop {
namespace {

using namespace kit;

constexpr float kBannerHeight = 300;
constexpr float kHeroSize = 240;

/// The offer's colours under turning rays. Gives the banner, for the pictures.
Box AddBanner(const Box& body, const OfferLook& look, float height = kBannerHeight) {
  const Box banner = body.Group("Banner").On({look.banner, 26}).Height(height);
  // The rays are 560 across and the banner is at most 300 high, so they need a mask. It sits on a
  // group of its own, 2 inside the banner's edge, so that only the light is cut and not the
  // pictures that callers add to the banner.
  const Box light = banner.Group("Light").Stretch(Insets::All(2));
  light.Add<engine::RectMask>();
  Spin(light.Picture("Rays", "effects/rays", 560).Ink(color::kWhite.WithAlpha(0.3f)).node(), -24);
  return banner;
}

// The offset is counted from the middle of the banner. The picture is returned so that a dialog
// can set its sprite later, as the beginner pack does with its alien.
Widget<engine::Image> AddHero(const Box& banner, std::string_view sprite, float size = kHeroSize, Vec2 at = {0, 0}) {
  const auto hero = banner.Picture("Hero", sprite, size).Pin(anchor::kCenter, at);
  Bob(hero.node(), {0, 5}, 2.6f);
  return hero;
}

struct Perk {
  Widget<engine::Text> name;
  Widget<engine::Text> desc;
};

/// One thing that a pack holds.
Perk AddPerk(const Box& perks, std::string_view sprite, std::string name = "Name", std::string desc = "Desc") {
  // The icon has a fixed size and the lines take the rest of the row, so long descriptions wrap
  // beside the icon.
  const Box row = perks.Row("Perk", 18).On(surface::kWell).Pad(Insets::Axes(18, 10));
  row.Picture("Icon", sprite, 72);
  const Box lines = row.Column("Lines", 0).Flex();
  return {lines.Label(std::move(name), type::kName).Left(), lines.Paragraph(std::move(desc), type::kSmall).Left()};
}

// For perks whose words never change. Both texts are set by key here, so the dialog needs no
// fields for them.
void AddFixedPerk(const Box& perks, std::string_view sprite, const char* nameKey, const char* descKey) {
  const Perk perk = AddPerk(perks, sprite);
  perk.name.Key(nameKey);
  perk.desc.Key(descKey);
}

// Works for any dialog that has an OnBtnBuy method and a textPrice field. The price is the
// button's only label, so the dialog must fill it in before the button says anything useful.
template <class Pack>
void AddBuyButton(const Box& body, Pack& dialog) {
  const auto buy = body.Button("OnBtnBuy", look::kPrimary).OnClick(dialog, &Pack::OnBtnBuy);
  dialog.textPrice = buy.Label("textPrice", type::kButton);
}

/// The Gems, the time left and the price, with which both timed packs end.
template <class Pack>
void AddTerms(const Box& body, const Box& perks, Pack& dialog) {
  // The amount of Gems stands where a perk's name would, so that label gets the name
  // "textHCAmount" and goes to the dialog. The description below it is fixed.
  const Perk gems = AddPerk(perks, "icons/gem", "textHCAmount");
  dialog.textHCAmount = gems.name.Ink(color::kGems);
  gems.desc.Key("TEXT_PACK_HC_DESC");

  // The row stands in the body, between the perks and the buy button, because the body lays out
  // its children in the order they are added.
  const Box time = body.Row("LeftTime", 10).Justify(Align::Center);
  time.Glyph("clock", 30, color::kBadge);
  dialog.textLeftTime = time.Label("textLeftTime", type::kSmallBold).Ink(color::kBadge);
  AddBuyButton(body, dialog);
}

void BuildBeginnerPack(Node& root) {
  auto [dialog, body] = Dialog<DlgBeginnerPack>(root, "SHOP_NAME_BEGINNER");
  const Box banner = AddBanner(body, kBeginnerLook);
  // The chest and the alien stand on opposite sides of the middle, at 110 and -115. Only the alien
  // bobs, since AddHero starts that motion and a plain picture has none.
  banner.Picture("Chest", kBeginnerLook.hero, kHeroSize).Pin(anchor::kCenter, {110, 0});
  dialog.imgAlien = AddHero(banner, "", kHeroSize, {-115, 18});
  const Box plate = banner.Row("Plate", 2).On(surface::kCapsule.Tinted(color::kSky.WithAlpha(0.75f)));
  // The same -115 as the alien's, so the plate with its name stays centred under it. Move the two
  // together.
  plate.Size(250, 40).Pin(anchor::kBottom, {-115, 14}).Justify(Align::Center).Pad(Insets::Axes(12, 0));
  dialog.textAlienName0 = plate.Label("textAlienName0", type::kSmallBold);
  // The number of stars is fixed here and does not follow the alien's data.
  for (int star = 0; star < 3; ++star) plate.Glyph("star", 24, color::kReward);

  const Box perks = body.Column("Perks", kSmallGap);
  // The alien's name appears twice, on the plate and in this perk, and the dialog has a separate
  // field for each.
  const Perk alien = AddPerk(perks, "tabs/aliens", "textAlienName1", "textAlienDesc0");
  dialog.textAlienName1 = alien.name;
  dialog.textAlienDesc0 = alien.desc.Ink(color::kGood);
  AddTerms(body, perks, dialog);
}

void BuildPowerupPack(Node& root) {
  auto [dialog, body] = Dialog<DlgPowerupPack>(root, "SHOP_NAME_POWERUP");
  // The dialog holds this prefab itself, as no button in this tree opens it.
  dialog.prefabSuccessTips = engine::PrefabAt("Dialogs/DlgPowerupSuccess");
  AddHero(AddBanner(body, kPowerupLook), kPowerupLook.hero, 260);
  const Box perks = body.Column("Perks", kSmallGap);
  AddFixedPerk(perks, "icons/coin", "TEXT_PACK_GOLDFINGER", "SKILL_DESC_GOLDFINGER");
  AddTerms(body, perks, dialog);
}

void BuildPowerupSuccess(Node& root) {
  // The plain dialog class is enough: the words and the picture are all set here, and nothing has
  // to be filled in later.
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_POWERUP_SUCCESS", {.closeButton = false});
  AddHero(AddSpotlight(body, 260, color::kReward), kPowerupLook.hero);
  body.Paragraph("textDesc", type::kBody).Key("SKILL_DESC_GOLDFINGER");
  body.PrimaryButton("ButtonConfirm", "TEXT_OK");
}

// Shared by the pack and the info dialog. It returns the column so that each can add a fourth
// entry about Gems: the pack a fixed text, the info dialog the working cell that pays for a video.
Box AddVIPPerks(const Box& body) {
  AddHero(AddBanner(body, kVIPLook, 250), kVIPLook.hero, 220);
  const Box perks = body.Column("Perks", kSmallGap);
  AddFixedPerk(perks, "offers/boost", "TEXT_VIP_PERK_SPEED", "TEXT_VIP_AD_BOOST_DESC");
  AddFixedPerk(perks, "objects/ufo", "TEXT_VIP_PERK_VIDEOS", "TEXT_VIP_PERK_VIDEOS_DESC");
  AddFixedPerk(perks, "icons/coin", "TEXT_VIP_PERK_OFFLINE", "TEXT_VIP_PERK_OFFLINE_DESC");
  return perks;
}

void BuildVIPPack(Node& root) {
  auto [dialog, body] = Dialog<DlgVIPPack>(root, "SHOP_NAME_VIP");
  AddFixedPerk(AddVIPPerks(body), "icons/gem", "TEXT_SHOP_FREE_HC", "TEXT_VIP_PERK_GEMS_DESC");
  AddBuyButton(body, dialog);
  const Box smallPrint = body.Row("SmallPrint", kSmallGap);
  // The declaration takes the width that the privacy button, fixed at 170, leaves free.
  dialog.textDeclare = smallPrint.Paragraph("textDeclare", {20, false, color::kMuted}).Left().Flex();
  const auto privacy = smallPrint.BareButton("OnBtnPrivacy", {170, kFingerSize});
  privacy.OnClick(dialog, &DlgVIPPack::OnBtnPrivacy);
  privacy.Caption("TEXT_PRIVACY_POLICY", type::kSmall).Ink(color::kSpeed).Wrap().Stretch();
}

void BuildVIPInfo(Node& root) {
  // This one has no buy button. Its last entry is a live cell, built by the same function that the
  // shop's tab uses.
  auto [dialog, body] = Dialog<DlgVIPInfo>(root, "TEXT_VIP_INFO_TITLE", {.width = kWideDialog});
  AddVIPPerks(body).Include("FreeGems", BuildFreeGemsCell);
}

// The type parameter is the behaviour that shows the time left; it needs a textRemaindTime field.
// The button starts hidden and its node is returned, so that the caller can show it when the offer
// runs.
template <class Button>
Node& AddOfferButton(const Box& column, std::string name, const OfferLook& look) {
  const auto button = column.BareButton(std::move(name), Vec2(88)).Opens(look.dialog).Hidden();
  button.Picture("Disc", "kit/round_button", 88).Stretch();
  // Two motions at once: the glow breathes behind, and the picture pulses up to 1.06 of its size.
  Breathe(button.Picture("Glow", "effects/glow", 130).Ink(color::kReward.WithAlpha(0.55f)).node());
  Pulse(button.Picture("Hero", look.hero, 74).Pin(anchor::kCenter, {0, 8}).node(), 1.06f, 1.8f);
  // The plate hangs on the lower edge, 24 high, and holds the remaining time.
  const Box plate = button.Group("Plate").On(surface::kCapsule.Tinted(color::kSky)).DockBottom(24, -6, -6);
  button.template Add<Button>().textRemaindTime =
      plate.Label("textRemaindTime", {16, true, color::kReward}).Stretch(Insets::Axes(3, 0));
  return button.node();
}

}  // namespace

OfferButtons AddOffers(const Box& column) {
  // Beside the canvas, so that they keep running whatever it hides.
  Node& offers = column->GetInParents<engine::Canvas>()->node().Parent()->AddChild("Offers");
  // Controller, button and registration take the path from the same OfferLook, so they cannot
  // drift apart.
  offers.Add<BeginnerPackController>().prefabDlg = engine::PrefabAt(kBeginnerLook.dialog);
  offers.Add<PowerupPackController>().prefabDlg = engine::PrefabAt(kPowerupLook.dialog);
  offers.Add<VIPPackController>().prefabDlg = engine::PrefabAt(kVIPLook.dialog);
  // The three members are all node references, so a swapped order would still compile. It has to
  // follow OfferButtons: beginner, powerup, VIP. The braces also evaluate from left to right,
  // which sets the order of the buttons in the column.
  return {AddOfferButton<ButtonBeginnerPack>(column, "goBeginnerPack", kBeginnerLook),
          AddOfferButton<ButtonPowerupPack>(column, "goPowerupPack", kPowerupLook),
          AddOfferButton<ButtonVIPPack>(column, "goVIPPack", kVIPLook)};
}

// The success dialog belongs to no OfferLook, so its path is spelled out here and must match the
// one in BuildPowerupPack.
void ListOfferDialogs() {
  engine::RegisterPrefabs({
      {kBeginnerLook.dialog, BuildBeginnerPack},
      {kPowerupLook.dialog, BuildPowerupPack},
      {"Dialogs/DlgPowerupSuccess", BuildPowerupSuccess},
      {kVIPLook.dialog, BuildVIPPack},
      {"Dialogs/DlgVIPInfo", BuildVIPInfo},
  });
}

}  // namespace templates::shop
