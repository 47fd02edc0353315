#pragma once

#include "templates/kit/box.h"

namespace templates {

/// The round button that leads to the clans.
void AddClanButton(const kit::Box& buttons);

/// The clan screens, hidden, over all that is on `canvas` so far and under the dialogs that open on it later.
void AddClanCanvas(const kit::Box& canvas, engine::Node& mainScreen);

}  // namespace templates
