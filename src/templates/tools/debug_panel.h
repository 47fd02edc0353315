#pragma once

#include "templates/kit/box.h"

namespace templates {

/// The tester's widgets. The panel starts hidden.
kit::Box AddDebugPanel(const kit::Builder& parent);

/// A small button that shares its row equally with the others.
inline kit::Widget<engine::Button> ToolButton(const kit::Builder& row, std::string name, std::string key,
                                              kit::ButtonLook look = kit::look::kSecondary) {
  const auto button = row.Button(std::move(name), look).Height(kit::kFingerSize).Flex();
  button.Caption(std::move(key), {kit::type::kSmallBold.size, true, look.ink});
  return button;
}

}  // namespace templates
