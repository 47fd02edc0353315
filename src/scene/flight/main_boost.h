#pragma once

#include <functional>
#include <utility>

#include "framework/notification_center.h"
#include "scene/skills/speed_skills.h"

/// A handler for the speed boosts' events that reacts to the skill bar's boost alone. The shop's runs for hours, and is
/// neither seen nor heard.
inline EventHandler ForMainBoost(std::function<void()> react) {
  return [react = std::move(react)](GOSkillSpeedBoost* skill) {
    if (skill->InGroup(SkillGroup::Main)) react();
  };
}
