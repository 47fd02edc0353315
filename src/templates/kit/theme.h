/*
 * Holds the shared look as compile-time constants, built up in layers: colours come first, text
 * styles and surfaces take their inks and tints from them, and button looks join a surface to an
 * ink. The order of the namespaces follows from that, since each layer uses the ones above it.
 * Builders pass these values on instead of raw numbers, so a change here reaches each template
 * that uses the name.
 */
#pragma once

#include "engine/geometry.h"

/// The game's colours, type and measures.
namespace kit {

using engine::Color;
using engine::Insets;
using engine::Vec2;

namespace color {
inline constexpr Color kWhite = Color::Hex(0xffffff);
// White without alpha rather than black, so a blend between this and kWhite changes the opacity
// and not the hue.
inline constexpr Color kClear = Color::Hex(0xffffff, 0);
inline constexpr Color kSky = Color::Hex(0x060918);
// At 0.78 alpha, 22 percent of what lies behind still shows through.
inline constexpr Color kDim = Color::Hex(0x03050f, 0.78f);
inline constexpr Color kBar = Color::Hex(0x0a1029);
inline constexpr Color kPanel = Color::Hex(0x1a2750);
inline constexpr Color kCard = Color::Hex(0x243464);
inline constexpr Color kWell = Color::Hex(0x0c1433);
inline constexpr Color kEdge = Color::Hex(0x3b5190);

inline constexpr Color kText = Color::Hex(0xeef4ff);
inline constexpr Color kMuted = Color::Hex(0x92a6b9);
inline constexpr Color kOnGold = Color::Hex(0x3a2306);
inline constexpr Color kReward = Color::Hex(0xfbb747);
inline constexpr Color kSpeed = Color::Hex(0x5fd8ff);
// An alias, so science follows any change to the speed colour. Give it a value of its own to part
// the two.
inline constexpr Color kScience = kSpeed;
inline constexpr Color kGems = Color::Hex(0xc58bff);
inline constexpr Color kGood = Color::Hex(0x6fe3a5);
inline constexpr Color kBadge = Color::Hex(0xff4d6d);
}  // namespace color

struct TextStyle {
  float size;
  bool bold;
  Color ink;
};

namespace type {
inline constexpr TextStyle kHeadline{58, true, color::kText};
inline constexpr TextStyle kTitle{42, true, color::kReward};
inline constexpr TextStyle kFigure{34, true, color::kText};
inline constexpr TextStyle kButton{32, true, color::kText};
// Shares its size of 28 with kBody and differs in weight alone, so swapping the two changes the
// emphasis but not the font size.
inline constexpr TextStyle kName{28, true, color::kText};
inline constexpr TextStyle kBody{28, false, color::kText};
inline constexpr TextStyle kNote{26, false, color::kMuted};
inline constexpr TextStyle kSmallBold{24, true, color::kText};
inline constexpr TextStyle kSmall{22, false, color::kMuted};

/// The scale above and the few sizes that single screens set for themselves: what is worth loading ahead.
inline constexpr TextStyle kToLoadAhead[] = {kHeadline,
                                             kTitle,
                                             kFigure,
                                             kButton,
                                             kName,
                                             kBody,
                                             kNote,
                                             kSmallBold,
                                             kSmall,
                                             {30, true, color::kText},
                                             {30, false, color::kText},
                                             {22, true, color::kText},
                                             {16, true, color::kText}};
}  // namespace type

inline constexpr float kGap = 20;
inline constexpr float kSmallGap = 12;
// The smallest measure for a touch target whose picture is lower than a finger: the VIP mark on
// the main screen is 34 high, but its button is 80 high.
inline constexpr float kFingerSize = 80;
// Also the height that the star rating dialog reserves for buttons that are hidden at first, so
// the two stay equal.
inline constexpr float kButtonHeight = 96;

// The length of opening. Closing has its own shorter time in the motion code, so changing this
// leaves it as it is.
inline constexpr float kPopSeconds = 0.2f;
inline constexpr float kSlideSeconds = 0.25f;

/// A picture that is stretched in nine slices.
struct Surface {
  const char* sprite;
  // The width of the slices that keep their shape at the edges. For the round-ended surfaces it is
  // half the stated height, 28 for 56, 20 for 40 and 7 for 14, so the end slices meet and nothing
  // between them stretches upwards.
  float border;
  Color tint = color::kWhite;

  // Gives a copy with the tint replaced, not multiplied, so the shared constant stays as it is and
  // an earlier tint is lost.
  constexpr Surface Tinted(Color ink) const { return {sprite, border, ink}; }
};

namespace surface {
inline constexpr Surface kPanel{"kit/panel", 36};
/// A panel that rises from the bottom of the screen.
inline constexpr Surface kSheet{"kit/sheet", 36};
// Carries its own tint, black at 0.6 alpha; calling Tinted on it would drop that alpha unless the
// new colour brings one.
inline constexpr Surface kShadow{"kit/shadow", 80, Color::Hex(0x000000, 0.6f)};
inline constexpr Surface kCard{"kit/card", 22};
inline constexpr Surface kEdgedCard{"kit/card_edged", 22};
/// The card that is chosen, due or the player's own.
inline constexpr Surface kLitCard{"kit/card_lit", 22};
inline constexpr Surface kWell{"kit/well", 18};
inline constexpr Surface kField{"kit/field", 18};
/// The chosen one of a row of choices.
inline constexpr Surface kChosen{"kit/chosen", 18};
/// 56 high.
inline constexpr Surface kPill{"kit/pill", 28};

// These are white, to be tinted.
inline constexpr Surface kRounded{"kit/rounded", 18};
inline constexpr Surface kOutline{"kit/outline", 22};
/// 40 high.
inline constexpr Surface kCapsule{"kit/capsule", 20};
/// 14 high.
inline constexpr Surface kBar{"kit/bar", 7};
}  // namespace surface

// Keeps a face together with the ink that is legible on it. The gold face takes a dark ink where
// the others take light ones, so choose a whole look rather than mixing the parts.
struct ButtonLook {
  Surface face;
  Color ink;
};

namespace look {
inline constexpr ButtonLook kPrimary{{"kit/button_gold", 24}, color::kOnGold};
inline constexpr ButtonLook kSecondary{{"kit/button_blue", 24}, color::kText};
inline constexpr ButtonLook kQuiet{{"kit/button_quiet", 24}, color::kText};
inline constexpr ButtonLook kDanger{{"kit/button_red", 24}, color::kText};
inline constexpr ButtonLook kDisabled{{"kit/button_slate", 24}, color::kMuted};
}  // namespace look

}  // namespace kit
