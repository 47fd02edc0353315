#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

namespace bench {

/// Runs `body` under Google Benchmark several times and returns the median processor time of one iteration, in
/// microseconds. Throws when the body reports an error.
double MicrosPerIteration(const std::function<void(benchmark::State&)>& body);

/// Prints each measured figure beside its target, one to a line, and remembers whether any missed.
///
///     bench::Figures figures("Engine");
///     figures.AtMost("An idle frame", bench::MicrosPerIteration(IdleFrame), 40, "µs");
///     return figures.ExitCode();
class Figures {
 public:
  explicit Figures(std::string_view title);

  void AtMost(std::string_view what, double measured, double target, std::string_view unit);
  void AtLeast(std::string_view what, double measured, double target, std::string_view unit);
  void Between(std::string_view what, double measured, double low, double high, std::string_view unit);
  /// A figure that has no target.
  void Note(std::string_view what, double measured, std::string_view unit) const;

  /// 0 when every target was met, otherwise 1.
  int ExitCode() const { return missed_ ? 1 : 0; }

 private:
  void Judge(std::string_view what, double measured, std::string_view unit, std::string_view target, bool met);

  bool missed_ = false;
};

}  // namespace bench
