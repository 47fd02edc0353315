/*
 * Runs value changes as jobs that are advanced from the shared job list. Each factory wraps a
 * setter in a function of the eased share and passes it to Value, which adds a TweenJob and
 * returns a weak handle. The setters of Tween reach back through that handle to adjust the job.
 * Start values are read at the first apply, which comes after the delay.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/node.h"
#include "engine/time.h"

namespace engine {
namespace {

struct TweenJob final : Job {
  TweenJob(Object& owner, double seconds, std::function<void(float)> apply)
      : Job(Kind::Tween, owner), seconds(std::max(seconds, 1e-6)), apply(std::move(apply)) {}

  void Advance() override {
    elapsed += realTime ? time::UnscaledDelta() : time::Delta();
    if (elapsed < delay) return;
    // With a delay of 1, 0.5 s a run and 1.8 s elapsed, runs is 1.6: run 1 at t = 0.6. With yoyo,
    // odd runs go backwards, so 0.4 is eased.
    const double runs = (elapsed - delay) / seconds;
    // The small margin keeps rounding in the summed deltas from putting the end off by a frame. A
    // negative loops never finishes.
    const bool finished = loops >= 0 && runs + 1e-9 >= loops;
    // The last frame is set to exactly t = 1 of the last run. Two runs with yoyo therefore end at
    // share 0, where they began.
    const double run = finished ? loops - 1 : std::floor(runs);
    const float t = finished ? 1 : float(runs - run);
    const bool backwards = yoyo && std::fmod(run, 2) == 1;
    // Set before the callbacks, so that the task already reports itself as ended inside them.
    ended = finished;
    apply(Eased(ease, backwards ? 1 - t : t));
    // The owner is checked again because apply may have destroyed it.
    if (finished && owner && onComplete) onComplete();
  }

  double seconds;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;
};

template <class Change>
void Configure(const std::weak_ptr<Job>& handle, Change change) {
  // Does nothing once the job has been freed. The cast relies on the handle having come from a
  // TweenJob.
  if (const auto job = handle.lock()) change(static_cast<TweenJob&>(*job));
}

template <class Value>
Tween Towards(Node& node, Value (Node::*get)() const, Node& (Node::*set)(Value), Value to, double seconds) {
  return tween::Value(node, seconds, [=, &node, from = std::optional<Value>()](float t) mutable {
    // The lambda is mutable and keeps the start value between frames. Holding the node by
    // reference works because the node owns the job, which stops running with it.
    if (!from) from = (node.*get)();
    (node.*set)(Lerp(*from, to, t));
  });
}

/// A curve as short straight pieces, so that it can be walked by distance.
class Polyline {
 public:
  explicit Polyline(const std::vector<Vec2>& knots) : points_{knots.front()}, distances_{0} {
    constexpr int kPiecesPerSection = 10;
    // The first and last knots are repeated beyond the ends, so the end sections also have four
    // knots.
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, int(knots.size()) - 1)]; };
    for (int i = 0; i + 1 < int(knots.size()); ++i) {
      const Vec2 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
      for (int piece = 1; piece <= kPiecesPerSection; ++piece) {
        const float t = float(piece) / kPiecesPerSection;
        // Gives b at t = 0 and c at t = 1, so the curve passes through the knots and its sections
        // join.
        Append(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
      }
    }
  }

  // For distances 0, 10, 30 and share 0.5, the distance is 15: next is 2, and the point lies (15 -
  // 10) / 20 = 0.25 of the way along the second piece. A share of 1 or more gives the last point.
  // Since upper_bound skips equal distances, the divisor is not zero when knots coincide.
  Vec2 At(float share) const {
    const float distance = std::max(share, 0.0f) * distances_.back();
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    const float into = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(points_[next - 1], points_[next], into);
  }

 private:
  void Append(Vec2 point) {
    distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
  }

  std::vector<Vec2> points_;
  std::vector<float> distances_;
};

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  Configure(job_, [&](TweenJob& job) { job.ease = ease; });
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  Configure(job_, [&](TweenJob& job) { job.delay = seconds; });
  return *this;
}

Tween& Tween::SetLoops(int count, bool yoyo) {
  Configure(job_, [&](TweenJob& job) {
    job.loops = count;
    job.yoyo = yoyo;
  });
  return *this;
}

Tween& Tween::UseRealTime() {
  Configure(job_, [](TweenJob& job) { job.realTime = true; });
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  Configure(job_, [&](TweenJob& job) { job.onComplete = std::move(call); });
  return *this;
}

namespace tween {

Tween Value(Object& owner, double seconds, std::function<void(float)> apply) {
  const auto job = std::make_shared<TweenJob>(owner, seconds, std::move(apply));
  jobs::Add(job);
  return Tween(job);
}

Tween Move(Node& node, Vec2 position, double seconds) {
  return Towards<Vec2>(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween Offset(Node& node, Vec2 offset, double seconds) {
  return Towards<Vec2>(node, &Node::Offset, &Node::SetOffset, offset, seconds);
}

Tween Scale(Node& node, float scale, double seconds) {
  return Towards<Vec2>(node, &Node::Scale, &Node::SetScale, {scale, scale}, seconds);
}

Tween Rotate(Node& node, float degrees, double seconds) {
  return Towards<float>(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Node& node, float opacity, double seconds) {
  return Towards<float>(node, &Node::Opacity, &Node::SetOpacity, opacity, seconds);
}

Tween Tint(Graphic& graphic, Color color, double seconds) {
  return Value(graphic, seconds, [&graphic, color, from = std::optional<Color>()](float t) mutable {
    if (!from) from = graphic.color;
    graphic.color = Lerp(*from, color, t);
  });
}

Tween Path(Node& node, std::vector<Vec2> points, double seconds) {
  return Value(node, seconds, [&node, points, curve = std::optional<Polyline>()](float t) mutable {
    if (!curve) {
      // The node's own place becomes the first knot, so a single given point makes a straight path
      // and an empty list still leaves one knot to build from.
      points.insert(points.begin(), node.WorldPosition());
      curve.emplace(points);
    }
    node.SetWorldPosition(curve->At(t));
  });
}

void Kill(const Object& owner) { jobs::Cancel(owner, Job::Kind::Tween); }

}  // namespace tween
}  // namespace engine
