/*
 * Offers the clan's next step of capacity for Gems. ShowNextStep stores and draws the offer,
 * OnBtnConfirmExtend checks the Gems and asks, and Expand compares the stored offer with the
 * current one before it sends the request. The player is charged only when the request succeeds.
 */
#include "clan/members/dlg_clan_expand_max_members.h"

#include <string>

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/busy_request.h"
#include "platform/number_text.h"

void DlgClanExpandMaxMembers::OnBegin() {
  Dialog::OnBegin();
  ShowNextStep();
}

void DlgClanExpandMaxMembers::ShowNextStep() {
  _nextCapacity = Game::clanSys->NextCapacity();
  // No further step means the clan is at its largest, so there is nothing to offer.
  if (!_nextCapacity) return Close();
  textCurCapacity->SetText(std::to_string(Game::clanSys->selfClan.maxMembers));
  textNextCapacity->SetText(std::to_string(_nextCapacity->count));
  textConsumeHC->SetText(Util::FormatMoney(_nextCapacity->cost));
}

void DlgClanExpandMaxMembers::OnBtnConfirmExtend() {
  if (!clan_screens::CheckGems(_nextCapacity->cost, templateHCNotEnough, node().Parent())) return;
  const std::string question = platform::Format(Tarnwell::L10N::T("TEXT_GUILD_EXPAND_CONFIRM"),
                                                Util::FormatMoney(_nextCapacity->cost), _nextCapacity->count);
  clan_screens::Confirm(question, node().Parent(), [self = engine::Ref(this)] {
    if (self) self->Expand();
  });
}

void DlgClanExpandMaxMembers::Expand() {
  // Another member may have bought this step meanwhile, and the one after it has another price.
  if (Game::clanSys->NextCapacity() != _nextCapacity) {
    AlertError("TEXT_SERVER_OUT_OF_DATE", node().Parent());
    return ShowNextStep();
  }
  // The cost is captured by value and charged outside the test of self, so the right sum is
  // deducted even if the dialog is gone when the answer arrives.
  Game::clanSys->ExpandMaxMembers(BusyRequest(node().Parent(), [self = engine::Ref(this), cost = _nextCapacity->cost] {
    Game::player->Cost(Currency::HC, cost, LogSource::CE);
    clan_screens::PlaySound("upgrade");
    if (self) self->Close();
  }));
}
