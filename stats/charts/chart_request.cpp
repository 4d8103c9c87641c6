/*
 * Line, pie and QR descriptions become query strings here, together with the box in which the
 * picture will stand. A `Query` starts with background, size and kind, and the chained calls
 * append one key after another until `done` hands out the request. Values that may hold
 * punctuation go through `encodeString`; those passed to `plain` go out as they are and must need
 * no escaping.
 */
#include "stats/charts/chart_request.h"

#include <span>

#include "stats/totals/figures.h"

namespace quibbix::stats {
namespace {

std::string commaSeparated(std::span<const double> numbers) {
    std::string text;
    for (const double number : numbers) {
        text += (text.empty() ? "" : ",") + figure(number);
    }
    return text;
}

/// A request in the making. The keys go out in the order in which they are added.
class Query {
public:
    // Without a height the box is square. `anchor` says which point of the box lies at the frame's
    // `x` and `y`, the centre unless the caller chooses otherwise.
    Query(const char* type, const ChartFrame& frame, Point anchor = anchor::centre)
        : request_{.type = type,
                   .box = Rect::around({frame.x, frame.y}, {frame.width, frame.height.value_or(frame.width)}, anchor)} {
        encoded("chf", frame.transparency + "|" + frame.background);
        plain("chs", figure(request_.box.width) + "x" + figure(request_.box.height));
        plain("cht", type);
    }

    Query& plain(std::string_view key, std::string_view value) {
        // The separator goes before a pair, not after it, so the query neither starts nor ends
        // with `&`.
        request_.query += fmt::format("{}{}={}", request_.query.empty() ? "" : "&", key, value);
        return *this;
    }

    Query& encoded(std::string_view key, std::string_view value) { return plain(key, encodeString(value)); }

    Query& legend(const ChartLook& look) { return encoded("chdl", look.legend).plain("chdlp", look.legendPosition); }
    // The axis is labelled up to the real maximum, even where the data were scaled to percentages
    // of it.
    Query& range(double max) { return encoded("chxr", "0,0," + figure(max)).encoded("chxd", "0," + figure(max)); }

    Query& titleStyleAndMargins(const ChartLook& look) {
        return encoded("chts", look.titleColour + "," + figure(look.titleFontSize))
            .encoded("chma", commaSeparated(look.margins));
    }

    Query& labels(const ChartLook& look) {
        // The two legend sizes, when given, follow the labels after a bar, as in `labels|a,b`.
        return encoded("chl", look.legendSize ? look.labels + "|" + commaSeparated(*look.legendSize) : look.labels);
    }

    ChartRequest done() const { return request_; }

private:
    ChartRequest request_;
};

}  // namespace

ChartRequest newLine(const LineChart& chart) {
    // Indexed by `LineChart::Mode`, so the codes must stay in the order of the enumerators.
    constexpr std::array types{"lc", "ls", "lxy"};
    Query query(types[static_cast<std::size_t>(chart.mode)], chart.frame, {chart.anchorX, chart.anchorY});
    query.encoded("chco", chart.look.dataColours)
        .encoded("chd", chart.frame.data)
        .legend(chart.look)
        .range(chart.max)
        .encoded("chls", chart.dataStyle)
        .titleStyleAndMargins(chart.look)
        .encoded("chtt", chart.look.title);
    // Axis labels replace the look's labels: a request carries either `chl` or the three axis
    // keys.
    if (chart.axisLabels.empty()) return query.labels(chart.look).done();
    return query.plain("chxt", chart.axis)
        .encoded("chxl", chart.axisLabels)
        .encoded("chxp", chart.axisLabelPositions)
        .done();
}

ChartRequest newPie(const PieChart& chart) {
    // Indexed by `PieChart::Mode`, in the same order.
    constexpr std::array types{"p", "p3", "pc"};
    return Query(types[static_cast<std::size_t>(chart.mode)], chart.frame)
        .encoded("chco", chart.look.dataColours)
        .encoded("chds", commaSeparated(chart.scale))
        .encoded("chd", chart.frame.data)
        .legend(chart.look)
        .range(chart.scale[1])
        .plain("chp", figure(chart.radians))
        .encoded("chtt", chart.look.title)
        .titleStyleAndMargins(chart.look)
        .labels(chart.look)
        .done();
}

ChartRequest newQR(const QrCode& code) {
    return Query("qr", code.frame)
        .encoded("chld", code.errorCorrectionLevel + "|" + figure(code.margin))
        .encoded("chl", code.frame.data)
        .plain("choe", code.encoding)
        .done();
}

std::string encodeString(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // A line break goes out as `%0D%0A`. This adds the first half, and the branch for other
        // bytes below adds the second.
        if (byte == '\n') encoded += "%0D";
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
            encoded += byte;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers. A UTF-8 "é"
            // becomes `%C3%A9`, and a comma `%2C`.
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace quibbix::stats
