/*
 * Queues reports for the load and play calls in a shared state, and Poll hands them to the
 * listener; the advert's callback holds that state too, so it can finish after the network is
 * gone.
 */
#include "platform/ad_network.h"

#include <utility>

namespace platform {

void AdNetwork::OnInit(const Keys& keys) { hasSlot_ = !keys.adAppId.empty() && !keys.adSlotId.empty(); }

void AdNetwork::LoadAd() { state_->reports.push_back(hasSlot_ ? Report::CanPlay : Report::UnCanPlay); }

void AdNetwork::PlayAd() {
  if (state_->playing) return;
  if (hasSlot_) {
    RunLogged([this] {
      screen_([state = state_](bool watchedToTheEnd) {
        state->playing = false;
        if (watchedToTheEnd) state->reports.push_back(Report::OnAdPlayComplete);
        state->reports.push_back(Report::CloseAd);
      });
      state_->playing = true;
    });
  }
  state_->reports.push_back(state_->playing ? Report::AdShow : Report::OnPlayFail);
}

void AdNetwork::Poll() {
  // The list is swapped out first, so reports that a listener causes wait for the next Poll.
  for (const Report report : std::exchange(state_->reports, {})) RunLogged([&] { listener_(report); });
}

}  // namespace platform
