#pragma once

#include "templates/kit/box.h"

class UIActivity;

namespace templates {

/// Adds the daily reward, task, mail and clock-notice buttons, and the panel that shows and hides them.
UIActivity& AddActivityButtons(const kit::Box& column);

void AddAchievementButton(const kit::Box& column);

}  // namespace templates
