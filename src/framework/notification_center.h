#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The callback of a subscription. It takes nothing, or the event's argument in exactly the type that was posted:
/// objects travel as plain pointers (`[](MDEngine* engine) {...}`) and everything else by value.
class EventHandler {
 public:
  EventHandler() = default;
  EventHandler(std::nullptr_t) {}

  template <class Callback>
  EventHandler(Callback callback) : call_(Adapt(std::function(std::move(callback)))) {}

  void operator()(const std::any& obj) const {
    if (call_) call_(obj);
  }

 private:
  using Call = std::function<void(const std::any&)>;

  [[noreturn]] static void ThrowWrongType(const std::type_info& posted, const std::type_info& wanted);

  static Call Adapt(Call callback) { return callback; }
  static Call Adapt(std::function<void()> callback);

  template <class Argument>
  static Call Adapt(std::function<void(Argument)> callback) {
    return [callback = std::move(callback)](const std::any& obj) {
      const auto* argument = std::any_cast<std::remove_cvref_t<Argument>>(&obj);
      if (!argument) ThrowWrongType(obj.type(), typeid(Argument));
      callback(*argument);
    };
  }

  Call call_;
};

/// One subscription to a named event.
struct Notification {
  std::string name;
  const void* listener;
  EventHandler action;

  void Notify(const std::any& obj) const { action(obj); }
};

/// The hub through which models announce changes. Components subscribe through Tarnwell::Behaviour, which also ends
/// their subscriptions.
class NotificationCenter {
 public:
  static void AddEventListener(std::string_view name, const void* listener, EventHandler action);

  /// Removes the listener's oldest subscription to that name.
  static void RemoveEventListener(std::string_view name, const void* listener);
  static void RemoveAllEventListeners(const void* listener);

  /// Calls, oldest first, those who were subscribed when the post began. A handler's exception reaches the poster.
  static void PostEvent(std::string_view name, const std::any& obj = {});

 private:
  static std::vector<Notification>& Notifications();
};
