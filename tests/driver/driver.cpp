/*
 * Runs the application frame by frame on a virtual clock and feeds it touches, keys and pauses.
 * Session owns the application with what it depends on, and most calls go through Start, which
 * boots the app once. Time passes mainly in RunFrame: it waits in real time for answers to
 * requests, moves the virtual clock by one frame and then runs that frame. Waiting calls repeat
 * this through RunUntil, and input calls feed their events first and then run a frame to have them
 * handled. The clock, the random seed and the window size are process-wide state, set before the
 * application is built.
 */
#include "driver/driver.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

#include "app/application.h"
#include "driver/frame_watch.h"
#include "driver/shown_tree.h"
#include "engine/drawing/frame.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/world.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace fs = std::filesystem;
namespace input = engine::input;
using std::chrono::steady_clock;

namespace {

constexpr auto kLongestWaitForAnswers = std::chrono::seconds(2);
constexpr auto kPollInterval = std::chrono::microseconds(200);
/// Long enough for a dialog to pop in or out, or a panel to slide.
constexpr double kArrivalSeconds = 0.6;
/// Scripts number their own fingers with ints.
constexpr int64_t kTapFinger = int64_t{1} << 32;

// Rounds up to whole frames: 0.1 s is 4.5 frames and gives 5. The small subtraction keeps a
// rounding error from adding a frame, so 45 frames' worth of seconds stays 45 and not 46.
int64_t FramesIn(double seconds) { return int64_t(std::ceil(seconds / Driver::kFrameSeconds - 1e-6)); }

/// The folder that was asked for, else the one that a test has prepared, else a temporary one that goes with this.
class DataFolder {
 public:
  explicit DataFolder(fs::path wanted) : path_(std::move(wanted)) {
    if (path_.empty() && platform::IsStarted()) path_ = platform::DataFolder();
    if (!path_.empty()) return;
    std::string pattern = fs::temp_directory_path() / "orvalis-driver-XXXXXX";
    // mkdtemp replaces the X's in the buffer itself, so afterwards pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw DriverError("cannot create a folder like {}", pattern);
    path_ = pattern;
    isTemporary_ = true;
  }

