/*
 * Turns measurements into printed lines and one pass-or-fail result. A benchmark body goes through
 * Google Benchmark with a silent reporter that hands back the median, while the Figures methods
 * compare a number with its target, print it and remember a miss. The two halves are independent,
 * so figures measured in other ways can be judged too.
 */
#include "figures.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// Seven repetitions of at least 0.15 s make about a second for each figure. A median leaves out a
// few slow outliers.
constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.15;

/// Keeps the median of the repetitions and prints nothing.
class MedianReporter final : public benchmark::BenchmarkReporter {
 public:
  // Returning false would make the library skip the benchmarks.
  bool ReportContext(const Context&) override { return true; }

  // Receives the single repetitions as well as the aggregates computed from them, and keeps only
  // the aggregate called median. The time is per iteration, in the unit set at registration.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) error = run.error_message;
      if (run.aggregate_name == "median") median = run.GetAdjustedCPUTime();
    }
  }

  double median = 0;
  std::string error;
};

void PrintLine(std::string_view verdict, std::string_view what, double measured, std::string_view unit,
               std::string_view target) {
  fmt::print("  {:<6} {:<68} {:>10.2f} {:<4} {}\n", verdict, what, measured, unit, target);
  // Shows each line as soon as it is measured, even when the output is a pipe.
  std::fflush(stdout);
}

}  // namespace

double MicrosPerIteration(const std::function<void(benchmark::State&)>& body) {
  benchmark::RegisterBenchmark("figure", body)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(kSecondsPerRepetition)
      ->Repetitions(kRepetitions);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The registry is global: without this, the next call would run this body again too.
  benchmark::ClearRegisteredBenchmarks();
  if (!reporter.error.empty()) throw std::runtime_error(reporter.error);
  return reporter.median;
}

Figures::Figures(std::string_view title) { fmt::print("{}\n", title); }

void Figures::AtMost(std::string_view what, double measured, double target, std::string_view unit) {
  // A NaN fails the comparison and so counts as missed.
  Judge(what, measured, unit, fmt::format("(at most {:g})", target), measured <= target);
}

void Figures::AtLeast(std::string_view what, double measured, double target, std::string_view unit) {
  Judge(what, measured, unit, fmt::format("(at least {:g})", target), measured >= target);
}

void Figures::Between(std::string_view what, double measured, double low, double high, std::string_view unit) {
  Judge(what, measured, unit, fmt::format("({:g} to {:g})", low, high), low <= measured && measured <= high);
}

void Figures::Note(std::string_view what, double measured, std::string_view unit) const {
  PrintLine("", what, measured, unit, "");
}

void Figures::Judge(std::string_view what, double measured, std::string_view unit, std::string_view target, bool met) {
  // Once set it stays set, so a later success cannot hide an earlier miss.
  missed_ |= !met;
  PrintLine(met ? "ok" : "MISSED", what, measured, unit, target);
}

}  // namespace bench
