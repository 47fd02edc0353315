/*
 * Walks each chosen tour in each chosen language and returns 0 only if no visit found a fault. A
 * single visit runs in this process. Several are handed to child processes running this same
 * program, each with one tour and one language, so a child takes the single path and starts no
 * children of its own. The parent keeps no more than the allowed number running and prints each
 * result as it comes in.
 */
#include <fmt/format.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <thread>

#include "driver/child_process.h"
#include "gallery/tour.h"

namespace {

struct Visit {
  std::string tour;
  std::string language;
};

bool TakeHere(const Visit& visit, const std::filesystem::path& out) {
  const std::vector<std::string> faults = Tour::Take(visit.tour, visit.language, out / visit.language);
  for (const std::string& fault : faults) fmt::print("{} ({}): {}\n", visit.tour, visit.language, fault);
  return faults.empty();
}

/// The game's state is static, so each visit needs a process of its own.
bool TakeInParallel(const std::vector<Visit>& visits, const std::filesystem::path& out, unsigned jobs) {
  std::map<pid_t, Visit> running;
  bool allPassed = true;
  const auto waitForOne = [&] {
    int status = 0;
    // Blocks until some child ends, whichever it is, and takes it out of the map, which frees its
    // slot. Call this only while a child is running.
    const Visit visit = running.extract(wait(&status)).mapped();
    fmt::print("{:<6} {} ({})\n", status == 0 ? "ok" : "FAILED", visit.tour, visit.language);
    // Without the flush, lines sent to a pipe or file could stay in the buffer long after their
    // visit ended.
    std::fflush(stdout);
    // The status is also nonzero when a signal ended the child, so a crash counts as a failure.
    allPassed &= status == 0;
  };
  for (const Visit& visit : visits) {
    if (running.size() >= jobs) waitForOne();
    running[SpawnProcess(ThisProgram(), {"--out", out, "--tour", visit.tour, "--language", visit.language})] = visit;
  }
  while (!running.empty()) waitForOne();
  return allPassed;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<std::string> tours = Tour::Names();
  std::vector<std::string> languages = Tour::Languages();
  // The library returns 0 when it cannot tell the number of cores; at least one job is needed to
  // make progress.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());

  CLI::App commandLine("Tours the screens of Orvalis and saves a picture of each.");
  commandLine.add_option("--out", out, "Pictures go to a folder for each language in here")->required();
  // The registered names are both the default and the allowed values, so leaving the option out
  // takes them all.
  commandLine.add_option("--tour", tours, "Only these tours")->check(CLI::IsMember(tours));
  commandLine.add_option("--language", languages, "Only these languages")->check(CLI::IsMember(languages));
  commandLine.add_option("--jobs", jobs, "How many tours run at once")->check(CLI::PositiveNumber);
  CLI11_PARSE(commandLine, argc, argv);

  std::vector<Visit> visits;
  for (const std::string& tour : tours) {
    for (const std::string& language : languages) visits.push_back({tour, language});
  }
  const bool passed = visits.size() == 1 ? TakeHere(visits[0], out) : TakeInParallel(visits, out, jobs);
  return passed ? 0 : 1;
}
