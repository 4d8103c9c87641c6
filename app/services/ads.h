#pragma once

#include "app/app.h"

namespace quibbix {

/// An interstitial, for the accounts and devices that get one.
void showAds(App& app);

}  // namespace quibbix
