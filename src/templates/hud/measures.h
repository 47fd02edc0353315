#pragma once

/// The measures that the parts of the main screen share, in design pixels.
namespace templates::hud {

inline constexpr float kMargin = 22;
inline constexpr float kMenuBarHeight = 124;
/// The list sheet stands on the menu bar.
inline constexpr float kSheetHeight = 560;

/// The side columns start below the balances, and end above the skill bar or, when it is open, above the sheet.
inline constexpr float kSidesTop = 100;
inline constexpr float kSidesBottom = kMenuBarHeight + 164;
inline constexpr float kSidesBottomOverSheet = kMenuBarHeight + kSheetHeight + 16;

}  // namespace templates::hud
