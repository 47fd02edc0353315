#pragma once

#include "templates/kit/box.h"

namespace templates {

void AddLeaderboardButton(const kit::Box& column);

/// The main screen's invite button. Gives its node.
engine::Node& AddInviteButton(const kit::Box& column);
void AddInviteEntry(const kit::Box& settingsMenu);

}  // namespace templates
