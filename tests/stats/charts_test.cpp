/*
 * Checks the path from a series of scores to a picture on the statistics screen: scaling to
 * percentages, building the query for the chart service, and showing one list's chart at a time.
 * The first tests call the functions directly. The Charts fixture opens the statistics on a
 * scripted phone, where a test compares the charts in view with the files stored in documents.
 * servePictures must come before open, since opening sends the requests.
 */
#include <set>

#include "stats/charts/chart_request.h"
#include "stats/charts/scaled_series.h"
#include "tests/stats/stats_phone.h"

namespace quibbix::stats {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

const std::string fills = "chf=a%2Cs%2C000000%7Cbg%2Cs%2CFFFFFF";
constexpr std::string_view noChart = "No graph avaiable";

TEST(ChartRequest, EscapesAllButLettersAndDigits) {
    // A line feed goes out as the pair %0D%0A, and ä as its two UTF-8 bytes.
    EXPECT_EQ(encodeString("a b-c/Z9._~+\nä"), "a+b%2Dc%2FZ9%2E%5F%7E%2B%0D%0A%C3%A4");
}

TEST(ChartRequest, HasTheKeysOfEachKindInOrder) {
    const ChartRequest line = newLine(
        {.mode = LineChart::Mode::Xy, .look = {.legendSize = {{3, 4}}, .labels = "a"}, .max = 37.5, .axis = "y"});
    EXPECT_EQ(line.query, fills +
                              "&chs=200x200&cht=lxy&chco=0000FF&chd=&chdl=&chdlp=r&chxr=0%2C0%2C37%2E5&chxd=0%2C37%2E5"
                              "&chls=&chts=000000%2C11%2E5&chma=0%2C0%2C0%2C0&chtt=&chl=a%7C3%2C4");
    EXPECT_EQ(newPie({.mode = PieChart::Mode::Solid, .frame = {.data = "t:1,2"}, .look = {.labels = "a|b"}}).query,
              fills +
                  "&chs=200x200&cht=p3&chco=0000FF&chds=0%2C200&chd=t%3A1%2C2&chdl=&chdlp=r&chxr=0%2C0%2C200"
                  "&chxd=0%2C200&chp=1&chtt=&chts=000000%2C11%2E5&chma=0%2C0%2C0%2C0&chl=a%7Cb");
    const ChartRequest code = newQR({.frame = {.data = "a&b", .width = 80, .x = 100, .y = 50}});
    EXPECT_EQ(code.query, fills + "&chs=80x80&cht=qr&chld=L%7C4&chl=a%26b&choe=UTF-8");
    // x and y are the centre, and the width sets both sides: 100 - 40 = 60 and 50 - 40 = 10.
    EXPECT_EQ(code.box, (Rect{60, 10, 80, 80}));
}

TEST(ScaledSeries, RunsLevelOverGapsAndNeedsTwoPoints) {
    const std::pair<std::vector<double>, std::string_view> cases[]{{{10, 20, 0, 40}, "t:25,50,50,100 of 40"},
                                                                   {{0, 30}, "t:0,100 of 30"},
                                                                   {{1000, 5, 900}, "t:100,100,90 of 1000"},
                                                                   {{37.5, 12.25}, "t:100,32 of 37.5"},
                                                                   {{-1e15, 0.5, -3}, "t:0,100,100 of 0.5"},
                                                                   {{50, 0, 0}, "none"},
                                                                   {{50}, "none"},
                                                                   {{0, 0}, "none"},
                                                                   {{-4, -2}, "none"},
                                                                   {{}, "none"}};
    for (const auto& [series, expected] : cases) {
        const auto scaled = scaleSeries(series);
        EXPECT_EQ(scaled ? fmt::format("{} of {:g}", scaled->data, scaled->max) : "none", expected);
    }
}

class Charts : public testing::Test {
protected:
    Charts() { phone.openStatistics(); }

    void servePictures() { phone.net.answer("chart", phone.home.read(installedResources() / "images/graph.png")); }

    // Forgets earlier requests first, so that counts and the last request belong to this showing.
    void open() {
        phone.net.forgetSent();
        phone.scrollTo("images/graph.png");
        phone.choose("images/graph.png");
    }

    std::vector<std::string> chartsInView() const {
        std::vector<std::string> names;
        for (const ScreenItem& item : phone.items()) {
            if (item.name.starts_with("chart_")) names.push_back(item.name);
        }
        return names;
    }

