#pragma once

#include <array>

#include "engine/drawing/particle_system.h"
#include "templates/kit/box.h"

struct StarMarks;

/// How the three ranks of aliens are told apart, wherever one is shown.
namespace templates {

struct Rank {
  int stars;
  kit::Color ink;
  const char* nameKey;
  /// What a find of this rank is greeted with.
  const char* cheerKey;
  const char* sound;
};

inline constexpr std::array<Rank, 3> kRanks = {{
    {1, kit::color::kSpeed, "TEXT_ALIEN_RANK_1", "TEXT_ALIEN_FOUND_1", "alien"},
    {2, kit::color::kGems, "TEXT_ALIEN_RANK_2", "TEXT_ALIEN_FOUND_2", "alien"},
    {3, kit::color::kReward, "TEXT_ALIEN_RANK_3", "TEXT_ALIEN_FOUND_3", "fanfare"},
}};

/// A centred row of up to three stars.
kit::Box AddStars(const kit::Builder& parent, StarMarks& marks, float size);

/// Gives `marks` a hidden group for each rank, and lets `decorate` fill it.
void AddRankDecor(const kit::Builder& parent, StarMarks& marks,
                  const std::function<void(const kit::Box& decor, const Rank& rank)>& decorate);

/// A glow of that size, with turning rays for the higher ranks.
void AddAura(const kit::Builder& parent, const Rank& rank, float size);

/// Stars that fly out to about `reach` whenever they are shown.
void AddStarBurst(const kit::Builder& parent, kit::Color ink, int count, float reach);

/// Sparkles that keep coming and going within `radius`.
void AddTwinkles(const kit::Builder& parent, kit::Color ink, float radius);

}  // namespace templates
