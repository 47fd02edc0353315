/*
 * Builds the marks by which an alien's rank is recognised: stars, one group of decorations per
 * rank, glows and particle effects. AddStars and AddRankDecor also record their nodes in
 * `StarMarks`, for the owner to switch on and off later. The remaining functions just add to the
 * parent that they are given, and keep nothing.
 */
#include "templates/aliens/rarity.h"

#include "templates/kit/kit.h"
#include "ui/aliens/star_marks.h"

namespace templates {

using namespace kit;

Box AddStars(const Builder& parent, StarMarks& marks, float size) {
  const Box row = parent.Row("Stars", 0).Justify(Align::Center).Height(size);
  marks.goStar1 = row.Picture("goStar1", "aliens/star", size);
  marks.goStar2 = row.Picture("goStar2", "aliens/star", size);
  marks.goStar3 = row.Picture("goStar3", "aliens/star", size);
  return row;
}

void AddRankDecor(const Builder& parent, StarMarks& marks,
                  const std::function<void(const Box& decor, const Rank& rank)>& decorate) {
  for (const Rank& rank : kRanks) {
    const Box decor = parent.Group("Rank" + std::to_string(rank.stars)).Stretch().Hidden();
    // One star goes to slot 0 and three stars to slot 2, so the owner can find a group from the
    // number of stars.
    marks.rankDecor.at(rank.stars - 1) = decor;
    decorate(decor, rank);
  }
}

void AddAura(const Builder& parent, const Rank& rank, float size) {
  parent.Picture("Glow", "effects/glow", size).Ink(rank.ink.WithAlpha(0.6f));
  // One star gets no rays, two get one layer and three get two. The layers measure 1.05 and 1.25
  // times the size, with alphas of 0.55 and 0.275, and turn in opposite directions at different
  // speeds.
  for (int layer = 1; layer < rank.stars; ++layer) {
    const auto rays = parent.Picture("Rays", "effects/rays", size * (0.85f + 0.2f * layer));
    rays.Ink(rank.ink.WithAlpha(0.55f / layer))->blend = engine::Blend::Additive;
    Spin(rays.node(), layer == 1 ? -16 : 24);
  }
}

void AddStarBurst(const Builder& parent, Color ink, int count, float reach) {
  // Under a steady drag a star covers about its speed divided by the drag, so the speeds are
  // multiplied by it. For a reach of 330 they run from 660 to 1320, and the stars stop some 165 to
  // 330 away.
  constexpr float kDrag = 4;
  parent.Group("Burst")->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .sprite = engine::Sprite::Load("effects/star"),
      .looping = false,
      .bursts = {{0, count}},
      .lifetime = {0.5f, 1},
      .speed = {reach * kDrag / 2, reach * kDrag},
      .drag = kDrag,
      .size = {20, 48},
      .spin = {-180, 180},
      .colors = {ink, color::kWhite},
      .sizeOverLife = {1, 1, 0},
  });
}

void AddTwinkles(const Builder& parent, Color ink, float radius) {
  // The rate grows with the radius so that a larger ring does not look emptier. A radius of 300
  // gives 12 stars a second, placed between 150 and 300 from the centre.
  parent.Group("Twinkles")
      ->Add<engine::ParticleSystem>(engine::ParticleSettings{
          .sprite = engine::Sprite::Load("effects/star"),
          .rate = radius / 25,
          .radius = {radius / 2, radius},
          .lifetime = {0.8f, 1.4f},
          .speed = 14,
          .size = {18, 40},
          .colors = {ink, color::kWhite},
          .sizeOverLife = {0, 1, 0},
      });
}

}  // namespace templates
