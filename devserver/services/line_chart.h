#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quibbix::devserver {

struct LineChart {
    int width;
    int height;
    std::string title;
    double titleSize;
    /// From 0 to `max`, evenly spaced from left to right. There is at least one.
    std::vector<double> values;
    double max;
    /// Colours are 0xRRGGBB.
    std::uint32_t lineColour;
    std::uint32_t textColour;
    std::uint32_t background;
};

/// A PNG of twice the chart's size, which stays crisp on a dense screen.
std::string drawPng(const LineChart& chart);

}  // namespace quibbix::devserver
