/*
 * Keeps settings as one JSON object in a file. Reads and writes go through readSettings, and
 * loadSystemSettings fills the state from it at start-up, storing defaults for what is missing.
 */
#include "app/device/system_settings.h"

#include "app/records/json_fields.h"
#include "platform/text/strings.h"

namespace quibbix {
namespace {

constexpr std::string_view fileName = "systemSettings.txt";

Json readSettings(const Files& files) {
    Json settings = parseJson(files.read(fileName).bytes);
    // Content that is not an object counts as no settings, so store can add a key to it.
    if (!settings.is_object()) settings = Json::object();
    return settings;
}

bool store(Files& files, std::string_view key, Json value) {
    // Reads the whole file again, so that the other keys survive the write.
    Json settings = readSettings(files);
    settings[std::string(key)] = std::move(value);
    return files.write(fileName, toJsonText(settings));
}

}  // namespace

std::optional<std::string> getSystemSettings(const Files& files, std::string_view key) {
    const Json settings = readSettings(files);
    const Json& value = member(settings, key);
    // Null and false count as not stored. A default of 0 is written as the text "0", so it is
    // found again.
    if (value.is_null() || value == false) return std::nullopt;
    return asText(value).value_or("");
}

bool setSystemSettings(Files& files, std::string_view key, int value) {
    return store(files, key, value);
}

bool setSystemSettings(Files& files, std::string_view key, const std::string& value) {
    return store(files, key, value);
}

void loadSystemSettings(Files& files, const Device& device, State& state) {
    const auto load = [&](std::string_view key, int fallback) -> std::optional<double> {
        if (const auto stored = getSystemSettings(files, key)) return parseNumber(*stored);
        setSystemSettings(files, key, std::to_string(fallback));
        return fallback;
    };
    const int deviceLanguage =
        static_cast<int>(device.language == "sv" ? MenuLanguage::Swedish : MenuLanguage::English);
    const double language = load("language", deviceLanguage).value_or(0);
    // Compared before the cast, so 1.5 is refused and not cut down to 1. A refused value gives way
    // to the device's language but stays in the file.
    const bool known = language == 1 || language == 2;
    state.currentLang = static_cast<MenuLanguage>(known ? static_cast<int>(language) : deviceLanguage);
    state.doubleClickZoom = load("doubleClickZoom", 0) == 1;
    state.sound = load("sound", 1) == 1;
}

}  // namespace quibbix
