#pragma once

#include "engine/ref.h"
#include "services/log_source.h"

namespace engine {
class Button;
}

/// Pays Gems that can be had only once, and saves the game. They fly from the button, if it is still there.
void GrantSocialReward(int gems, LogSource source, int sourceId, engine::Ref<engine::Button> from);
