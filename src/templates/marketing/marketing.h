#pragma once

#include <string>

#include "services/share/screenshot.h"
#include "templates/kit/box.h"

/// Sharing, rating and promoted apps, as the other features' templates place them.
namespace templates::marketing {

/// The picture that stands for the game in what is shared.
inline constexpr char kSharePicture[] = "icons/app";

void AddServices(engine::Node& root);
void AddRatePrompts(engine::Node& playScene);

/// Makes `button` take a picture of the screen without `controls`, and with the game's logo at the foot of `screen`.
void MakeScreenshotButton(const kit::Widget<engine::Button>& button, ButtonScreenshot::ScreenshotType type,
                          const kit::Box& screen, const kit::Box& controls);

/// Rating, sharing and more games.
void AddSettingsEntries(const kit::Box& menu);

/// The pop-out button and the featured app's icon, which it returns. Neither shows unless some app is promoted.
kit::Box AddPromotedApps(const kit::Box& column);

}  // namespace templates::marketing
