/*
 * Answers price requests and runs one purchase at a time, handing out both answers from Poll. An
 * open purchase has no outcome while its sheet is up; the sheet's callback fills it in through a
 * weak pointer, so a decision that comes after Stop changes nothing.
 */
#include "platform/app_store.h"

#include <stdexcept>
#include <utility>

#include "platform/json.h"
#include "platform/settings.h"

namespace platform {
namespace {

AppStore::Prices ReadPrices() {
  AppStore::Prices prices;
  const Json& setting = settings::Get("storePrices");
  if (!setting.is_object()) return prices;
  for (const auto& [productId, price] : setting.items()) {
    if (price.is_string()) prices[productId] = price.get<std::string>();
  }
  return prices;
}

}  // namespace

void AppStore::Purchase(const std::string& productId, std::function<void(Outcome)> done) {
  if (IsBusy()) throw std::logic_error("The store is asked for " + productId + " before the last purchase has ended");

  // The outcome stays as it is if the sheet cannot be shown.
  purchase_ = std::make_shared<OpenPurchase>(OpenPurchase{std::move(done), Outcome::Unavailable});
  // No sheet is shown for an empty id, and the next Poll answers Unavailable.
  if (productId.empty()) return;
  RunLogged([&] {
    sheet_(productId, [purchase = std::weak_ptr(purchase_)](bool bought) {
      if (const auto open = purchase.lock()) open->outcome = bought ? Outcome::Purchased : Outcome::Cancelled;
    });
    purchase_->outcome.reset();
  });
}

void AppStore::Poll() {
  if (pricesWanted_) std::exchange(pricesWanted_, {})(ReadPrices());
  if (!purchase_ || !purchase_->outcome) return;
  // The purchase is closed before its handler runs, so the handler may start another at once.
  const auto ended = std::exchange(purchase_, nullptr);
  ended->done(*ended->outcome);
}

void AppStore::Stop() {
  pricesWanted_ = {};
  purchase_.reset();
}

}  // namespace platform
