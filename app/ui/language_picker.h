#pragma once

#include "app/ui/dialog.h"

namespace quibbix {

struct LanguageChoice {
    std::size_t count = 0;  ///< Offers the first so many of `languageFlags`.
    std::size_t chosen = 0;
    std::function<void(std::size_t index)> onPick;
    bool closesOnTouchOutside = true;
    Action onCloseButton;
};

/// A pick takes effect at once, and the picker stays open.
class LanguagePicker : public Dialog {
public:
    LanguagePicker(Stage& stage, App& app, LanguageChoice choice);

private:
    LanguageChoice choice_;
};

/// The choice of the menu language: a pick sets `currentLang` and stores it.
LanguageChoice menuLanguageChoice(App& app);

}  // namespace quibbix
