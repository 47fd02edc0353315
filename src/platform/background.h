#pragma once

#include <functional>

namespace platform {

/// Work that would hold up a frame, such as compressing a picture.
using BackgroundWork = std::function<std::function<void()>()>;

/// Runs `work` on a thread of its own, then, on the main thread during a later `Poll`, the callback that it returns.
/// Until then it counts as a request in flight. `Stop` waits for the work and drops its callback. The work must touch
/// nothing that the main thread changes meanwhile, so give it copies.
void RunInBackground(BackgroundWork work);

}  // namespace platform
