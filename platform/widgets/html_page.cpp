/*
 * Turns an HTML resource into nodes under a target, with litehtml doing the parsing and layout.
 * Renderer is the container that the library calls back: for fonts, text widths and image sizes
 * during layout, then for drawing. Backgrounds, borders and list markers become nodes at once,
 * while words are gathered into runs and added after the drawing. The document is kept, so that a
 * later tap can be passed to it and come back as a link to open.
 */
#include "platform/widgets/html_page.h"

#include <cmath>

#include <litehtml/litehtml.h>

#include "platform/core/log.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/system/openers.h"

namespace quibbix {
namespace {

namespace html = litehtml;

// The library comes without the styles that a browser starts from.
constexpr const char* baseStyles = R"(
    html, body, div, p, h1, h2, h3, ul, br { display: block }
    head, link, meta, script, style, title { display: none }
    body { margin: 8px }
    p, h1, h2, h3, ul { margin: 1em 0 }
    h1, h2, h3, b, strong, th { font-weight: bold }
    a { color: #0E6A76; text-decoration: underline }
    ul { padding-left: 20px; list-style-type: disc }
    li { display: list-item }
    img { display: inline-block }
    table { display: table; border-collapse: separate }
    tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell }
)";

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

Rect toRect(const html::position& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

Colour toColour(const html::web_color& colour) {
    return {colour.red, colour.green, colour.blue, static_cast<float>(colour.alpha) / 255};
}

}  // namespace

// The target must outlive this object, because a tapped link reaches the shell through it.
class HtmlPage::Renderer final : public html::document_container {
public:
    Renderer(Node& target, Size view, const Files& files, std::string_view name)
        : target_(target), view_(view), files_(files) {
        // The order matters: the styles must be in the context before the document is created, the
        // layout must exist before it is drawn, and drawing fills the runs that addTexts puts
        // down.
        context_.load_master_stylesheet(baseStyles);
        document_ = html::document::createFromUTF8(read(name).c_str(), this, &context_);
        document_->render(whole(view.width));
        // Without a clip the whole page is drawn, including what lies below the view.
        document_->draw(0, 0, 0, nullptr);
        addTexts();
    }

    html::document& document() const { return *document_; }

private:
    struct Face {
        Font font;
        bool underlined = false;
    };

    /// Words that follow each other on a line, in one face and colour.
    struct Run {
        std::string text;
        html::uint_ptr face = 0;
        Colour colour;
        Rect box;
    };

    Graphics& graphics() const { return target_.stage().graphics(); }

    std::string read(std::string_view name) const {
        FileContent content = files_.readResource(name);
        // A failure is logged and not thrown, so a missing stylesheet does not stop the page.
        if (!content) logLine("cannot read {}", name);
        return std::move(content.bytes);
    }

    void fill(const Rect& box, const html::web_color& colour, float cornerRadius = 0) {
        // Borders without width and transparent backgrounds would only add nodes that show
        // nothing.
        if (colour.alpha > 0 && !box.empty()) target_.add<Rectangle>(box, toColour(colour), cornerRadius);
    }

    void addTexts() {
        // Lies off the page, so that the first run takes its own x.
        Point laidOutEnd{-1, -1};
        float end = 0;
        for (const auto& [text, face, colour, box] : runs_) {
            // The layout counts in whole units, so a run starts where the one before it really ended.
            const float x = box.point(anchor::left) == laidOutEnd ? end : box.x;
            // Say a run is laid out from 10 to 60 but its text really ends at 60.4. The next run,
            // laid out at 60, then starts at 60.4; one laid out anywhere else keeps its own x.
            laidOutEnd = box.point(anchor::right);
            const auto& [font, underlined] = faces_[face - 1];
            const TextStyle style{.size = font.size, .weight = font.weight, .colour = colour, .anchor = anchor::left};
            const Rect drawn = target_.add<Text>(text, Point{x, box.centre().y}, style).box();
            // The ascent leads from the top of the text to its baseline, and the line lies one
            // unit below that, as wide as the text really is.
            if (underlined) target_.add<Rectangle>(Rect{x, drawn.y + font.ascent() + 1, drawn.width, 1}, colour);
            end = drawn.right();
        }
    }

    // Family and slant are ignored, and the weight comes down to two: Bold from 600 upwards,
    // Regular below.
    html::uint_ptr create_font(const char* /*family*/, int size, int weight, html::font_style /*style*/,
                               unsigned decoration, html::font_metrics* metrics) override {
        const Font font{static_cast<float>(size), weight >= 600 ? Weight::Bold : Weight::Regular};
        metrics->height = whole(font.lineHeight());
        metrics->ascent = whole(font.ascent());
        // Derived from the two rounded values, so that ascent and descent add up to the height.
        // Rounded by itself it could be off by one.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        // Spaces must be drawn as well: they fill the gaps between words, without which draw_text
        // would find no words that touch and could not join them.
        metrics->draw_spaces = true;
        faces_.push_back({font, (decoration & html::font_decoration_underline) != 0});
        // Counted from 1: to the library, 0 is no font.
        return faces_.size();
    }

