/*
 * Drives the balance labels and the Gem counter's slides. TextCurrency reads the balance anew on
 * each Update, while TextFlyingCurrency keeps its own sum, which grows with the coins reported by
 * FlyingCurrency.
 */
#include "ui/currency/currency_labels.h"

#include <algorithm>
#include <array>

#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/log.h"
#include "ui/currency/flying_currency.h"

void TextCurrency::OnBegin() {
  text = node().Get<engine::Text>();
  Update();
}

void TextCurrency::Update() { text->SetText(Util::FormatMoney(Game::player->Balance(currency))); }

void TextFlyingCurrency::OnInit() { text = node().Get<engine::Text>(); }

void TextFlyingCurrency::OnEnable() {
  FlyingCurrency::ActionFlyingComplete.Add(*this,
                                           [this](Currency landed, double amount) { OnCoinLanded(landed, amount); });
}

void TextFlyingCurrency::OnDisable() { FlyingCurrency::ActionFlyingComplete.Remove(this); }

// The cap matters when rewards overlap. From 100 Gems, rewards of 50 and then 30 restart the label
// at 150 with up to 80 still in the air; it stops at the balance of 180.
void TextFlyingCurrency::OnCoinLanded(Currency landed, double amount) {
  if (landed != currency) return;
  // A second reward restarts the count from a balance that already holds the coins of the first, still in the air.
  SetTotalAmount(std::min(_totalAmount + amount, Game::player->Balance(currency)));
}

void TextFlyingCurrency::SetTotalAmount(double amount) {
  _totalAmount = amount;
  UpdateText();
}

void TextFlyingCurrency::UpdateText() { text->SetText(Util::FormatMoney(_totalAmount)); }

void UIHC::OnBegin() { textHC->SetText(Util::FormatMoney(Game::player->HC())); }

void UIHC::PlayAni(AniUIHC ani) {
  // In and Out are set by the events that end the slides, so a finished slide must also count as
  // its own request.
  const bool alreadyThere =
      (_aniSate == AniUIHC::In && ani == AniUIHC::MoveIn) || (_aniSate == AniUIHC::Out && ani == AniUIHC::MoveOut);
  if (ani == _aniSate || alreadyThere) return;

  // Must keep the order of AniUIHC, whose value is the index.
  constexpr std::array kStateNames = {"MoveIn", "MoveOut", "In", "Out"};
  const char* state = kStateNames.at(static_cast<size_t>(ani));
  platform::log::Info("----- UIHC Play Ani: {}", state);
  _aniSate = ani;
  animator()->Play(state);
}
