#pragma once

// Orvalis uses only `ordered_json`. The library's `_json` literals would make the compiler instantiate the parser of
// the other, sorted kind in every source file, which costs more than most files do. This stand-in for that kind
// declares what the literals name and no more.

#include <nlohmann/json_fwd.hpp>
#include <string>

template <>
class nlohmann::basic_json<> {
 public:
  struct json_pointer {
    explicit json_pointer(const std::string& path);
  };
  static basic_json parse(const char* begin, const char* end);
};

#include <nlohmann/json.hpp>
