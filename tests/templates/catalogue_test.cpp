#include "driver/driver.h"
#include "engine/prefab.h"
#include "engine/world.h"
#include "named_in_sources.h"
#include "support/test_support.h"

namespace {

// A path is looked up only when a player opens it, so the compiler cannot see a wrong one.
TEST(Catalogue, ListsEveryTemplateAndSceneThatTheSourcesName) {
  Driver d({.server = "none"});
  d.Start();

  const auto paths = NamedInSources("s/", std::regex(R"re("((?:Dialogs|Cells|Prefabs)/[\w/]*[^\W_])")re"));
  EXPECT_THAT(paths, testing::IsSupersetOf({"Dialogs/DlgShop", "Prefabs/Dialog/DlgExitConfirm"}));
  for (const std::string& path : paths) EXPECT_TRUE(engine::LoadPrefab(path)) << path;

  const auto scenes = NamedInSources("LoadScene", std::regex(R"re("(\w+Scene\w*|Test\w+)")re"));
  EXPECT_THAT(scenes, testing::Contains("PlayScene"));
  for (const std::string& scene : scenes) EXPECT_THAT(engine::World::SceneNames(), testing::Contains(scene));
}

}  // namespace
