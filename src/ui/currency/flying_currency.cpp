/*
 * Flies one coin along a random curve to its target, spinning it on the way. The node must be in
 * place before Init, which reads the start from it. On arrival the coin reports its load and then
 * destroys itself.
 */
#include "ui/currency/flying_currency.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween.h"
#include "framework/bezier.h"
#include "platform/random.h"

using engine::Vec2;

namespace {

constexpr float kScatterRadius = 600;
constexpr int kPathPoints = 5;
constexpr float kShortestFlight = 1;
constexpr float kLongestFlight = 2.5f;
constexpr float kMostTurns = 8;

Vec2 RandomPointInUnitCircle() {
  const float angle = platform::random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads the points evenly over the disc; without it they would crowd around
  // the centre.
  return std::sqrt(platform::random::Range(0.0f, 1.0f)) * Vec2(std::cos(angle), std::sin(angle));
}

/// A curve that swings out in a random direction before it homes in.
std::vector<Vec2> ScatteredPath(Vec2 from, Vec2 to) {
  const Vec2 control = from + RandomPointInUnitCircle() * kScatterRadius;
  const auto points = Bezier::MakeBezierPoints({from, 0}, {to, 0}, {control, 0}, {to, 0}, kPathPoints);
  return std::vector<Vec2>(points.begin(), points.end());
}

}  // namespace

void FlyingCurrency::Init(Currency kind, double carried, Vec2 targetPos, float duration) {
  currency = kind;
  amount = carried;
  destination = targetPos;
  start = node().WorldPosition();
  // Separate random times, from 1 to 2.5 seconds, keep coins launched together from landing
  // together.
  if (duration < 0) duration = platform::random::Range(kShortestFlight, kLongestFlight);

  engine::tween::Rotate(node(), platform::random::Range(-1.0f, 1.0f) * 360 * kMostTurns, duration);
  engine::tween::Path(node(), ScatteredPath(start, destination), duration)
      .SetEase(engine::Ease::InSine)
      .OnComplete([coin = engine::Ref(this)] {
        // Listeners are told first, while the coin still exists.
        ActionFlyingComplete(coin->currency, coin->amount);
        coin->node().Destroy();
      });
}
