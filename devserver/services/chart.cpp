/*
 * Turns the fields of a chart request into a PNG. `ListField` splits a field and checks each piece
 * as it is read, and `drawChart` fills a `LineChart` from the pieces and hands it to `drawPng`.
 */
#include "devserver/core/parsing.h"
#include "devserver/routes.h"
#include "devserver/services/line_chart.h"

namespace quibbix::devserver {
namespace {

/// A field that is a list, like "320x400" or "000000,11.5".
class ListField {
public:
    // Something must follow the prefix: "t:" alone fails, while "t:40,55" gives "40" and "55". The
    // pieces are copied because the views die with the local `text`.
    ListField(const Form& form, const std::string& key, char separator, std::string_view prefix = "") : key_(key) {
        const std::string text = form.text(key);
        checkField(key, text.starts_with(prefix) && text.size() > prefix.size());
        for (const std::string_view piece : split(std::string_view(text).substr(prefix.size()), separator)) {
            pieces_.emplace_back(piece);
        }
    }

    [[nodiscard]] std::size_t size() const { return pieces_.size(); }

    [[nodiscard]] double number(std::size_t index, double least, double most) const {
        // A piece that is no number becomes a value just below the range, so the one check rejects
        // both kinds of bad input.
        const double value = parseNumber<double>(at(index)).value_or(least - 1);
        checkField(key_, value >= least && value <= most);
        return value;
    }

    [[nodiscard]] std::uint32_t colour(std::size_t index) const {
        const std::string& digits = at(index);
        // After this check `stoul` cannot fail, and the result fits in 24 bits.
        checkField(key_, digits.size() == 6 && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos);
        return std::stoul(digits, nullptr, 16);
    }

private:
    [[nodiscard]] const std::string& at(std::size_t index) const {
        // A list with too few pieces is reported as a bad field instead of being read past its
        // end.
        checkField(key_, index < size());
        return pieces_[index];
    }

    std::string key_;
    std::vector<std::string> pieces_;
};

Reply drawChart(const Call& call) {
    checkField("cht", call.form.text("cht") == "lc");
    const ListField size(call.form, "chs", 'x');
    const ListField titleStyle(call.form, "chts", ',');
    const ListField fills(call.form, "chf", ',');
    // Positions in the lists matter: `chts` is colour then size, so "000000,12" makes a title of
    // 16 pixels; `chxr` has the maximum third, and the last piece of `chf` is the background. The
    // lower limit of 0.001 keeps `max` above zero, which the logarithm in `gridStep` needs.
    LineChart chart{.width = static_cast<int>(size.number(0, 1, 2000)),
                    .height = static_cast<int>(size.number(1, 1, 2000)),
                    .title = call.form.text("chtt"),
                    // Points, at 96 pixels to the inch.
                    .titleSize = titleStyle.number(1, 1, 100) * 4 / 3,
                    .max = ListField(call.form, "chxr", ',').number(2, 0.001, 1e9),
                    .lineColour = ListField(call.form, "chco", ',').colour(0),
                    .textColour = titleStyle.colour(0),
                    .background = fills.colour(fills.size() - 1)};

    // The data are percentages of the axis.
    const ListField data(call.form, "chd", ',', "t:");
    for (std::size_t i = 0; i < data.size(); ++i) {
        // With a maximum of 250, a figure of 40 becomes 100.
        chart.values.push_back(data.number(i, 0, 100) * chart.max / 100);
    }
    return {drawPng(chart), "image/png"};
}

}  // namespace

void addChartRoutes(Routes& routes) {
    routes["GET /chart"] = drawChart;
}

}  // namespace quibbix::devserver
