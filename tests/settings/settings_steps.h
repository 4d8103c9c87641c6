#pragma once

#include <algorithm>

#include "tests/support/phone.h"

namespace quibbix::settings {

using Texts = std::vector<std::string>;

inline std::vector<ScreenItem> itemsOfKind(const Phone& phone, ScreenItem::Kind kind) {
    auto items = phone.items();
    std::erase_if(items, [kind](const ScreenItem& item) { return item.kind != kind; });
    std::ranges::sort(items, {}, [](const ScreenItem& item) { return item.box.y; });
    return items;
}

inline void scrollMenu(Phone& phone, float by) {
    phone.drag({160, 250}, {160, 250 + by});
    phone.wait(400ms);
}

/// Scrolls to the row if it is out of sight.
inline void chooseRow(Phone& phone, std::string_view label) {
    for (const float by : {-250.F, 250.F}) {
        if (!phone.sees(label)) scrollMenu(phone, by);
    }
    phone.choose(label);
}

/// Fills the open dialog's fields from the top, and presses a button.
inline void submit(Phone& phone, const Texts& typed, std::string_view button) {
    const auto fields = itemsOfKind(phone, ScreenItem::Kind::Field);
    if (fields.size() != typed.size()) throw DriverError(std::to_string(fields.size()) + " fields are on show");
    for (std::size_t index = 0; index < fields.size(); ++index) {
        phone.fill(fields[index].box.centre(), typed[index]);
    }
    phone.choose(button);
}

/// Zoom, then sound.
inline std::vector<ScreenItem> switches(const Phone& phone) {
    return itemsOfKind(phone, ScreenItem::Kind::Switch);
}

}  // namespace quibbix::settings
