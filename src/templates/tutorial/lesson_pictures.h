#pragma once

#include "engine/animator.h"
#include "scene/tutorial/tut_step.h"
#include "templates/kit/box.h"

namespace templates {

/// The size of the window in which a lesson is acted out.
inline constexpr kit::Vec2 kLessonStage{566, 300};

/// Draws a lesson on `stage`, and gives the looping clip that acts it out.
engine::Clip DrawLesson(TutStep step, const kit::Box& stage);

/// A hand that taps the middle of `parent` once every `seconds`.
void AddTappingHand(const kit::Box& parent, float seconds);

}  // namespace templates
