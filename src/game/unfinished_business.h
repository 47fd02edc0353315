#pragma once

#include "data/currency.h"
#include "services/log_source.h"

// What the game has promised but not yet written into the saved game is noted in the preferences, so that a start
// after a crash can finish it, once.

/// Rewards that the player has earned and has yet to collect.
namespace owed_rewards {

void Note(Currency currency, double amount);
/// Pays a noted reward and saves the game.
void Pay(Currency currency, double amount, LogSource source);
/// Pays what an earlier sitting left uncollected.
void PayLeftOvers();

}  // namespace owed_rewards

/// A return to Earth between the counting of its colonists and the end of the run. If the run went on from there, the
/// same colonists could be counted again.
namespace pending_return {

/// Call it just before the colonists are reported.
void Begin();
/// The colonists have been counted, and `total` is the score to go home with.
void Confirm(double total);
/// Ends the run and saves the game if the colonists have been counted; otherwise drops the return and gives false.
bool Finish();
void Forget();

}  // namespace pending_return
