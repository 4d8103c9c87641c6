#include "platform/system/device.h"

namespace quibbix {

Size contentSizeOf(const Device& device) {
    if (device.model.starts_with("iPad")) return {360, 480};
    if (device.model.starts_with("iP")) return {320, device.screen.height > 960 ? 568.F : 480.F};
    // A ratio above 1.72, without a division, so that exactly 1.72 cannot round upwards.
    const bool tall = device.screen.height * 100 > device.screen.width * 172;
    return {320, tall ? 570.F : 512.F};
}

}  // namespace quibbix
