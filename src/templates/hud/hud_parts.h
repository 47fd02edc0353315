#pragma once

#include "templates/kit/box.h"

class SystemNavigation;
class UIShipProgress;

/// The pieces that the main screen is put together from.
namespace templates::hud {

/// The three balances, along the top edge.
void AddBalances(const kit::Builder& top);

/// The layer over the dialogs: flying currency, the sliding Gem counter and the toasts.
void AddRewardLayer(engine::Node& scene);

/// Gives the bar, which the caller places.
kit::Box AddMenuBar(const kit::Builder& parent, SystemNavigation& navigation);
kit::Box AddSkillBar(const kit::Builder& parent);

/// The route takes the height that `column` has left.
UIShipProgress& AddRoute(const kit::Builder& column);

/// Puts the badge manager and the toast service on the root object.
void AddPromptServices(engine::Node& root);

}  // namespace templates::hud
