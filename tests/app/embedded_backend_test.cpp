/*
 * Starts the game over a database file of junk and checks that it runs unconnected, with a
 * warning, and leaves every byte of the file as it was.
 */
#include "driver/driver.h"
#include "platform/backend_client.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {

TEST(EmbeddedBackend, WithADamagedDatabaseTheGameStartsOfflineAndLeavesTheFileAlone) {
  const auto database = test::DataFolder() / "backend/backend.db";
  const std::string damaged(4096, 'x');
  platform::WriteFile(database, damaged);
  test::ExpectWarning("Playing offline");

  Driver driver;
  driver.Start();
  EXPECT_FALSE(platform::Backend().Connected());
  EXPECT_EQ(platform::ReadFile(database), damaged);
}

}  // namespace