  ~DataFolder() {
    // The overload with an error code is used because a destructor must not throw; a folder that
    // cannot be removed is left behind.
    std::error_code ignored;
    if (isTemporary_) fs::remove_all(path_, ignored);
  }

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  bool isTemporary_ = false;
};

class LogBook {
 public:
  std::vector<Driver::LogEntry> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(entries_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Driver::LogEntry> entries_;
  // Declared last, so that the mutex and the list exist before the first message can arrive.
  // Messages of type Log are dropped; the others wait for Take, which empties the list.
  platform::log::Receiver receiver_{[this](platform::log::Type type, std::string_view text) {
    if (type == platform::log::Type::Log) return;
    const std::lock_guard lock(mutex_);
    entries_.push_back({std::string(platform::log::Name(type)), std::string(text)});
  }};
};

/// What a tap on a target would meet.
struct Aim {
  engine::Node* node = nullptr;
  engine::Vec2 position{};
  /// Empty when the way is clear.
  std::string obstacle;
  // Whether waiting may help: a covered or missing target can still come free, but a disabled
  // control ends the attempt at once.
  bool mayPass = true;
};

/// Aims at the first match that can be tapped.
Aim AimAt(std::string_view target) {
  std::vector<engine::Node*> matches;
  for (const ShownNode& match : FindShown(target)) matches.push_back(match.node);
  Aim aim;
  if (matches.empty()) aim.obstacle = WhyNotShown(target);
  for (engine::Node* node : matches) {
    // Goes through all ancestors, since a scroll view can lie inside another and each must bring
    // the node into view.
    for (engine::Node* above = node->Parent(); above; above = above->Parent()) {
      if (auto* view = above->Get<engine::ScrollView>()) view->ScrollIntoView(*node);
    }
    // Built anew for each match and after the scrolling, because the scrolling moves the boxes
    // that the obstacle test and the centre come from.
    const ShownTree tree;
    const std::optional<std::string> obstacle = tree.Obstacle(tree.Of(*node));
    if (!obstacle) return {node, tree.Of(*node).box.Center()};
    const engine::Control* control = engine::ControlOf(node);
    aim = {.obstacle = fmt::format("{} {}", target, *obstacle), .mayPass = !control || control->Interactable()};
  }
  return aim;
}

// Both events are queued before any frame runs; the caller must run one. The finger's number lies
// outside the range of int, so a tap leaves fingers held by Down alone.
void FeedTap(engine::Vec2 position) {
  input::FeedFingerDown(kTapFinger, position);
  input::FeedFingerUp(kTapFinger);
}

std::string DescribeScreen() {
  const ScreenSurvey screen = SurveyScreen();
  return fmt::format("scene {}, dialogs [{}]", screen.scene, fmt::join(screen.dialogs, ", "));
}

// The second number in statm is the count of resident pages: 25600 pages of 4096 bytes make 102400
// KB. Where the file cannot be read, the result is 0.
int64_t ResidentKb() {
  int64_t pages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

// The order of the members matters: the application is built from the folder's path and a pointer
// to the outbox, so both come before it and are destroyed after it. The log comes first and so
// also catches messages from building the application.
struct Driver::Session {
  explicit Session(const Options& options)
      : folder(options.dataDir), application({{folder.Path(), options.settings, &outbox}, options.server}) {}

  LogBook log;
  DataFolder folder;
  platform::Outbox outbox;
  app::Application application;
  bool started = false;
  bool hasQuit = false;
  double updateMicros = 0;
  steady_clock::duration patience = kLongestWaitForAnswers;
  steady_clock::duration mostWaiting{};
  /// How long the frames have waited for answers since the command began.
  steady_clock::duration waited{};
};

Driver::Driver() : Driver(Options()) {}

Driver::Driver(const Options& options) {
  const std::optional<DateTime> now = DateTime::Parse(options.now);
  if (!now) throw DriverError("'{}' is not a time: write it like {}", options.now, Options().now);
  platform::clock::UseVirtual(now->ToUniversalTime());
  platform::random::Seed(options.seed);
  engine::screen::SetWindowSize({options.width, options.height});
  session_ = std::make_unique<Session>(options);
  session_->mostWaiting =
      std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(options.mostWaitingSeconds));
}

Driver::~Driver() { Quit(); }

Json Driver::Pref(std::string_view key) const { return platform::preferences::Get(key); }

// Null, arrays and objects are refused. A saved game passes because SetSavedGame prints it to a
// string first.
void Driver::SetPref(std::string_view key, const Json& value) {
  if (!value.is_string() && !value.is_number() && !value.is_boolean()) {
    throw DriverError("the value of {} must be a JSON string, number or boolean", key);
  }
  platform::preferences::Set(key, value);
}

void Driver::SetSavedGame(const Json& document) {
  if (session_->started) throw DriverError("a saved game must be set before the app starts");
  SetPref(Game::KeyGameData, platform::json::Print(document));
}

Json Driver::Fixture(std::string_view name) {
  // The tables of a build are a link into the source tree.
  const fs::path project = fs::canonical(platform::AssetFolder() / "data").parent_path().parent_path();
  const fs::path file = project / "tests/fixtures/saves" / fmt::format("{}.json", name);
  const auto document = platform::json::Parse(platform::ReadFile(file).value_or(""));
  if (!document) throw DriverError("cannot read the saved game {}", file.string());
  return *document;
}

void Driver::EnterGame(Json savedGame, double secondsAway) {
  // Counted back from the virtual clock: with the default start of 12:00 and 3600 seconds away,
  // the save is dated 11:00. All of this must precede the start of the app, or SetSavedGame
  // throws.
  const auto leftAt = platform::clock::UtcNow() - platform::TimeSpan::FromSeconds(secondsAway);
  savedGame["player"]["dateLastSave"] = leftAt.ToBinary();
  SetSavedGame(savedGame);
  SetPref("Key_HaveAcceptPrivacy", true);
  UntilScene("PlayScene");
}

void Driver::Start() {
  if (session_->hasQuit) throw DriverError("the app has quit");
  if (session_->started) return;
  session_->application.Start();
  // Set before the first frame, because RunFrame calls Start again and would otherwise recurse
  // without end.
  session_->started = true;
  RunFrame();
}

void Driver::Quit() {
  // The exchange makes a second call do nothing, so the destructor can follow an explicit Quit.
  if (!std::exchange(session_->hasQuit, true)) session_->application.Quit();
}

void Driver::SetPatience(double seconds) {
  session_->patience = std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
}

void Driver::BeginCommand() { session_->waited = {}; }

// Polls until no request is in flight or this frame's patience is spent; in the latter case the
// frame goes ahead without the answers. The virtual clock stands still meanwhile. The time adds up
// over frames until BeginCommand clears it: with 2 s a frame and a bound of 60 s, a game whose
// answers never come fails at about the 30th frame.
void Driver::AwaitAnswers() {
  const auto start = steady_clock::now();
  const auto deadline = start + session_->patience;
  while (platform::HasRequestsInFlight() && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    session_->application.Idle();
  }
  session_->waited += steady_clock::now() - start;
  if (session_->mostWaiting > steady_clock::duration::zero() && session_->waited > session_->mostWaiting) {
    throw DriverError("the game is stuck: its frames have waited {:.0f} s of real time for answers to its requests",
                      std::chrono::duration<double>(session_->waited).count());
  }
}

// Answers are taken in before the clock moves, so a slow reply within the patience costs the game
// no virtual time. The wait is left out of the measured cost.
double Driver::RunFrame() {
  Start();
  AwaitAnswers();
  platform::clock::Advance(kFrameSeconds);
  return FrameWatch::Measure([this] { session_->application.Frame(); });
}

void Driver::Run(double seconds) {
  // Starting here keeps the app's boot and first frame out of the mean below.
  Start();
  const int64_t frames = FramesIn(seconds);
  double cost = 0;
  for (int64_t frame = 0; frame < frames; ++frame) cost += RunFrame();
  // The cost is in seconds: 0.09 s over 45 frames gives 2000 microseconds. A run of no frames
  // keeps the previous figure and avoids dividing by zero.
  if (frames > 0) session_->updateMicros = cost * 1e6 / double(frames);
}

void Driver::RunFrames(int count) { Run(count * kFrameSeconds); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  Start();
  // The condition is tested before the first frame and again after the last, so 0 seconds still
  // means one test, and 27 frames mean up to 28.
  for (int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Until(std::string_view target, double seconds) {
  if (RunUntil([&] { return IsShown(target); }, seconds)) return;
  throw DriverError("after {} s, {} ({})", seconds, WhyNotShown(target), DescribeScreen());
}

void Driver::Until(const std::function<bool()>& condition, double seconds) {
  if (RunUntil(condition, seconds)) return;
  throw DriverError("after {} s, the condition still does not hold ({})", seconds, DescribeScreen());
}

void Driver::Gone(std::string_view target, double seconds) {
  if (RunUntil([&] { return !IsShown(target); }, seconds)) return;
  throw DriverError("after {} s, {} is still shown ({})", seconds, target, DescribeScreen());
}

void Driver::Away(double seconds) {
  Start();
  session_->application.SetPaused(true);
  // Lets requests that the pause itself sent be answered before the absence begins.
  AwaitAnswers();
  platform::clock::AdvanceWallClock(seconds);
  session_->application.SetPaused(false);
  RunFrame();
}

void Driver::Background() {
  Start();
  session_->application.SetPaused(true);
}

void Driver::Idle(double seconds) {
  Start();
  const auto deadline =
      steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
  // Measured on the real clock, and not counted towards the time that a command's frames may wait.
  while (steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    session_->application.Idle();
  }
}

void Driver::ShiftClock(double seconds) { platform::clock::ShiftDevice(seconds); }

void Driver::Sleep(double seconds) { platform::clock::AdvanceWallClock(seconds); }

void Driver::Stop(double seconds) {
  Start();
  platform::clock::Advance(seconds);
}

void Driver::LoadScene(const std::string& name) {
  Start();
  const std::vector<std::string> scenes = engine::World::SceneNames();
  if (std::ranges::count(scenes, name) == 0) {
    throw DriverError("there is no scene {}; there are {}", name, fmt::join(scenes, ", "));
  }
  engine::World::LoadScene(name);
  RunFrame();
}

void Driver::UntilScene(std::string_view name, double seconds) {
  if (RunUntil([&] { return engine::World::SceneName() == name; }, seconds)) return;
  throw DriverError("after {} s, {} has not been loaded ({})", seconds, name, DescribeScreen());
}

// Aims again after each frame, for up to 27 frames (0.6 s), until a match is clear to tap or
// waiting cannot help. The result of RunUntil is ignored because aim already tells success from
// failure and holds the reason.
engine::Ref<engine::Node> Driver::TapNode(std::string_view target) {
  Aim aim;
  const auto isDecided = [&] {
    // Answers may change the screen, and must not do so between aiming and tapping.
    AwaitAnswers();
    aim = AimAt(target);
    return aim.node || !aim.mayPass;
  };
  RunUntil(isDecided, kArrivalSeconds);
  if (!aim.node) throw DriverError("{} ({})", aim.obstacle, DescribeScreen());
  // Taken before the tap, which may destroy the node; the reference can then be empty, so a caller
  // must test it before use.
  const engine::Ref tapped(aim.node);
  FeedTap(aim.position);
  RunFrame();
  return tapped;
}

void Driver::Tap(std::string_view target) { TapNode(target); }

void Driver::Tap(float x, float y) {
  Start();
  // Pixels of the window are converted to the design coordinates that input works in. Unlike a tap
  // on a target, nothing is checked about what lies at that point.
  FeedTap(engine::screen::WindowToDesign({x, y}));
  RunFrame();
}

void Driver::Down(int finger, float x, float y) {
  Start();
  input::FeedFingerDown(finger, engine::screen::WindowToDesign({x, y}));
  RunFrame();
}

void Driver::Move(int finger, float x, float y) {
  input::FeedFingerMove(finger, engine::screen::WindowToDesign({x, y}));
  RunFrame();
}

void Driver::Up(int finger) {
  input::FeedFingerUp(finger);
  RunFrame();
}

void Driver::Type(std::string_view target, std::string_view text) {
  // Refuses a wrong target before tapping it, so that a button is not pressed by mistake. A target
  // that is not shown yet passes, since TapNode gives it time to arrive.
  if (const auto found = Find(target); !found.empty() && !found[0].node->GetInChildren<engine::InputField>()) {
    throw DriverError("{} is not an input field", target);
  }
  const engine::Ref<engine::Node> node = TapNode(target);
  const engine::Ref field(node ? node->GetInChildren<engine::InputField>() : nullptr);
  if (!field || !field->IsFocused()) throw DriverError("{} did not take the focus", target);
  // With everything selected, the text that follows replaces the old content instead of adding to
  // it.
  input::FeedKey(engine::Key::SelectAll);
  input::FeedText(std::string(text));
  RunFrame();
  // Tested again because the frame that took the text may have destroyed the field. The last frame
  // lets the game react to the end of the edit.
  if (field) field->Unfocus();
  RunFrame();
}

void Driver::Back() {
  Start();
  input::FeedKey(engine::Key::Back);
  RunFrame();
}

std::vector<ShownNode> Driver::Find(std::string_view target) {
  Start();
  return FindShown(target);
}

ShownNode Driver::Get(std::string_view target) {
  const std::vector<ShownNode> found = Find(target);
  if (found.empty()) throw DriverError("{} ({})", WhyNotShown(target), DescribeScreen());
  return found.front();
}

ScreenSurvey Driver::Screen() {
  Start();
  return SurveyScreen();
}

Json Driver::State() {
  Start();
  // Some scenes have only the framework's root, which keeps no saved game.
  Tarnwell::Game* root = Tarnwell::Game::instance.Get();
  // A cast of null yields null, so a scene without a root ends in the same error as one with the
  // framework's plain root. The static cast to Game relies on this test having passed first.
  auto* savedGame = dynamic_cast<IJsonPersistable*>(root);
  if (!savedGame || !static_cast<Game*>(root)->IsReady()) {
    throw DriverError("no game has been loaded yet ({})", DescribeScreen());
  }
  return savedGame->dumpJson();
}

void Driver::Shot(const fs::path& file) {
  Start();
  // Applies pending layout changes, which the picture would otherwise miss.
  engine::Layout::Flush();
  const std::string png = engine::Sprite::FromBitmap(engine::CaptureScreen()).EncodePng();
  if (!platform::WriteFile(fs::absolute(file), png)) throw DriverError("cannot write {}", file.string());
}

// Neither this nor Outbox starts the app, and both hand over what has gathered and leave nothing
// for the next call.
std::vector<Driver::LogEntry> Driver::Log() { return session_->log.Take(); }

Json Driver::Outbox() { return session_->outbox.Take(); }

void Driver::RefuseLinks(bool refuse) { session_->outbox.RefuseLinks(refuse); }

Driver::Statistics Driver::Stats() {
  Start();
  // The frame cost is 0 until a Run of at least one frame; frames run by Until, Tap and the like
  // do not change it.
  return {session_->updateMicros, engine::World::NodeCount(), ResidentKb()};
}
