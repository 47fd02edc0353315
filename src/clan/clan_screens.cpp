/*
 * Helpers shared by the clan dialogs and list cells: some turn a clan into display text or
 * pictures, others check input or funds, ask the player a question or play a sound. They keep no
 * state of their own and work on their arguments and the global game objects. The checks put up
 * their own alert or dialog before they return false, so a caller can simply stop.
 */
#include "clan/clan_screens.h"

#include <algorithm>
#include <utility>

#include "clan/clan_system.h"
#include "data/config.h"
#include "data/global.h"
#include "engine/drawing/image.h"
#include "framework/audio_manager.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/player.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "ui/shop/dlg_not_enough_dm.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace clan_screens {

void ShowBadge(engine::Image& image, int64_t badgeId) {
  const SDGuildBadge* badge = Game::guildBadgeDataManager.GetObjectByID(static_cast<int>(badgeId));
  if (badge) image.sprite = engine::Sprite::Load(badge->SprIcon());
}

void ShowRole(engine::Image& mark, const PlayerClanInfo& membership, const engine::Sprite& owner,
              const engine::Sprite& elder) {
  mark.node().SetActive(membership.Role() != EClanRole::Member);
  // A plain member gets the elder sprite here too, but on a node that the line above has just
  // hidden.
  mark.sprite = membership.Role() == EClanRole::Owner ? owner : elder;
}

std::string LevelText(const ClanInfo& clan) { return platform::Format("Lv.{0}", clan.level); }

std::string MemberCountText(const ClanInfo& clan) {
  return platform::Format("{0}/{1}", clan.curMembers, clan.maxMembers);
}

std::string NoticeText(const ClanInfo& clan) {
  // Trimming only decides whether the notice is blank; the text that is filtered and returned
  // keeps its outer spaces.
  return platform::Trim(clan.desc).empty() ? L10N::T("TEXT_GUILD_NOTICE_PLACEHOLDER") : FilterWords(clan.desc);
}

int LengthOf(std::string_view text) {
  const std::u32string characters = platform::DecodeUtf8(text);
  // A character above U+FFFF takes two 16-bit units, so it is counted a second time: "a" followed
  // by U+1F600 gives 2 + 1 = 3.
  return static_cast<int>(characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; }));
}

bool CheckLength(std::string_view text, int min, int max, const char* labelKey, engine::Node* parent) {
  const int length = LengthOf(text);
  if (length >= min && length <= max) return true;
  UI::ShowAlert(platform::Format(L10N::T("TEXT_GUILD_WRONG_LENGTH"), L10N::T(labelKey), min, max), parent);
  return false;
}

bool CheckPassword(std::string_view password, engine::Node* parent) {
  return CheckLength(password, Global::GUILD_PASSWORD_LENGTH_MIN, Global::GUILD_PASSWORD_LENGTH_MAX,
                     "TEXT_GUILD_BIND_PASSWORD", parent);
}

bool CheckGems(double price, const engine::Prefab& templateHCNotEnough, engine::Node* parent) {
  if (Game::player->Afford(Currency::HC, price)) return true;
  DlgNotEnoughDM::ShowForPrice(price, templateHCNotEnough, parent);
  return false;
}

void Confirm(std::string_view question, engine::Node* parent, std::function<void()> onConfirm) {
  UI::ShowConfirm(question, parent)->actionConfirm = std::move(onConfirm);
}

void ConfirmAndLeave(engine::Node* parent) {
  // The answer comes later, so the parent is held by a Ref and not by a bare pointer. LeaveClan
  // forgets the clan before it calls back, so listeners to the event already see a player without
  // one.
  Confirm(L10N::T("TEXT_GUILD_QUIT_CONFIRM"), parent, [parent = engine::Ref(parent)] {
    Game::clanSys->LeaveClan(
        BusyRequest(parent.Get(), [] { NotificationCenter::PostEvent(Config::Notify_ClanLeaveSuccess); }));
  });
}

void PlaySound(std::string_view name) { Game::audioManager->PlayEfx(engine::AudioClip::Load(name)); }

}  // namespace clan_screens
