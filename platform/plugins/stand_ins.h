#pragma once

#include <memory>

#include "platform/plugins/plugins.h"

namespace quibbix {

class Platform;

/// These two talk to the development server, at the deployment's `pushService` and `socialService`.
std::unique_ptr<PushPlugin> makePushStandIn(Platform& platform);
std::unique_ptr<SocialPlugin> makeSocialStandIn(Platform& platform);

/// Shows nothing.
std::unique_ptr<AdsPlugin> makeAdsStandIn();

}  // namespace quibbix