    // A word 20.4 wide counts as 20 in the layout. This rounding is what addTexts makes up for.
    int text_width(const char* text, html::uint_ptr face) override {
        return whole(graphics().textWidth(text, faces_[face - 1].font));
    }

    void draw_text(html::uint_ptr /*context*/, const char* text, html::uint_ptr face, html::web_color colour,
                   const html::position& position) override {
        const Run word{text, face, toColour(colour), toRect(position)};
        // The word joins the last run if face and colour agree and it begins exactly where the run
        // ends. Comparing floats for equality works because the boxes come from whole numbers. A
        // word from 30 to 55 after a run from 10 to 30 makes that run 45 wide.
        if (runs_.empty() || runs_.back().face != face || runs_.back().colour != word.colour ||
            runs_.back().box.point(anchor::right) != word.box.point(anchor::left)) {
            return runs_.push_back(word);
        }
        runs_.back().text += word.text;
        runs_.back().box.width += word.box.width;
    }

    void draw_background(html::uint_ptr /*context*/, const html::background_paint& paint) override {
        // A rectangle has one radius, so the top left corner's serves for all four.
        fill(toRect(paint.clip_box), paint.color, static_cast<float>(paint.border_radius.top_left_x));
        if (paint.image.empty()) return;
        // The library draws img elements through this call too. The picture is placed once, so a
        // repeating background shows a single tile.
        target_.add<Image>(
            paint.image, toRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}));
    }

    void draw_borders(html::uint_ptr /*context*/, const html::borders& borders, const html::position& box,
                      bool /*isRoot*/) override {
        const auto& [left, top, right, bottom, radius] = borders;
        // Each side is a filled strip, whatever its line style. The strips overlap at the corners,
        // so their order decides which colour shows there. In a box from 10 to 110, a right border
        // 2 wide starts at 108.
        fill(toRect({box.x, box.y, left.width, box.height}), left.color);
        fill(toRect({box.x, box.y, box.width, top.width}), top.color);
        fill(toRect({box.right() - right.width, box.y, right.width, box.height}), right.color);
        fill(toRect({box.x, box.bottom() - bottom.width, box.width, bottom.width}), bottom.color);
    }

    void draw_list_marker(html::uint_ptr /*context*/, const html::list_marker& marker) override {
        // A radius of half the width makes a square marker a disc, whatever the list's marker
        // type.
        fill(toRect(marker.pos), marker.color, static_cast<float>(marker.pos.width) / 2);
    }

    void get_image_size(const char* path, const char* /*base*/, html::size& size) override {
        const Size found = graphics().picture(path, Folder::Resources).size;
        size.width = whole(found.width);
        size.height = whole(found.height);
    }

    // The path serves as a resource name as it stands; no base address is joined to it.
    void import_css(std::string& text, const std::string& path, std::string& /*base*/) override { text = read(path); }

    void on_anchor_click(const char* url, const html::element::ptr& /*anchor*/) override {
        // The result is dropped, so a link that is neither http nor https does nothing.
        openUrl(target_.stage().shell(), url);
    }

    void get_client_rect(html::position& box) const override { box = {0, 0, whole(view_.width), whole(view_.height)}; }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = whole(view_.width);
        media.height = media.device_height = whole(view_.height);
    }

    // Multiplies before dividing to lose less in whole numbers: 10 points give 40 / 3 = 13, where
    // 10 / 3 * 4 would give 12.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 14; }
    const char* get_default_font_name() const override { return "Inter"; }

    // What a browser has and a help page does without.
    void delete_font(html::uint_ptr) override {}
    // Nothing to fetch ahead: get_image_size looks a picture up when the layout asks for it.
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    // Null tells the library to create its own element for the tag.
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        return nullptr;
    }

    Node& target_;
    Size view_;
    const Files& files_;
    // A face's number is its place here plus one, so entries must not be removed or reordered
    // while the document lives.
    std::vector<Face> faces_;
    std::vector<Run> runs_;
    // Declared before the document, which refers to it, and therefore destroyed after it.
    html::context context_;
    html::document::ptr document_;
};

HtmlPage::HtmlPage(Node& target, Size view, const Files& files, std::string_view name)
    : renderer_(std::make_unique<Renderer>(target, view, files, name)) {}

// Stands here because unique_ptr needs the complete Renderer to delete it, and the header only
// declares that class.
HtmlPage::~HtmlPage() = default;

float HtmlPage::height() const {
    return static_cast<float>(renderer_->document().height());
}

void HtmlPage::tap(Point point) {
    const int x = whole(point.x);
    const int y = whole(point.y);
    html::position::vector changed;
    // The library follows a link on a press and a release over it, so a tap sends both at the same
    // spot. The point goes in twice, as page and as window position. The changed areas are
    // ignored, since the page is drawn once.
    renderer_->document().on_lbutton_down(x, y, x, y, changed);
    renderer_->document().on_lbutton_up(x, y, x, y, changed);
}

}  // namespace quibbix
