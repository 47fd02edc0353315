#pragma once

#include <string>

namespace engine {

class Object;

/// The class name of a node or component, with its namespace.
std::string ClassName(const Object& object);

/// Logs the exception that is being handled, naming the object whose code threw it.
void LogCurrentException(const Object& culprit);

/// Runs a hook. An exception that leaves it is logged, and the frame goes on.
template <class Hook>
void Guard(const Object& owner, Hook&& hook) {
  try {
    hook();
  } catch (...) {
    LogCurrentException(owner);
  }
}

}  // namespace engine
