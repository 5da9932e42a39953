#pragma once

#include <functional>
#include <string_view>

#include "platform/devices.h"

namespace kelvantor {

// Stands where an advertising service would: five plain seconds that may be skipped. It covers the
// whole screen, takes all input, and runs whatever the time scale.
class InterludeVideo : public RewardedVideo {
 public:
  bool IsReady(std::string_view placement) override;

  // Throws unless it is ready.
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;
};

}  // namespace kelvantor
