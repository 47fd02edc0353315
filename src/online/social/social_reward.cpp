/*
 * Adds the Gems to the player's balance and saves before the flying display starts, so the payment
 * doesn't depend on the button.
 */
#include "online/social/social_reward.h"

#include "engine/widgets/button.h"
#include "game/game.h"
#include "game/player.h"
#include "ui/currency/currency_display.h"

void GrantSocialReward(int gems, LogSource source, int sourceId, engine::Ref<engine::Button> from) {
  Game::player->AddCurrency(Currency::HC, gems, source, sourceId);
  Game::SaveData();
  if (from) CurrencyDisplay::ShowFlyingCurrency(Currency::HC, gems, from->node().WorldPosition());
}
