#pragma once

#include <string>
#include <utility>

#include "framework/ui.h"

/// Shows the busy indicator now, over `parent` or the default canvas. The callback that it returns closes it, and
/// passes its arguments on to `then`: `API::SyncTime(BusyUntil([](bool success) {...}))`.
auto BusyUntil(auto then, engine::Node* parent = nullptr) {
  return [indicator = Tarnwell::UI::ShowIndicator(parent), then = std::move(then)](const auto&... results) {
    if (indicator) indicator->Close();
    then(results...);
  };
}

/// Shows the text of an error key, or "no network" for none, as an alert over `parent` or the default canvas.
void AlertError(const std::string& errorKey = {}, engine::Node* parent = nullptr);

/// The callback for a request that answers `(success)` or `(success, errorKey)`, with the busy indicator over `parent`
/// until then. A failure is shown as an alert there, unless `parent` is gone. `onSuccess` runs even then, so that what
/// the backend has confirmed is still granted or charged: let it capture Refs and values.
auto BusyRequest(engine::Node* parent, auto onSuccess) {
  return BusyUntil(
      [hadParent = parent != nullptr, place = engine::Ref<engine::Node>(parent), onSuccess = std::move(onSuccess)](
          bool success, const std::string& errorKey = {}) {
        if (success) {
          onSuccess();
        } else if (place || !hadParent) {
          AlertError(errorKey, place.Get());
        }
      },
      parent);
}
