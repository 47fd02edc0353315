#include "engine/world.h"
#include "templates/flight/flight.h"
#include "templates/kit/kit.h"
#include "templates/play/main_screen.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

/// From back to front: what flies, the main screen, and then the dialogs, which go onto the same canvas.
void BuildPlayScene(Node& scene) {
  AddFlight(scene);

  const Box canvas = Canvas(scene);
  AddMainScreen(canvas);
}

}  // namespace

void ListPlayScene() { engine::World::RegisterScenes({{"PlayScene", BuildPlayScene}}); }

}  // namespace templates
