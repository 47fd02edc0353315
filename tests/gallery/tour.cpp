/*
 * Keeps the registry of tours and carries out one visit. Register fills the registry; Take builds
 * a Tour for one language, calls the registered walk and gathers the faults. These come from three
 * places: problems on the screen at each shot, an exception that ends the walk, and the log.
 */
#include "gallery/tour.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "framework/l10n.h"
#include "framework/language.h"

namespace {

const std::map<std::string, SystemLanguage> kLanguages = {
    {"en", SystemLanguage::English}, {"zh-Hans", SystemLanguage::ChineseSimplified}, {"ja", SystemLanguage::Japanese}};

std::map<std::string, Tour::Walk>& Walks() {
  // Tours register while static objects are being set up, in no fixed order across source files. A
  // local static is built at the first call, so it exists whichever comes first.
  static std::map<std::string, Tour::Walk> walks;
  return walks;
}

template <class Map>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

}  // namespace

Tour::Tour(std::string name, std::string language, std::filesystem::path pictureFolder)
    : name_(std::move(name)), language_(std::move(language)), pictureFolder_(std::move(pictureFolder)) {
  SetPref(Tarnwell::L10N::Key_CurLanguage, language::Name(kLanguages.at(language_)));
}

// A name that is already taken keeps its first walk, and the result is false.
bool Tour::Register(std::string name, Walk walk) { return Walks().emplace(std::move(name), walk).second; }

std::vector<std::string> Tour::Names() { return Keys(Walks()); }

std::vector<std::string> Tour::Languages() { return Keys(kLanguages); }

std::vector<std::string> Tour::Take(const std::string& name, const std::string& language,
                                    const std::filesystem::path& pictureFolder) {
  Tour tour(name, language, pictureFolder);
  try {
    Walks().at(name)(tour);
  } catch (const std::exception& error) {
    // A failed step ends the walk but not the visit: earlier faults are kept and the log is still
    // read.
    tour.faults_.push_back(fmt::format("stopped after shot {}: {}", tour.shotCount_, error.what()));
  }
  tour.Quit();
  // Read after quitting, so that messages from the shutdown count as well.
  for (const auto& [type, text] : tour.Log()) tour.faults_.push_back(fmt::format("{} in the log: {}", type, text));
  return tour.faults_;
}

void Tour::Shot(std::string_view name, double settleSeconds) {
  Run(settleSeconds);
  // Raised first, so numbers start at 01 and sort pictures in walking order, as in
  // "account-01-settings.png".
  ++shotCount_;
  for (const std::string& problem : Screen().problems) faults_.push_back(fmt::format("{}: {}", name, problem));
  if (!pictureFolder_.empty()) Driver::Shot(pictureFolder_ / fmt::format("{}-{:02}-{}.png", name_, shotCount_, name));
}
