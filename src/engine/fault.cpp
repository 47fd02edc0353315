/*
 * Writes a caught exception to the log, naming the object at fault by its node's path where it has
 * one.
 */
#include "engine/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/node.h"
#include "platform/log.h"

namespace engine {
namespace {

std::string Describe(const Object& object) {
  if (const auto* node = dynamic_cast<const Node*>(&object)) return node->Path();
  if (const auto* component = dynamic_cast<const Component*>(&object)) {
    return fmt::format("{} on {}", ClassName(object), component->node().Path());
  }
  return ClassName(object);
}

}  // namespace

std::string ClassName(const Object& object) {
  const char* mangled = typeid(object).name();
  // The demangler allocates with malloc, hence the free; if it fails it gives null, and the raw
  // name is returned.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : mangled;
}

void LogCurrentException(const Object& culprit) {
  std::string what = "unknown exception";
  try {
    // Rethrows the current exception to learn its type, so this must run inside a handler:
    // elsewhere a bare throw terminates the program.
    throw;
  } catch (const std::exception& exception) {
    what = exception.what();
  } catch (...) {
  }
  platform::log::Write(platform::log::Type::Exception, fmt::format("{}: {}", Describe(culprit), what));
}

}  // namespace engine
