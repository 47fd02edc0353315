/*
 * Founds, edits, enlarges and dissolves clans. Create and Update read the same fields through
 * ReadSettings, which refuses a badge that the rules do not list before anything is written.
 * Update and Expand ask for rights by name, while Dissolve is for the owner alone. The new or
 * edited clan goes back to the game as a full record.
 */
#include "server/clans/clans.h"
#include "server/features.h"

namespace server::clans {
namespace {

constexpr int kClanIdLength = 5;

/// What the create and the edit dialog send.
struct Settings {
  std::string name;
  std::string notice;
  int badge;
  bool isPrivate;
  /// Empty for a public clan, whatever its dialog's disabled field held.
  std::string password;
};

Settings ReadSettings(const Call& call) {
  const bool isPrivate = call.Integer("IsPrivate") != 0;
  // The values are matched to the fields of Settings by position, so the two orders must stay the
  // same.
  const Settings settings{call.Text("Name", call.rules.clanName), call.Text("Desc", call.rules.clanNotice),
                          json::AsInt(call.Field("Icon")), isPrivate,
                          isPrivate ? call.Text("Password", call.rules.clanPassword) : ""};
  Require(call.rules.badges.contains(settings.badge), refusal::kBadRequest);
  return settings;
}

// IGNORE lets a clan return to a badge it already has. Update adds the new badge without removing
// the old one, so the collection grows with each new choice.
void OwnBadge(Store& store, const std::string& clan, int badge) {
  store.Run("INSERT OR IGNORE INTO clanBadges VALUES (?, ?)", {clan, badge});
}

}  // namespace

Json Create(Call& call) {
  const Settings settings = ReadSettings(call);
  RequireMayEnter(call, call.rules.planetNeededToFound);

  // Codes are drawn until one is free, since a short code can come up twice.
  std::string id = RandomCode(kClanIdLength);
  while (!FindClan(call.store, id).is_null()) id = RandomCode(kClanIdLength);
  call.store.Run(
      "INSERT INTO clans (id, name, notice, badge, isPrivate, password, capacity) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {id, settings.name, settings.notice, settings.badge, settings.isPrivate, settings.password,
       call.rules.StartingCapacity()});
  OwnBadge(call.store, id, settings.badge);
  // The clan's row must exist by now, because BeginUpgrade updates it. The first upgrade starts at
  // once, without a rest before it.
  BeginUpgrade(call.world, id, call.world.now);
  AddMember(call, id, Role::Owner);
  return ClanReply(call, id);
}

Json Update(Call& call) {
  const Member editor = Caller(call, "TeamId");
  Require(editor.role != Role::Member, refusal::kNoRight);
  const Settings wanted = ReadSettings(call);
  const Json clan = FindClan(call.store, editor.clan);

  // The dialog sends all its fields, so each is compared with the stored one and a right is needed
  // just for what differs. Somebody who may change the notice can thus save a dialog whose name is
  // untouched. The rights are checked in full before the write, so one missing right stops the
  // whole edit.
  const std::pair<std::string_view, bool> changes[] = {
      {"CHANGE_NAME", clan["name"] != wanted.name},
      {"CHANGE_DESC", clan["notice"] != wanted.notice},
      {"CHANGE_BADGE", clan["badge"] != wanted.badge},
      {"CHANGE_ACC", json::AsBool(clan["isPrivate"]) != wanted.isPrivate || clan["password"] != wanted.password}};
  bool changed = false;
  for (const auto& [right, isChanged] : changes) {
    if (isChanged) RequireRight(call, editor, right);
    changed |= isChanged;
  }
  if (changed) {
    call.store.Run("UPDATE clans SET name = ?, notice = ?, badge = ?, isPrivate = ?, password = ? WHERE id = ?",
                   {wanted.name, wanted.notice, wanted.badge, wanted.isPrivate, wanted.password, editor.clan});
    OwnBadge(call.store, editor.clan, wanted.badge);
    Announce(call.world, editor.clan, {"UPDATEINFO", call.player, accounts::NameOf(call.store, call.player)});
  }
  return ClanReply(call, editor.clan);
}

Json Expand(Call& call) {
  const Member member = Caller(call, "TeamId");
  RequireRight(call, member, "EXTENSION");
  const Rules::CapacityStep* step = call.rules.StepAbove(FindClan(call.store, member.clan)["capacity"]);
  Require(step != nullptr, refusal::kLargestCapacity);
  // Of two members who buy the same step, only one is charged.
  Require(step->id == call.Integer("CapacityId"), refusal::kOutOfDate);
  call.store.Run("UPDATE clans SET capacity = ?, expansions = expansions + 1 WHERE id = ?",
                 {step->members, member.clan});
  AnnounceChange(call.world, member.clan);
  return {};
}

Json Dissolve(Call& call) {
  const Member member = Caller(call, "ClanId");
  Require(member.role == Role::Owner, refusal::kNoRight);
  // The count includes the owner, so 1 means that nobody else is left.
  Require(CountMembers(call.store, member.clan) == 1, refusal::kOwnerMustStay);
  call.store.Run("DELETE FROM clans WHERE id = ?", {member.clan});
  return {};
}

}  // namespace server::clans
