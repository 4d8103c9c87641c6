#pragma once

namespace quibbix {

/// Loads the shared library unless it is loaded, and leaves it so. Throws a `LaunchError` when it cannot.
void* findInLibrary(const char* library, const char* function);

}  // namespace quibbix

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name being declared.
/// Stands in for a C function, under its name, and loads its library on the first call. The network's and the sound's
/// libraries bring some fifty others with them, and the first frame need not wait for those.
#define QUIBBIX_LOAD_ON_CALL(library, function)                                                              \
    constexpr auto function = [](auto... arguments) {                                                        \
        static const auto real = reinterpret_cast<decltype(&::function)>(findInLibrary(library, #function)); \
        return real(arguments...);                                                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)
