/*
 * Exercises what the platform keeps on disk: preferences, secrets, settings, data files, the
 * journal and crash reports. Many tests write, then end the process or restart the platform, and
 * read again, so that the disk answers and not memory. Others put an obstacle in the way, such as
 * a lock, a missing key or a folder, and check what survives. Expected warnings and errors are
 * announced first, since an unannounced one fails the test.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest-spi.h>

#include <csignal>
#include <cstdlib>

#include "platform/bounded_journal.h"
#include "platform/crash_reports.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/settings.h"
#include "support/test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::ThrowsMessage;

TEST(Preferences, AKillKeepsEveryWriteButNoneOfAnUnfinishedTransaction) {
  test::InNewProcess([] {
    preferences::SetString("save", "42");
    preferences::SetInt("version", 639900000000000001);
    preferences::SetDouble("volume", 0.25);
    preferences::SetBool("gone", true);
    preferences::DeleteKey("gone");
    const preferences::Transaction unfinished;
    // Belongs to the open transaction and must be lost. The nested one that ends on the next line
    // must not commit it.
    preferences::SetString("save", "half");
    { const preferences::Transaction nested; }
    // Ends the process without running destructors, so the outer transaction is never closed.
    std::_Exit(0);
  });
  test::InNewProcess([] {
    EXPECT_EQ(preferences::GetString("save"), "42");
    // A value stored as a string is not converted, even if it looks like a number: the fallback
    // comes back.
    EXPECT_EQ(preferences::GetInt("save", -1), -1);
    EXPECT_EQ(preferences::GetInt64("version"), 639900000000000001);
    EXPECT_EQ(preferences::GetDouble("volume"), 0.25);
    EXPECT_FALSE(preferences::HasKey("gone"));
  });
}

TEST(Preferences, EachDamagedFileIsSetAsideUntouched) {
  test::ExpectWarning("set aside");
  // The number ends the rubbish and also the name of the file set aside, which proves that the
  // second damaged file does not overwrite the first.
  for (const std::string number : {"1", "2"}) {
    const std::string rubbish = std::string(5000, 'x') + number;
    // Closed first, so that HasKey below has to open the file again and meets the rubbish.
    preferences::Close();
    WriteFile(DataFolder() / "prefs.db", rubbish);
    EXPECT_FALSE(preferences::HasKey("save"));
    preferences::SetString("save", "new");
    test::RestartPlatform();
    EXPECT_EQ(preferences::GetString("save"), "new");
    EXPECT_EQ(ReadFile(DataFolder() / ("prefs.db.damaged-" + number)), rubbish);
  }
}

TEST(Preferences, AFailedWriteKeepsTheLastGoodValueAndIsMadeUpForWithTheNext) {
  preferences::SetString("save", "good");
  // A second connection sees only what has really been written, not what preferences holds in
  // memory.
  SQLite::Database other((DataFolder() / "prefs.db").string(), SQLite::OPEN_READWRITE);
  const auto stored = [&] { return other.execAndGet("SELECT value FROM preferences WHERE key = 'save'").getString(); };
  // Takes SQLite's write lock, so both writes below fail until the rollback.
  other.exec("BEGIN IMMEDIATE");
  test::ExpectError("Cannot write");
  preferences::SetString("save", "newer");
  preferences::SetString("save", "newest");
  EXPECT_EQ(preferences::TakeNewFailure(), preferences::Failure::Other);
  EXPECT_EQ(preferences::TakeNewFailure(), std::nullopt) << "news of the failure only once";
  other.exec("ROLLBACK");
  EXPECT_EQ(stored(), "good");
  // Writing a different key also brings the missed one up to date, with its latest value:
  // "newest", not "newer".
  preferences::SetInt("version", 2);
  EXPECT_EQ(stored(), "newest");
  EXPECT_EQ(preferences::TakeNewFailure(), std::nullopt);
}

TEST(SecureStore, KeepsASecretAcrossRestartsButNeverInTheClear) {
  // The slash and dots show that the name of a secret need not be fit for a file name.
  ASSERT_TRUE(secure_store::Set("../password", "correct horse"));
  test::RestartPlatform();
  EXPECT_EQ(secure_store::Get("../password"), "correct horse");
  // Searches the whole temporary folder, not just the data folder, so a copy left elsewhere is
  // found as well.
  for (const fs::path& file : fs::recursive_directory_iterator(test::TempFolder())) {
    if (fs::is_directory(file)) continue;
    EXPECT_THAT(ReadFile(file), Optional(Not(HasSubstr("horse"))));
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << file;
  }
  secure_store::Delete("../password");
  EXPECT_FALSE(secure_store::Get("../password"));
}

TEST(SecureStore, OnADesktopWithoutAKeyringTheKeyLiesOutsideTheDataFolder) {
  // Nothing listens at this address, so no keyring can be reached. The config folder is moved into
  // the temporary folder to keep the user's own untouched.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (test::TempFolder() / "no-bus").string()).c_str(), 1);
  setenv("XDG_CONFIG_HOME", (test::TempFolder() / "config").c_str(), 1);
  // Started without the test outbox as desktop. With it, the key lies in the data folder, as the
  // next test shows.
  Start({.dataFolder = test::DataFolder()});
  ASSERT_TRUE(secure_store::Set("token", "secret"));
  EXPECT_EQ(secure_store::Get("token"), "secret");
  EXPECT_TRUE(fs::exists(test::TempFolder() / "config/orvalis/secrets.key"));
  EXPECT_FALSE(fs::exists(DataFolder() / "secrets.key"));
}

TEST(SecureStore, ASecretWhoseKeyIsLostReadsAsAbsentAndCanBeSetAgain) {
  secure_store::Set("token", "old");
  // The encrypted secret stays behind but can no longer be opened.
  fs::remove(DataFolder() / "secrets.key");
  test::ExpectWarning("cannot be read");
  EXPECT_FALSE(secure_store::Get("token"));
  secure_store::Set("token", "new");
  EXPECT_EQ(secure_store::Get("token"), "new");
}

TEST(Start, RefusesAFolderInUseAnUnusableFolderAndBadSettings) {
  const fs::path taken = test::TempFolder() / "taken", file = test::TempFolder() / "file";
  // Holds the lock until the test ends, so the first case meets a folder in use.
  const FolderLock firstCopy(taken);
  // Valid JSON but not an object, for the third case. As a plain file it also cannot contain the
  // folder of the second.
  WriteFile(file, "[]");
  const std::pair<Options, const char*> cases[] = {{{taken}, "already running"},
                                                   {{file / "below"}, "cannot be used"},
                                                   {{test::DataFolder(), file}, "JSON object"},
                                                   {{test::DataFolder(), taken / "absent"}, "cannot be read"}};
  for (const auto& [options, message] : cases) {
    EXPECT_THAT([&] { Start(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST(Settings, TheFileOverridesOnlyWhatItNamesAndHostsDefaultToTheBackend) {
  WriteFile(test::TempFolder() / "settings.json", R"({"dataHost": "https://data.example"})");
  settings::Load(test::TempFolder() / "settings.json");
  // The slash at the end must not show up in the addresses below.
  SetServerUrl("http://127.0.0.1:1/");
  EXPECT_EQ(settings::GetUrl("dataHost"), "https://data.example");
  EXPECT_EQ(settings::GetUrl("configHost"), "http://127.0.0.1:1");
  EXPECT_EQ(settings::GetUrl("logUploadUrl"), "http://127.0.0.1:1/uploadlog.php");
}

TEST(Files, AMoveThatWasCutShortIsCompletedAtTheNextStart) {
  const fs::path folder = DataFolder();
  for (const char* name : {"a.csv", "b.csv"}) WriteFile(folder / "staging" / name, "new");
  // A folder with the name of a target file makes the move fail after it has been prepared.
  fs::create_directory(folder / "b.csv");
  EXPECT_THROW(MoveFilesTogether(folder / "staging", folder), fs::filesystem_error);
  fs::remove(folder / "b.csv");
  // The start itself finishes the move, with no second call to MoveFilesTogether.
  test::RestartPlatform();
  for (const char* name : {"a.csv", "b.csv"}) EXPECT_EQ(ReadFile(folder / name), "new");
}

TEST(BoundedJournal, KeepsTheNewestRecordsWithinItsSize) {
  const BoundedJournal journal(DataFolder() / "journal", 500);
  for (int n = 0; n < 100; ++n) journal.Add("tick", {{"n", n}});
  EXPECT_THAT(ReadFile(DataFolder() / "journal"), Optional(HasSubstr("\"n\":99}")));
  // The limit holds for each of the two files, so together they may take up to twice as much.
  for (const char* name : {"journal", "journal.old"}) EXPECT_LE(fs::file_size(DataFolder() / name), 500);
}

TEST(CrashReports, RecordExceptionsAndACrashThatStillEndsTheProcess) {
  crash_reports::Start("0123456789", /*debugMode=*/false);
  test::AllowLog("engine");
  log::Error("engine trouble");
  // Only the exception belongs in the reports. The plain error logged above must stay out.
  RunLogged([] { throw std::runtime_error("engine on fire"); });
  EXPECT_THAT(ReadFile(DataFolder() / "crash_reports.jsonl"),
              Optional(AllOf(HasSubstr("engine on fire"), Not(HasSubstr("trouble")))));

  // The abort happens in a child process. It must still die of the signal after writing its
  // report, which this process then reads.
  EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(ReadFile(DataFolder() / "last_crash.txt"), Optional(HasSubstr("SIGABRT\n")));
}

TEST(TestSupport, AnUnexpectedWarningOrAFailedStepFailsTheTest) {
  // The macro passes only if the statement inside it fails with that text, so a helper that
  // overlooks trouble is caught here.
  EXPECT_NONFATAL_FAILURE(test::InNewProcess([] { std::_Exit(1); }), "Step 1 failed");
  EXPECT_NONFATAL_FAILURE(log::Warning("surprise"), "surprise");
}

}  // namespace
}  // namespace platform