    // A directory is listed in no fixed order, and the set makes two results comparable.
    std::set<std::string> chartFiles() const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(phone.home.path() / "documents")) {
            if (const std::string name = file.path().filename(); name.starts_with("chart_lc_")) names.insert(name);
        }
        return names;
    }

    StatsPhone phone;
};

TEST_F(Charts, ShowOneListAtATime) {
    servePictures();
    open();
    const auto sent = phone.net.sent("chart");
    ASSERT_EQ(sent.size(), 3);
    // The same data and top value as the first scaled series above, now escaped: %3A is the colon
    // and %2C the comma.
    EXPECT_THAT(sent[0].url,
                EndsWith("/chart?" + fills +
                         "&chs=320x487&cht=lc&chco=008000&chd=t%3A25%2C50%2C50%2C100&chdl=&chdlp=b&chxr=0%2C0%2C40"
                         "&chxd=0%2C40&chls=&chts=000000%2C11%2E5&chma=20%2C0%2C0%2C20"
                         "&chtt=Average+score%2Fround+%2D+English&chxt=y&chxl=1&chxp="));
    EXPECT_EQ(sent[2].field("chtt"), "Average score/round - All");

    const auto all = chartsInView();
    ASSERT_EQ(all.size(), 1);
    EXPECT_FALSE(phone.sees(noChart));
    phone.choose(swedishFlag);
    EXPECT_THAT(chartsInView(), ElementsAre(testing::Ne(all[0])));
    phone.choose(norwegianFlag);
    EXPECT_THAT(chartsInView(), ElementsAre());
    EXPECT_TRUE(phone.sees(noChart));
    phone.choose("All");
    // Coming back to a list shows the picture it had before.
    EXPECT_EQ(chartsInView(), all);
}

TEST_F(Charts, CloseOnOnePressAndAreReplacedAtTheNextShowing) {
    servePictures();
    open();
    const auto first = chartFiles();
    EXPECT_EQ(first.size(), 3);
    phone.back();
    phone.settle();
    EXPECT_EQ(phone.scene(), scene::statistics);
    EXPECT_EQ(phone.overlay(), scene::sb);
    EXPECT_THAT(chartsInView(), ElementsAre());

    phone.flipSpecial();
    open();
    EXPECT_EQ(phone.net.last("chart").field("chd"), "t:100,32");
    // Exactly one file with a new name, so the three from the first showing must be gone.
    EXPECT_THAT(chartFiles(), ElementsAre(testing::Not(testing::AnyOfArray(first))));
    EXPECT_TRUE(phone.sees(noChart));
    phone.choose("Back");
    phone.back();
    phone.settle();
    EXPECT_EQ(phone.scene(), scene::find);
}

TEST_F(Charts, ASilentServiceIsWaitedForOnceInEachShowing) {
    open();
    // With no answer to the first chart the other two are not asked for, so the player waits 3
    // seconds and not 9.
    ASSERT_EQ(phone.net.sent("chart").size(), 1);
    EXPECT_EQ(phone.net.last("chart").timeout, 3s);
    EXPECT_TRUE(phone.sees(noChart));

    phone.choose("Back");
    phone.net.answer("chart", "<html>Not found</html>", 404);
    open();
    // A 404 is an answer, so all three charts are tried, and the earlier silence does not count in
    // a new showing. The error page must not be stored as a picture.
    EXPECT_EQ(phone.net.sent("chart").size(), 3);
    EXPECT_TRUE(phone.sees(noChart));
    EXPECT_THAT(chartFiles(), ElementsAre());
}

TEST_F(Charts, KeepTheScoreBarAwayWhileOpenAndFromTheNextScreen) {
    servePictures();
    phone.enter(scene::find);
    phone.enter(scene::statistics);
    open();
    // Statistics that arrive late must not bring the score bar back over the open chart.
    phone.reply("get_all_lang_stats.php", usualStats());
    EXPECT_EQ(phone.overlay(), scene::graph);

    phone.choose("Back");
    open();
    phone.enter(scene::find);
    EXPECT_EQ(phone.overlay(), "");
    EXPECT_THAT(chartsInView(), ElementsAre());
}

}  // namespace
}  // namespace quibbix::stats
