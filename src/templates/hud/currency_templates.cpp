/*
 * Builds what shows the player's currencies: the balances at the top, the reward layer with its
 * flying coins, and the two reward notices. The balances and the reward layer sit under different
 * parents, but both get their places from PillPlace and IconPlace, so a flying coin ends on the
 * icon of the matching balance. The layer's component, CurrencyDisplay, is filled first with the
 * landing places and the coin prefabs, then with the Gem counter and the sounds.
 */
#include "templates/hud/hud_parts.h"
#include "templates/hud/measures.h"
#include "templates/kit/kit.h"
#include "templates/kit/sounds.h"
#include "templates/tables.h"
#include "ui/currency/alert_add_currency.h"
#include "ui/currency/currency_display.h"
#include "ui/currency/currency_labels.h"
#include "ui/currency/flying_currency.h"
#include "ui/prompts/ui_notification_center.h"

namespace templates {
namespace {

using namespace kit;

constexpr int kRewardLayerOrder = 20;
constexpr Vec2 kPillSize{226, 56};
// With pills 226 wide this leaves a gap of 14 between them.
constexpr float kPillPitch = 240;
constexpr float kPillTop = 24;
constexpr float kIconSize = 52;

/// The balances, from left to right.
enum Slot { kCoins = -1, kScience, kGems };

// The slot's number is its distance from the middle in pitches: kCoins lands at x = -240, kScience
// at 0 and kGems at 240. Change the enum's values and the pills move.
Box PillPlace(const Builder& top, std::string name, Slot slot) {
  return top.Group(std::move(name))
      .Size(kPillSize.x, kPillSize.y)
      .Pin(anchor::kTop, {kPillPitch * int{slot}, -kPillTop});
}

Box IconPlace(const Box& pill, std::string name) {
  const Box place = pill.Group(std::move(name)).Size(kIconSize, kIconSize);
  return place.Pin(anchor::kLeft, {4, 0});
}

/// Gives the label.
Widget<engine::Text> FillPill(const Box& pill, std::string name, std::string_view icon) {
  pill.Panel("Pill", surface::kPill).Stretch();
  IconPlace(pill, "Icon").Picture("Picture", icon, 44);
  // The left inset of 60 clears the icon, which ends at 4 + 52 = 56.
  return pill.Label(std::move(name), {30, true, color::kText}).Right().Stretch({kIconSize + 8, 0, 22, 0});
}

// The prefab keeps only the pointer, so `icon` must outlive it; a string literal does.
engine::Prefab FlyingCoin(const char* icon) {
  return [icon](Node& root) {
    root.Add<FlyingCurrency>();
    Box(root).Picture("Icon", icon, 46);
  };
}

/// It drops in over the Gem balance, so that Gems are seen to arrive even behind a dialog or at a planet.
void AddGemCounter(const Box& layer, CurrencyDisplay& display) {
  const Box place = PillPlace(layer, "uiHC", kGems);
  place.Panel("Glow", surface::kShadow.Tinted(color::kGems.WithAlpha(0.7f))).Stretch(Insets::All(-40));
  place.Panel("Cover", surface::kPill).Stretch();
  const auto label = FillPill(place, "textHC", "icons/gem").Ink(color::kGems);
  auto& counter = place.Add<UIHC>();
  counter.textHC = label;
  display.uiHC = counter;
  display.textHC = label.Add<TextFlyingCurrency>();

  SlideClips clips;
  clips.Slide(*place, {0, 100});
  auto& animator = place.Add<engine::Animator>();
  animator.AddState("In", clips.normalShow);
  animator.AddState("Out", clips.normalHide).AsDefault();
  // The counter hears that a slide has ended before the resting state takes over. It starts in
  // Out, so nothing shows until MoveIn is played.
  animator.AddState("MoveIn", clips.moveIn.AtEnd([&counter] { counter.OnAniEventIn(); })).Then("In");
  animator.AddState("MoveOut", clips.moveOut.AtEnd([&counter] { counter.OnAniEventOut(); })).Then("Out");
}

void AddLandingSounds(CurrencyDisplay& display) {
  auto& coin = AddSound(display.node(), "CoinSound", "coin");
  auto& gem = AddSound(display.node(), "GemSound", "gem");
  // The event belongs to the class and not to one coin, so this single handler hears every
  // landing. HC plays the gem sound, anything else the coin.
  FlyingCurrency::ActionFlyingComplete.Add(
      display, [&coin, &gem](Currency landed, double /*amount*/) { (landed == Currency::HC ? gem : coin).Play(); });
}

// A template because the two notices are separate types that merely have the same three fields.
template <class Reward>
void SetCurrencyIcon(Reward& reward, const Widget<engine::Image>& icon) {
  reward.imgIcon = icon;
  reward.sprSC = engine::Sprite::Load("icons/coin");
  reward.sprHC = engine::Sprite::Load("icons/gem");
}

void BuildAlertAddCurrency(Node& root) {
  // There is no close button, so Collect is the one button that the dialog offers.
  auto [dialog, body] = Dialog<AlertAddCurrency>(root, "TEXT_REWARD_TITLE", {.width = 560, .closeButton = false});
  const Box stage = body.Group("Stage").Height(260);
  Spin(stage.Picture("Rays", "effects/rays", 380).Ink(color::kReward.WithAlpha(0.45f)).node(), -14);
  stage.Picture("Glow", "effects/glow", 300).Ink(color::kReward.WithAlpha(0.4f));
  SetCurrencyIcon(dialog, stage.Picture("imgIcon", "", 160));
  // Reads dialog.imgIcon, which SetCurrencyIcon has to set first.
  Pulse(dialog.imgIcon->node());
  SoundWhenShown(*stage, "reward");
  dialog.textAmount = body.Label("textAmount", type::kHeadline);
  body.PrimaryButton("OnBtnCollect", "TEXT_COLLECT").OnClick(dialog, &AlertAddCurrency::OnBtnCollect);
}

void BuildTipsAddCurrency(Node& root) {
  auto& tips = root.Add<TipsAddCurrency>();
  const Box row = TipFrame(root);
  SetCurrencyIcon(tips, row.Picture("imgIcon", "", 56));
  row.Label("TextContent", type::kFigure);
}

}  // namespace

void hud::AddBalances(const Builder& top) {
  const auto add = [&](const char* name, Slot slot, const char* icon, Currency currency) {
    // The label itself gets the TextCurrency, and `currency` tells it which balance to show.
    FillPill(PillPlace(top, "Balance", slot), name, icon).Add<TextCurrency>().currency = currency;
  };
  add("textSC", kCoins, "icons/coin", Currency::SC);
  add("textScience", kScience, "icons/science", Currency::Science);
  add("textHC", kGems, "icons/gem", Currency::HC);
}

void hud::AddRewardLayer(Node& scene) {
  const Box layer = Canvas(scene, "RewardCanvas", kRewardLayerOrder).Group("CurrencyDisplay").Stretch();
  auto& display = layer.Add<CurrencyDisplay>();
  display.transSC = IconPlace(PillPlace(layer, "Coins", kCoins), "transSC");
  display.transHC = IconPlace(PillPlace(layer, "Gems", kGems), "transHC");
  display.prefabFlyingSC = FlyingCoin("icons/coin");
  display.prefabFlyingHC = FlyingCoin("icons/gem");
  AddGemCounter(layer, display);
  AddLandingSounds(display);

  const Box toasts = layer.Column("Toasts", kSmallGap).Stretch({120, 280, 120, 0}).AlignItems(Align::Center);
  // The tag marks the column as the place for toasts, in the constant that UINotificationCenter
  // itself declares.
  toasts->tag = UINotificationCenter::TAG_CONTENT;
}

void ListCurrencyDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/AlertAddCurrency", BuildAlertAddCurrency},
      {"Dialogs/TipsAddCurrency", BuildTipsAddCurrency},
  });
}

}  // namespace templates
