#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "framework/efx.h"

namespace kit {

/// A child that plays a sound on a source of its own, so that other effects do not cut it short.
Tarnwell::EfxController& AddSound(engine::Node& parent, std::string name, std::string_view sound);

/// Plays a sound whenever the node is shown.
void SoundWhenShown(engine::Node& node, std::string_view sound);

}  // namespace kit
