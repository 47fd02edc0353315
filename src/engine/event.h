#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace engine {

/// A list of callbacks, called in the order in which they were added. A callback may add and remove others;
/// that takes effect from the next call.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(Callback callback) { listeners_.push_back({{}, false, std::move(callback)}); }

  /// Adds a callback that is dropped when `owner` is destroyed, so it may capture the owner's `this`.
  void Add(Object& owner, Callback callback) {
    Remove(nullptr);
    listeners_.push_back({owner, true, std::move(callback)});
  }

  /// Removes every callback of that owner.
  void Remove(Ref<Object> owner) {
    std::erase_if(listeners_, [&](const Listener& each) { return each.owned && each.owner == owner; });
  }

  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (!listener.owned || listener.owner) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    Ref<Object> owner;
    bool owned;
    Callback callback;
  };

  std::vector<Listener> listeners_;
};

}  // namespace engine
