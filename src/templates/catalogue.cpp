#include "templates/catalogue.h"

#include "templates/tables.h"

namespace templates {

void Install() {
  ListStockDialogs();
  ListDemoScene();
}

std::string_view FirstScene() { return "DemoScene"; }

}  // namespace templates
