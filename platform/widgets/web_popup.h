#pragma once

#include <memory>
#include <string_view>

#include "platform/storage/files.h"
#include "platform/widgets/scroll_view.h"

namespace quibbix {

class HtmlPage;

/// Shows an HTML file of the resource folder, which is also the base of its style sheets and images.
class WebPopup : public ScrollView {
public:
    WebPopup(Stage& stage, const Rect& box, const Files& files, std::string_view page);
    ~WebPopup() override;

    void draw(Graphics& graphics, const Placement& placement) const override;

private:
    std::unique_ptr<HtmlPage> page_;
};

}  // namespace quibbix
