/*
 * Builds the two dialogs that present a single alien: a plain information card and a full-screen
 * celebration of a find. Both take their stars, texts and rank decorations from shared helpers. A
 * dialog is built before its alien is known, so the decorations for all three ranks are made in
 * advance as hidden groups, and the dialog's code has only to show the right one. What differs is
 * the callback that fills those groups.
 */
#include "ui/aliens/alien_cards.h"

#include "templates/aliens/alien_templates.h"
#include "templates/aliens/rarity.h"
#include "templates/kit/kit.h"
#include "templates/kit/sounds.h"

namespace templates {
namespace {

using namespace kit;
using engine::Clip;
using engine::Ease;

/// The name, the description and the effects.
void AddTexts(const Box& column, CardDialog& card, Surface effectsOn) {
  const Box title = column.Row("Name", 14).Justify(Align::Center).Height(56);
  card.textName = title.Label("textName", type::kTitle).Ink(color::kText);
  card.textCount = title.Label("textCount", type::kFigure).Ink(color::kReward);
  card.textDesc = column.Paragraph("textDesc");

  const Box effects = column.Column("Effects", 8).On(effectsOn).Pad(Insets::Axes(26, 18));
  effects.Caption("TEXT_ALIEN_EFFECTS", type::kSmall).Left();
  card.textFuncDesc = effects.Paragraph("textFuncDesc", type::kBody).Ink(color::kGood).Left();
}

void AddConfetti(const Box& decor) {
  // The source is as wide as the design and lies 560 above the centre, so the pieces cover the
  // full width. 40 come at once and then 45 a second for 3 seconds, about 175 in all, and it does
  // not loop.
  decor.Group("Confetti")
      .Pin(anchor::kCenter, {0, 560})
      ->Add<engine::ParticleSystem>(engine::ParticleSettings{
          .sprite = engine::Sprite::Load("effects/confetti"),
          .duration = 3,
          .looping = false,
          .rate = 45,
          .bursts = {{0, 40}},
          .box = {engine::kDesignSize.x, 100},
          .direction = {250, 290},
          .lifetime = {2, 3},
          .speed = {200, 700},
          .gravity = {0, -60},
          .size = {12, 20},
          .rotation = {0, 360},
          .spin = {-300, 300},
          .colors = {color::kReward, color::kBadge, color::kGems, color::kSpeed, color::kGood},
          .alphaOverLife = {1, 1, 1, 0},
      });
}

/// The rarer the find, the more there is of everything.
void Celebrate(const Box& decor, const Rank& rank) {
  // The sizes follow the stars. One star gives an aura of 660 and 24 burst stars with a reach of
  // 330; three stars give 860, 72 and 510. Twinkles start at two stars, and confetti is for three
  // alone.
  AddAura(decor, rank, 560.0f + 100 * rank.stars);
  AddStarBurst(decor, rank.ink, 24 * rank.stars, 240.0f + 90 * rank.stars);
  if (rank.stars > 1) AddTwinkles(decor, rank.ink, 300);
  if (rank.stars > 2) AddConfetti(decor);
  // Tied to this rank's own group, which starts hidden, so that building all three groups does not
  // set off three sounds.
  SoundWhenShown(*decor, rank.sound);

  const auto wave = decor.Picture("Wave", "effects/ring", 300).Ink(rank.ink);
  const auto cheer = decor.Caption(rank.cheerKey, type::kHeadline).Ink(rank.ink).Shadowed().Size(680, 80);
  cheer.Pin(anchor::kCenter, {0, 310});
  Clip entrance(0.7f);
  // The ring grows to 1.5 plus the stars, so for three stars the 300 wide picture ends at 1350,
  // and it has faded out completely by then. The cheer pops up meanwhile and is at full size by
  // 0.45.
  entrance.Scale(wave.node(), {{0, 0.3f}, {0.7f, 1.5f + rank.stars, Ease::OutCubic}})
      .Opacity(wave.node(), {{0.1f, 1}, {0.7f, 0}})
      .Scale(cheer.node(), {{0.1f, 0}, {0.45f, 1, Ease::OutBack}});
  decor.Add<engine::Animator>().AddState("Enter", std::move(entrance)).AsDefault();
}

}  // namespace

void BuildAlienInfo(Node& root) {
  auto [dialog, body] = Dialog<DlgAlienInfo>(root, "");
  const Box hero = body.Gap(14).Group("Hero").Height(330);
  AddRankDecor(hero, dialog, [](const Box& decor, const Rank& rank) {
    AddAura(decor, rank, 400);
    decor.Caption(rank.nameKey, type::kSmallBold).Ink(rank.ink).Left().Size(160, 36).Pin(anchor::kTopLeft);
  });
  dialog.imgIcon = hero.Picture("imgIcon", "", 280);
  Bob(dialog.imgIcon->node(), {0, 6});
  AddStars(body, dialog, 48);
  AddTexts(body, dialog, surface::kWell);
  // Hidden, but still built and handed over, so that the dialog's debug fields have labels to
  // point to.
  dialog.textDebugNameKey = body.Label("textDebugNameKey", type::kSmall).Hidden();
  dialog.textDebugDescKey = body.Label("textDebugDescKey", type::kSmall).Hidden();
}

void BuildLootInfo(Node& root) {
  auto [dialog, screen] = Overlay<DlgLootInfo>(root, color::kSky);
  Starfield(screen)->SetOpacity(0.45f);
  const Box hero = screen.Group("Hero").Pin(anchor::kCenter, {0, 190});
  AddRankDecor(hero, dialog, Celebrate);
  dialog.imgIcon = hero.Picture("imgIcon", "icons/coin", 380);
  Bob(dialog.imgIcon->node(), {0, 8});

  const Box column = screen.Column("Texts", 14).Size(600, 460).Pin(anchor::kCenter, {0, -255});
  const Box stars = AddStars(column, dialog, 68);
  AddTexts(column, dialog, surface::kEdgedCard);
  // Below the dialog that gave the loot, so that a second tap cannot land on one of its buttons.
  screen.PrimaryButton("ButtonClose", "TEXT_OK").Width(360).Pin(anchor::kCenter, {0, -556});

  Clip entrance(1);
  // The icon starts at a tenth of its size and tinted like the sky, then reaches its own colours
  // at 0.4, just before it is fully grown at 0.45. White is the tint that leaves a picture as it
  // is.
  entrance.Scale(dialog.imgIcon->node(), {{0, 0.1f}, {0.45f, 1, Ease::OutBack}})
      .Tint(*dialog.imgIcon, {{0.1f, color::kSky}, {0.4f, color::kWhite}});
  // Each star starts 0.14 after the one before and takes 0.25 to pop up. The three start at 0.2,
  // 0.34 and 0.48, so the last is done at 0.73, inside the clip's length of 1. Longer steps must
  // still fit in there.
  for (float start = 0.2f; Node * star : stars->Children()) {
    entrance.Scale(*star, {{start, 0}, {start + 0.25f, 1, Ease::OutBack}});
    start += 0.14f;
  }
  root.Add<engine::Animator>().AddState("Enter", std::move(entrance)).AsDefault();
}

}  // namespace templates
