#pragma once

#include <string_view>

namespace templates {

/// Lists every template under its resource path and every scene under its name.
void Install();

std::string_view FirstScene();

}  // namespace templates
