#include "templates/catalogue.h"

#include "templates/tables.h"

namespace templates {

void Install() {
  ListStockDialogs();
  ListDemoScene();
  ListCurrencyDialogs();
}

std::string_view FirstScene() { return "DemoScene"; }

}  // namespace templates
