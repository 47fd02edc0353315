/*
 * Turns a line of text into a call on the driver, and the outcome into one JSON object. Execute
 * wraps the line in Arguments, looks its first word up in kCommands and passes the function found
 * there a Call. That function takes the remaining words one after another, so the order of its
 * reads is the syntax of the command. It reports failure by throwing, and Execute then returns a
 * fresh failed answer, so results gathered before the exception are dropped.
 */
#include "driver/command_shell.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "driver/driver.h"

namespace {

/// Far more than any script needs, and little enough to count in frames and ticks.
constexpr double kLargestNumber = 1e10;

/// What is left of a command line.
class Arguments {
 public:
  // Keeps a view and not a copy, so the line must outlive this object. A trailing carriage return
  // goes first, or it would become part of the last word.
  explicit Arguments(std::string_view line) : rest_(line) {
    if (rest_.ends_with('\r')) rest_.remove_suffix(1);
  }

  bool Empty() const { return rest_.find_first_not_of(' ') == std::string_view::npos; }

  // Reads from a copy, so the word is still there for the command to take.
  bool NextIsNumber() const { return !Empty() && ParseNumber(Arguments(*this).Word("")).has_value(); }

  std::string Word(std::string_view what) {
    if (Empty()) throw DriverError("{} is missing", what);
    rest_.remove_prefix(rest_.find_first_not_of(' '));
    std::string word(rest_.substr(0, rest_.find(' ')));
    // Drops the word and just one space after it, so further spaces stay for Rest: after "type
    // name  hi" the text is " hi". The minimum covers the last word, which has no space behind it.
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  double Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw DriverError("{} must be a number, not '{}'", what, word);
    return *number;
  }

  double Duration() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) throw DriverError("SECONDS must not be negative");
    return seconds;
  }

  // Seconds may be left out at the end of a command, which then gets the driver's default of 30.
  double Patience() { return Empty() ? Driver::kPatienceSeconds : Duration(); }

  // Clamped before the cast, because ParseNumber lets through values up to 1e10, which an int
  // cannot hold: 5e9 becomes 1000000000.
  int Finger() { return static_cast<int>(std::clamp(Number("FINGER"), -1e9, 1e9)); }

  // The braces guarantee that X is read before Y; as arguments of an ordinary function call, the
  // two reads could happen in either order.
  std::pair<float, float> Point() { return {static_cast<float>(Number("X")), static_cast<float>(Number("Y"))}; }

  std::string Rest() { return std::string(std::exchange(rest_, {})); }

 private:
  static std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number, so "12px" fails. The comparison is negated so that NaN,
    // which compares false with everything, is refused along with infinity.
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
    return number;
  }

  std::string_view rest_;
};

/// What a command works with. It adds its results to `answer`.
struct Call {
  Driver& driver;
  Arguments& arguments;
  Json& answer;
};

// The parameter's type also picks the overload: Driver::Until has a second form that takes a
// condition.
template <void (Driver::*wait)(std::string_view, double)>
void Wait(Call call) {
  const std::string target = call.arguments.Word("TARGET");
  (call.driver.*wait)(target, call.arguments.Patience());
}

template <void (Driver::*touch)(int, float, float)>
void Touch(Call call) {
  const int finger = call.arguments.Finger();
  const auto [x, y] = call.arguments.Point();
  (call.driver.*touch)(finger, x, y);
}

void Tap(Call call) {
  // The first word decides the form: "tap 100 200" is a point, "tap name" a target. A target whose
  // first word is a number is therefore read as X.
  if (!call.arguments.NextIsNumber()) return call.driver.Tap(call.arguments.Word("TARGET"));
  const auto [x, y] = call.arguments.Point();
  call.driver.Tap(x, y);
}

void Type(Call call) {
  const std::string target = call.arguments.Word("TARGET");
  call.driver.Type(target, call.arguments.Rest());
}

void Find(Call call) {
  Json found = Json::array();
  for (const ShownNode& shown : call.driver.Find(call.arguments.Word("TARGET"))) {
    const auto [x, y, width, height] = shown.rect;
    found.push_back({{"text", shown.text}, {"rect", {x, y, width, height}}, {"enabled", shown.enabled}});
  }
  call.answer["found"] = std::move(found);
}

