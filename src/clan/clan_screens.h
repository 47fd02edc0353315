#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefab.h"

class ClanInfo;
class PlayerClanInfo;

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// What the clan screens do alike.
namespace clan_screens {

/// Leaves the picture as it is when the table has no such badge.
void ShowBadge(engine::Image& image, int64_t badgeId);
/// Hides the mark of a plain member.
void ShowRole(engine::Image& mark, const PlayerClanInfo& membership, const engine::Sprite& owner,
              const engine::Sprite& elder);

std::string LevelText(const ClanInfo& clan);
/// "12/15".
std::string MemberCountText(const ClanInfo& clan);
/// The filtered notice, or a placeholder for a blank one.
std::string NoticeText(const ClanInfo& clan);

/// The length in 16-bit units, as the backend counts it.
int LengthOf(std::string_view text);
/// Whether the text's length is within the bounds. If not, an alert names the field by the text of `labelKey`.
bool CheckLength(std::string_view text, int min, int max, const char* labelKey, engine::Node* parent);
bool CheckPassword(std::string_view password, engine::Node* parent);
/// Whether the player has that many Gems. If not, they are offered some.
bool CheckGems(double price, const engine::Prefab& templateHCNotEnough, engine::Node* parent);

void Confirm(std::string_view question, engine::Node* parent, std::function<void()> onConfirm);
/// Asks, leaves the clan and tells the screens.
void ConfirmAndLeave(engine::Node* parent);

/// Plays the sound effect of that name.
void PlaySound(std::string_view name);

}  // namespace clan_screens
