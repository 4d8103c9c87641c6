#include "platform/plugins/stand_ins.h"

namespace quibbix {
namespace {

class AdsStandIn final : public AdsPlugin {
public:
    void init(std::string_view /*provider*/, std::string_view /*identifier*/) override {}
    void setCurrentProvider(std::string_view /*provider*/) override {}
    void showInterstitial(std::optional<Point> /*position*/) override {}
};

}  // namespace

std::unique_ptr<AdsPlugin> makeAdsStandIn() {
    return std::make_unique<AdsStandIn>();
}

}  // namespace quibbix