void Screen(Call call) {
  const ScreenSurvey screen = call.driver.Screen();
  call.answer.update({{"scene", screen.scene},
                      {"dialogs", screen.dialogs},
                      {"texts", screen.texts},
                      {"controls", screen.controls},
                      {"problems", screen.problems}});
}

void Pref(Call call) {
  const std::string key = call.arguments.Word("KEY");
  if (call.arguments.Empty()) {
    call.answer["value"] = call.driver.Pref(key);
    return;
  }
  // Text that does not parse becomes null, which SetPref refuses with an error, so a bare word
  // fails and a string needs its JSON quotes.
  call.driver.SetPref(key, platform::json::Parse(call.arguments.Rest()).value_or(Json()));
}

void Shot(Call call) {
  if (call.arguments.Empty()) throw DriverError("FILE is missing");
  call.driver.Shot(call.arguments.Rest());
}

/// `links refuse` acts as a desktop that opens no link, `links open` as one that opens them again.
void Links(Call call) {
  const std::string how = call.arguments.Word("refuse or open");
  if (how != "refuse" && how != "open") throw DriverError("links takes refuse or open, not '{}'", how);
  call.driver.RefuseLinks(how == "refuse");
}

void Log(Call call) {
  Json entries = Json::array();
  for (const auto& [type, text] : call.driver.Log()) entries.push_back({{"type", type}, {"text", text}});
  call.answer["entries"] = std::move(entries);
}

void Stats(Call call) {
  const Driver::Statistics stats = call.driver.Stats();
  call.answer.update({{"updateMicros", stats.updateMicros}, {"nodes", stats.nodes}, {"rssKb", stats.rssKb}});
}

// The keys are views of string literals, which live as long as the program. Commands that read
// SECONDS with Number accept negative values, as setting a clock back needs; Duration refuses
// them.
const std::map<std::string_view, void (*)(Call)> kCommands = {
    {"run", [](Call call) { call.driver.Run(call.arguments.Duration()); }},
    {"until", Wait<&Driver::Until>},
    {"gone", Wait<&Driver::Gone>},
    {"tap", Tap},
    {"down", Touch<&Driver::Down>},
    {"move", Touch<&Driver::Move>},
    {"up", [](Call call) { call.driver.Up(call.arguments.Finger()); }},
    {"type", Type},
    {"back", [](Call call) { call.driver.Back(); }},
    {"away", [](Call call) { call.driver.Away(call.arguments.Duration()); }},
    {"background", [](Call call) { call.driver.Background(); }},
    {"idle", [](Call call) { call.driver.Idle(call.arguments.Duration()); }},
    {"clock", [](Call call) { call.driver.ShiftClock(call.arguments.Number("SECONDS")); }},
    {"patience", [](Call call) { call.driver.SetPatience(call.arguments.Number("SECONDS")); }},
    {"sleep", [](Call call) { call.driver.Sleep(call.arguments.Duration()); }},
    {"stop", [](Call call) { call.driver.Stop(call.arguments.Duration()); }},
    {"scene", [](Call call) { call.driver.LoadScene(call.arguments.Word("NAME")); }},
    {"find", Find},
    {"screen", Screen},
    {"state", [](Call call) { call.answer["game"] = call.driver.State(); }},
    {"pref", Pref},
    {"shot", Shot},
    {"log", Log},
    {"outbox", [](Call call) { call.answer["entries"] = call.driver.Outbox(); }},
    {"links", Links},
    {"stats", Stats},
    {"quit", [](Call call) { call.driver.Quit(); }},
};

}  // namespace

Json CommandShell::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriverError("there is no command '{}'", name);
    driver_.BeginCommand();
    // A pref command leaves the app unstarted, so that preferences can be written before the game
    // first reads them.
    if (name != "pref") driver_.Start();
    // Set before the command runs, so the caller's loop ends even when quitting throws.
    hasQuit_ = name == "quit";
    Json answer = {{"ok", true}};
    command->second({driver_, arguments, answer});
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}
