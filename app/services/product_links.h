#pragma once

#include "app/app.h"

namespace quibbix {

/// In the social network's app, or else on its web site.
void openSocialPage(App& app);
void openWebsite(App& app);
void openRatingPopup(App& app);

}  // namespace quibbix
