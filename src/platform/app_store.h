#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

/// The app store. It asks the player to confirm each purchase, and charges no money. Answers arrive from `Poll`.
class AppStore final : public Service {
 public:
  enum class Outcome { Purchased, Cancelled, Unavailable };

  /// Price texts by product id.
  using Prices = std::map<std::string, std::string>;
  /// Puts the confirmation on screen, and later calls `decided` once. That is safe even after the store has gone.
  using Sheet = std::function<void(const std::string& productId, std::function<void(bool bought)> decided)>;

  explicit AppStore(Sheet sheet) : sheet_(std::move(sheet)) {}

  /// Answers with the setting "storePrices". A product that it leaves out has no price of the store's own.
  void RequestPrices(std::function<void(const Prices&)> done) { pricesWanted_ = std::move(done); }

  /// The store takes one purchase at a time.
  bool IsBusy() const { return purchase_ != nullptr; }
  /// `done` is called exactly once. Throws `std::logic_error` while the store is busy.
  void Purchase(const std::string& productId, std::function<void(Outcome)> done);

  void Poll() override;
  void Stop() override;

 private:
  struct OpenPurchase {
    std::function<void(Outcome)> done;
    std::optional<Outcome> outcome;
  };

  Sheet sheet_;
  std::function<void(const Prices&)> pricesWanted_;
  std::shared_ptr<OpenPurchase> purchase_;
};

}  // namespace platform
