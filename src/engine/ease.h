#pragma once

namespace engine {

/// How a change is spread over its time. `Step` keeps the old value until the end.
enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
};

/// The share of the change that is done at share `t` of the time.
float Eased(Ease ease, float t);

}  // namespace engine
