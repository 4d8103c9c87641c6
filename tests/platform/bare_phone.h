#pragma once

#include "platform/net/curl_http.h"
#include "platform/platform.h"
#include "platform/text/strings.h"
#include "tests/platform/installation.h"

namespace quibbix {

/// A platform with no app on it. It draws nothing and all its letters are equally wide; HTTP and files are real.
class BarePhone : private Clock, private Graphics, private Audio, private Shell {
    Millis now_{};
    Picture anyPicture_{.size = {30, 30}};
    std::string clipboard_;
    Disk disk_;
    std::unique_ptr<Http> http_ = makeCurlHttp();
    Deployment deployment_;

public:
    explicit BarePhone(const Installation& installed) : deployment_(installed.launch()) {}

    // Declared after the members it is given, because members are built in order of declaration
    // and destroyed in reverse.
    Platform platform{{deployment_, *this, *this, *http_, disk_, *this, *this}};
    std::vector<std::string> opened;

    Node& screen() const { return platform.stage.layer(Layer::Overlay); }

    void tap(Point point) {
        // Both phases happen at the same moment, as the clock does not move between them.
        platform.touch(TouchPhase::Began, 1, point);
        platform.touch(TouchPhase::Ended, 1, point);
    }

    /// Lets the requests under way finish, then the time go by.
    void pass(Millis time = 0ms) {
        // Replies are delivered before each look at the activity, since a handler may send another
        // request, which is then waited for too. A long poll does not count as busy and so does
        // not hold this up.
        for (platform.deliverReplies(); http_->activity() == Http::Activity::Busy; platform.deliverReplies()) {
            http_->wait(10ms);
        }
        now_ += time;
        platform.advance();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const ScreenItem& item : platform.stage.items()) {
            if (item.kind == ScreenItem::Kind::Text) found.push_back(item.name);
        }
        return found;
    }

private:
    Millis now() const override { return now_; }
    std::int64_t epochSeconds() const override { return 0; }
    double processorSeconds() const override { return 0; }

    const Picture& picture(std::string_view, Folder) override { return anyPicture_; }
    // Half the font size for each character: three characters at size 16 are 24 wide.
    float textWidth(std::string_view line, Font font) override { return splitCharacters(line).size() * font.size / 2; }
    void clipTo(const Rect&) override {}
    void fill(const Rect&, Colour, float) override {}
    void drawLine(Point, Point, float, Colour) override {}
    void drawImage(const Picture&, const Rect&, const ImageLook&) override {}
    void drawText(std::string_view, Point, Font, Colour) override {}

    void setMasterVolume(float) override {}
    void load(std::string_view) override {}
    void play(std::string_view, const PlayOptions&) override {}
    void stop(std::string_view) override {}
    void release(std::string_view) override {}

    // The address is noted in any case, and an empty one is answered with false.
    bool open(const std::string& url) override { return !opened.emplace_back(url).empty(); }
    void setBadge(int) override {}
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }
};

}  // namespace quibbix
