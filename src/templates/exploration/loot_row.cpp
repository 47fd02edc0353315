/*
 * Builds a row of eight card slots, each with a GOLootInfo, a button and a card with two sides. An
 * animator on each slot turns its card over, while one on the row deals the cards out and puts
 * them away. The row's clips move the slots and the slots' clips move the card inside, so a card
 * can turn while it is being dealt. The deal clips look the slots up in lootInfos, which must be
 * full before they are built.
 */
#include <algorithm>

#include "scene/exploration/go_planet_loot.h"
#include "templates/aliens/rarity.h"
#include "templates/exploration/exploration_parts.h"
#include "templates/kit/kit.h"
#include "templates/kit/sounds.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

// Sets the number of slots as well as the highest Loot state.
constexpr int kMostCards = 8;
constexpr Vec2 kCardSize{156, 185};
constexpr float kCardPitch = 172;
constexpr float kRowWidth = 716;
// Twice this must stay below the shortest turn: 0.22 s against the 0.25 s of Normal.
constexpr float kHalfTurn = 0.11f;
constexpr float kDealSeconds = 0.3f;
constexpr float kDealInterval = 0.06f;

// The burst grows steeply with the rank: one star gives 10 and 170, three stars give 90 and 330.
void DecorateCard(const Box& decor, const Rank& rank) {
  if (rank.stars > 1) AddAura(decor, rank, 340);
  // Reaches 4 beyond the card on each side, so it shows as a coloured rim.
  decor.Panel("Edge", surface::kRounded.Tinted(rank.ink)).Stretch(Insets::All(-4))->spriteScale = 1.45f;
  AddStarBurst(decor, rank.ink, 10 * rank.stars * rank.stars, 90.0f + 80 * rank.stars);
  SoundWhenShown(*decor, rank.sound);
}

// The currency count and the alien count share one place on the card, so they must not be shown
// together.
Box AddFace(const Box& card, GOLootInfo& info) {
  const Box face = card.Group("Front").Stretch().Hidden();
  AddRankDecor(face, info, DecorateCard);
  AddStarBurst(face, color::kReward, 10, 150);
  face.Panel("Card", surface::kEdgedCard).Stretch();
  info.imgIcon = face.Picture("imgIcon", "icons/coin", 112).Pin(anchor::kTop, {0, -16});
  info.sprSC = engine::Sprite::Load("icons/coin");
  info.sprHC = engine::Sprite::Load("icons/gem");
  info.textCurrencyCount = face.Label("textCurrencyCount", type::kName).Ink(color::kReward).DockBottom(40, 10, 6);

  const Box alien = face.Group("goAlienInfo").Stretch();
  info.goAlienInfo = alien;
  AddStars(alien, info, 36).DockTop(36, -22);
  info.textAlienCount = alien.Label("textAlienCount", type::kName).Ink(color::kReward).DockBottom(40, 10, 6);
  return face;
}

/// The card narrows to its edge, and opens out again with the other side up.
Clip Turn(Node& card, Node& from, Node& to, float seconds, float swell) {
  // The sides are swapped at 0.11 s, when the card is at 2% of its width and the change cannot be
  // seen.
  Clip turn(seconds);
  turn.ScaleXY(card, {{0, {1, 1}},
                      {kHalfTurn, {0.02f, swell}, Ease::InQuad},
                      {2 * kHalfTurn, {swell, swell}, Ease::OutQuad},
                      {seconds, {1, 1}, Ease::InOutSine}})
      .Active(from, {{0, true}, {kHalfTurn, false}})
      .Active(to, {{0, false}, {kHalfTurn, true}});
  return turn;
}

GOLootInfo& AddCard(const Box& row) {
  const Box slot = row.Group("Slot").Size(kCardSize.x, kCardSize.y).Hidden();
  auto& info = slot.Add<GOLootInfo>();
  const auto button = slot.BareButton("OnBtnClick", kCardSize).OnClick(info, &GOLootInfo::OnBtnClick);
  const Box card = button.Group("Card").Stretch();
  const auto back = card.Picture("Back", "objects/card_back", 0).Stretch();
  Bob(back.node(), {0, 3}, 1.6f);
  const Box face = AddFace(card, info);

  auto& animator = slot.Add<engine::Animator>();
  animator.AddState("ShowInfo", Turn(*card, back.node(), *face, 0.4f, 1.2f).Event(0, SoundCue("reveal")).AtEnd([&info] {
    info.OnAnimationEventShownInfoFinish();
  }));
  // The same turn with the sides exchanged, quicker and without the swell.
  animator.AddState("Normal", Turn(*card, *face, back.node(), 0.25f, 1));
  return info;
}

/// The cards fly out of the planet one after another. A long row shrinks to fit.
Clip Deal(Node& row, const GOPlanetLoot& loot, int count) {
  // With five cards the last one starts at 0.24 s and lands at 0.54 s, within the clip's 0.6 s.
  Clip deal(kDealSeconds + count * kDealInterval);
  // Four cards need 688 and keep their size; five need 860 and shrink to 0.83. The inner max
  // avoids a division by zero for an empty row.
  const float scale = std::min(1.0f, kRowWidth / (kCardPitch * std::max(count, 1)));
  // Undoes the fade and the shift that None ends with.
  deal.Opacity(row, {{0, 1}}).Offset(row, {{0, {0, 0}}}).Scale(row, {{0, scale}});
  for (int i = 0; i < kMostCards; ++i) {
    Node& slot = loot.lootInfos[i]->node();
    // Slots past the count are switched off too, as a longer deal may have left them on.
    deal.Active(slot, {{0, i < count}});
    if (i >= count) continue;
    const float start = i * kDealInterval;
    // Centres the row on 0: four cards stand at -258, -86, 86 and 258.
    const Vec2 place((i - (count - 1) / 2.0f) * kCardPitch, 0);
    deal.Position(slot, {{start, {0, 420}}, {start + kDealSeconds, place, Ease::OutCubic}})
        .Scale(slot, {{start, 0}, {start + kDealSeconds, 1, Ease::OutBack}});
  }
  return deal;
}

}  // namespace

Widget<GOPlanetLoot> AddLootRow(const Box& parent) {
  const Box row = parent.Group("goPlanetLoot").Size(kRowWidth, kCardSize.y);
  auto& loot = row.Add<GOPlanetLoot>();
  for (int i = 0; i < kMostCards; ++i) loot.lootInfos.push_back(AddCard(row));

  auto& animator = row.Add<engine::Animator>();
  animator.AddState("None", Clip(kSlideSeconds)
                                .Opacity(*row, {{0, 1}, {kSlideSeconds, 0}})
                                .Offset(*row, {{0, {0, 0}}, {kSlideSeconds, {0, -120}, Ease::InCubic}}));
  // Starts at 0, so an empty haul has a state as well.
  for (int count = 0; count <= kMostCards; ++count) {
    animator.AddState("Loot" + std::to_string(count), Deal(*row, loot, count));
  }
  return Widget(loot);
}

}  // namespace templates
