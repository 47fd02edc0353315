/*
 * Keeps one list of subscriptions for the whole process and delivers a posted event to those with
 * its name. Subscribing appends, so the list runs from oldest to newest, and both removal and
 * delivery rely on that order. Callbacks of different shapes are adapted to one signature.
 */
#include "framework/notification_center.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

void EventHandler::ThrowWrongType(const std::type_info& posted, const std::type_info& wanted) {
  throw std::logic_error(
      fmt::format("An event carries a {}, but its handler takes a {}", posted.name(), wanted.name()));
}

// The argument is dropped unread, so a callback without parameters accepts an event of whatever
// type.
EventHandler::Call EventHandler::Adapt(std::function<void()> callback) {
  return [callback = std::move(callback)](const std::any&) { callback(); };
}

std::vector<Notification>& NotificationCenter::Notifications() {
  // Never destroyed: static models unsubscribe while the process ends.
  static auto& notifications = *new std::vector<Notification>;
  return notifications;
}

void NotificationCenter::AddEventListener(std::string_view name, const void* listener, EventHandler action) {
  Notifications().push_back({std::string(name), listener, std::move(action)});
}

void NotificationCenter::RemoveEventListener(std::string_view name, const void* listener) {
  const auto found = std::ranges::find_if(
      Notifications(), [&](const Notification& each) { return each.listener == listener && each.name == name; });
  if (found != Notifications().end()) Notifications().erase(found);
}

void NotificationCenter::RemoveAllEventListeners(const void* listener) {
  std::erase_if(Notifications(), [&](const Notification& each) { return each.listener == listener; });
}

void NotificationCenter::PostEvent(std::string_view name, const std::any& obj) {
  // Handlers may subscribe or unsubscribe while they run, which would invalidate a loop over the
  // live list. The copy also means that a subscription removed during the post is still called.
  std::vector<Notification> snapshot;
  for (const Notification& each : Notifications()) {
    if (each.name == name) snapshot.push_back(each);
  }
  for (const Notification& each : snapshot) each.Notify(obj);
}
