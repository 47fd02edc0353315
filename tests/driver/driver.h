#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver_error.h"
#include "driver/screen_survey.h"
#include "engine/ref.h"
#include "platform/json.h"

/// Plays the real game without a window, on a virtual clock, through real touches.
///
///     Driver d;
///     d.Tap("UIMenuBar/menuTglEngine");
///     d.Until("UIEngineCell[0]/btnUnlock");
///     EXPECT_EQ(d.Text("UIEngineCell[0]/textName"), "Chemical Booster");
///
/// The app starts at the first call that needs it, so preferences can be prepared first. Whatever cannot be done throws
/// a `DriverError` that says why. Targets are described in `shown_tree.h`. A process has one driver in its life.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 45;
  static constexpr double kPatienceSeconds = 30;

  struct Options {
    /// Empty for the data folder of the running test, or else a temporary one.
    std::filesystem::path dataDir;
    /// A URL, "none", or empty for the embedded backend.
    std::string server;
    std::filesystem::path settings;
    uint64_t seed = 1;
    std::string now = "2030-01-07T12:00:00Z";
    int width = 750;
    int height = 1334;
    /// How long, in all, the frames of one command may wait on the real clock for answers to requests before the
    /// command fails: a game that is stuck, such as one that sends a request again as each answer comes, is then told
    /// from one on a slow link. 0 for no bound.
    double mostWaitingSeconds = 0;
  };

  struct LogEntry {
    std::string type;
    std::string text;
  };

  struct Statistics {
    /// The mean cost of a frame in the last `Run`.
    double updateMicros = 0;
    int nodes = 0;
    int64_t rssKb = 0;
  };

  Driver();
  explicit Driver(const Options& options);
  /// Quits.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Preparing and ending.

  /// Null when the key is absent.
  Json Pref(std::string_view key) const;
  void SetPref(std::string_view key, const Json& value);
  /// Makes the game start from this saved-game document.
  void SetSavedGame(const Json& document);
  /// One of the saved games in `tests/fixtures/saves`: "early", "middle" or "late".
  static Json Fixture(std::string_view name);
  /// Boots into the play scene, as a player who has consented and who left this game `secondsAway` ago.
  void EnterGame(Json savedGame, double secondsAway = 0);
  /// Starts the app and runs its first frame, unless that has happened.
  void Start();
  /// Closes the app as a player would.
  void Quit();

  // Time.

  void Run(double seconds);
  void RunFrames(int count = 1);
  /// Runs until the target is shown.
  void Until(std::string_view target, double seconds = kPatienceSeconds);
  void Until(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
  /// Runs until the target is no longer shown.
  void Gone(std::string_view target, double seconds = kPatienceSeconds);
  /// Pauses the app, moves the wall clock on, and resumes.
  void Away(double seconds);
  /// Pauses the app, as when it goes to the background, and leaves it there: what the game sends then goes without a
  /// frame, and a kill or a quit follows. The command `background`.
  void Background();
  /// Lets the app take what comes from the network for that many real seconds without a frame, as it does while it is
  /// in the background. The command `idle SECONDS`.
  void Idle(double seconds);
  /// Sets the device's clock forward or back. This is not an absence.
  void ShiftClock(double seconds);
  /// How long each frame waits at the most, in real seconds, for answers to the requests in flight: 2 unless set. With
  /// none, the game plays on while its requests are slow, as on a slow link.
  void SetPatience(double seconds);
  /// A new command begins: its frames may wait for answers as long as the options allow.
  void BeginCommand();
  /// The device sleeps with the app open, as a laptop whose lid is shut: the wall clocks move on, the real seconds
  /// stand still, and the app is told nothing. The command `sleep SECONDS`.
  void Sleep(double seconds);
  /// The process is stopped and then continued, as by SIGSTOP and SIGCONT: the wall clocks and the real seconds move
  /// on, and no frame runs meanwhile, so the next one is as long. The command `stop SECONDS`.
  void Stop(double seconds);
  void LoadScene(const std::string& name);
  void UntilScene(std::string_view name, double seconds = kPatienceSeconds);

  // Touches and keys. Positions are pixels from the top left.

  /// Scrolls the target into view and taps its centre, through the ordinary hit test. A target that is still sliding
  /// or popping in is given a moment to arrive. Throws when it is hidden, disabled or covered.
  void Tap(std::string_view target);
  void Tap(float x, float y);
  void Down(int finger, float x, float y);
  void Move(int finger, float x, float y);
  void Up(int finger);
  /// Focuses an input field, replaces its text and ends the edit.
  void Type(std::string_view target, std::string_view text);
  void Back();

  // Looking.

  std::vector<ShownNode> Find(std::string_view target);
  bool IsShown(std::string_view target) { return !Find(target).empty(); }
  /// The first match. Throws when there is none.
  ShownNode Get(std::string_view target);
  std::string Text(std::string_view target) { return Get(target).text; }
  bool IsEnabled(std::string_view target) { return Get(target).enabled; }
  ScreenSurvey Screen();
  /// The saved game as it would be written now.
  Json State();
  /// Draws the frame into a PNG file.
  void Shot(const std::filesystem::path& file);
  /// The warnings, errors and exceptions since the last call.
  std::vector<LogEntry> Log();
  /// What the game has handed to the device since the last call.
  Json Outbox();
  /// Makes the device fail to open links, as one without a browser or a mail app, or open them again.
  void RefuseLinks(bool refuse = true);
  Statistics Stats();

 private:
  struct Session;

  /// Returns the node that it tapped.
  engine::Ref<engine::Node> TapNode(std::string_view target);
  void AwaitAnswers();
  /// Returns what the frame itself cost, in seconds.
  double RunFrame();
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  std::unique_ptr<Session> session_;
};
