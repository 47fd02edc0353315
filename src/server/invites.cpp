/*
 * Keeps who invited whom in the invites table, whose row for a guest names the inviter and holds a
 * paid flag for each side. Accept adds that row and ClaimReward sets the caller's flag, then both
 * answer with the record that Record builds. HasReward reads the same flags without changing them.
 */
#include "platform/text.h"
#include "server/features.h"

namespace server::invites {
namespace {

constexpr int kCodeAttempts = 100;
/// Those with a reward waiting come first, so that none is ever out of reach.
constexpr int kMaxGuestsListed = 500;

/// A player gets their code when they first look at it.
Json CodeOf(Call& call) {
  // Relies on inviteCode being unique among players: a drawn code that another player holds makes
  // the update do nothing, so the next pass reads null again and draws another. After an update
  // that worked, the next pass reads the stored code back.
  for (int attempt = 0; attempt < kCodeAttempts; ++attempt) {
    const Json code = call.store.Value("SELECT inviteCode FROM players WHERE id = ?", {call.player});
    if (!code.is_null()) return code;
    call.store.Run("UPDATE OR IGNORE players SET inviteCode = ? WHERE id = ?",
                   {RandomCode(call.rules.inviteCodeLength), call.player});
  }
  throw std::runtime_error("No invite code is free. Raise SOCIAL_INVITE_CODE_LENGTH in globals.csv.");
}

Json Relation(Store& store, const Json& row) {
  return {{"playerId", row["player"]},
          {"displayName", accounts::NameOf(store, row["player"])},
          {"getReward", row["paid"] != 0}};
}

}  // namespace

Json Record(Call& call) {
  Json record = {{"inviteCode", CodeOf(call)}, {"haveInvited", Json::array()}};
  // In both queries paid is the caller's side, guestPaid here and inviterPaid below, so getReward
  // tells whether the caller has claimed, not the other player.
  const Json inviter =
      call.store.Row("SELECT inviter AS player, guestPaid AS paid FROM invites WHERE guest = ?", {call.player});
  if (!inviter.is_null()) record["whoInviteMe"] = Relation(call.store, inviter);

  const Json guests = call.store.Rows(
      "SELECT guest AS player, inviterPaid AS paid FROM invites WHERE inviter = ? ORDER BY paid, rowid LIMIT ?",
      {call.player, kMaxGuestsListed});
  for (const Json& guest : guests) record["haveInvited"].push_back(Relation(call.store, guest));
  return record;
}

Json Accept(Call& call) {
  const Json inviter =
      call.store.Value("SELECT id FROM players WHERE inviteCode = ?", {platform::ToUpper(call.Text("InviteCode"))});
  Require(!inviter.is_null(), refusal::kInviteUnknown);
  Require(inviter != call.player, refusal::kInviteOwn);
  // A guest who already has an inviter makes the insert do nothing, so added is 0 and the first
  // inviter stands.
  const int added =
      call.store.Run("INSERT OR IGNORE INTO invites (guest, inviter) VALUES (?, ?)", {call.player, inviter});
  Require(added > 0, refusal::kInviteUsed);
  call.world.sessions.PushToPlayer(inviter, ScriptMessage("SocialAcceptInvite", Json::object()));
  return Record(call);
}

Json ClaimReward(Call& call) {
  // Both statements take the caller first and the other player second. The test on the paid flag
  // makes a repeated claim change no row, which is refused.
  const char* claim = call.Integer("InviterIsSelf") != 0
                          ? "UPDATE invites SET inviterPaid = 1 WHERE inviter = ? AND guest = ? AND NOT inviterPaid"
                          : "UPDATE invites SET guestPaid = 1 WHERE guest = ? AND inviter = ? AND NOT guestPaid";
  Require(call.store.Run(claim, {call.player, call.Text("PlayerId")}) > 0, refusal::kNoReward);
  return Record(call);
}

bool HasReward(Store& store, const std::string& player) {
  return !store
              .Value(
                  "SELECT 1 FROM invites WHERE (guest = ?1 AND NOT guestPaid) OR (inviter = ?1 AND NOT inviterPaid) "
                  "LIMIT 1",
                  {player})
              .is_null();
}

}  // namespace server::invites
