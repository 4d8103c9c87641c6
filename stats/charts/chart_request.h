#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace quibbix::stats {

/// What to ask of the chart service, and where the picture goes.
struct ChartRequest {
    std::string type;  ///< The service's code for the kind of chart.
    std::string query;
    Rect box;
};

/// The options of every kind of chart. Texts are in the service's own notation.
struct ChartFrame {
    std::string data;
    float width = 200;
    std::optional<float> height;  ///< The width, unless given.
    float x = 0;
    float y = 0;
    std::string transparency = "a,s,000000";
    std::string background = "bg,s,FFFFFF";
};

/// The options that line charts and pie charts share.
struct ChartLook {
    std::string title;
    std::string titleColour = "000000";
    double titleFontSize = 11.5;
    std::string legend;
    std::string legendPosition = "r";
    std::optional<std::array<double, 2>> legendSize;
    std::string labels;
    std::array<double, 4> margins{};
    std::string dataColours = "0000FF";
};

struct LineChart {
    enum class Mode { Standard, Spark, Xy };

    Mode mode = Mode::Standard;
    ChartFrame frame;
    ChartLook look;
    float anchorX = 0.5F;
    float anchorY = 0.5F;
    double max = 100;
    std::string dataStyle;
    std::string axis;
    std::string axisLabels;  ///< They take the place of the look's labels.
    std::string axisLabelPositions;
};

struct PieChart {
    enum class Mode { Flat, Solid, Concentric };

    Mode mode = Mode::Flat;
    ChartFrame frame;
    ChartLook look;
    double radians = 1;
    std::array<double, 2> scale{0, 200};
};

struct QrCode {
    ChartFrame frame;
    std::string encoding = "UTF-8";
    std::string errorCorrectionLevel = "L";
    int margin = 4;
};

ChartRequest newLine(const LineChart& chart);
ChartRequest newPie(const PieChart& chart);
ChartRequest newQR(const QrCode& code);

/// Stricter than a form's escaping: only letters and digits pass.
std::string encodeString(std::string_view text);

}  // namespace quibbix::stats
