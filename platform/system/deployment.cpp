/*
 * Settles at launch what the rest of the program asks about its installation and device. The
 * constructor takes the language from the environment, lays the shipped file over it, then the
 * home folder's file over that, and last fetches the device's identifier. The shipped file decides
 * which settings exist; the home file can only change them. A fault in either stops the launch
 * with a `LaunchError`.
 */
#include "platform/system/deployment.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/crypto/digest.h"
#include "platform/storage/disk.h"

namespace quibbix {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view fileName = "deployment.json";
constexpr int smallestScreen = 100;
constexpr int largestScreen = 8192;
// Written as 32 hex digits.
constexpr std::size_t idBytes = 16;

[[noreturn]] void reject(const fs::path& file, std::string_view key, std::string_view fault) {
    throw LaunchError(fmt::format("{}: \"{}\" {}", file.string(), key, fault));
}

// The parser is told not to throw, so malformed text comes back as a discarded value. The callback
// notes each key as it passes: for `{"a": "x", "b": oops}` the message names "b". Returning true
// keeps every value.
json parseObject(const fs::path& file, const FileContent& content) {
    if (!content) throw LaunchError(fmt::format("{}: cannot be read", file.string()));
    std::string lastKey;
    const auto noteKey = [&lastKey](int, json::parse_event_t event, json& value) {
        if (event == json::parse_event_t::key) lastKey = value.get<std::string>();
        return true;
    };
    json parsed = json::parse(content.bytes, noteKey, false);
    if (parsed.is_object()) return parsed;
    if (parsed.is_discarded() && !lastKey.empty()) reject(file, lastKey, "is followed by malformed JSON");
    throw LaunchError(fmt::format("{}: is not a JSON object", file.string()));
}

std::string textOf(const fs::path& file, std::string_view key, const json& value) {
    if (!value.is_string()) reject(file, key, "must be a text");
    return value.get<std::string>();
}

Size screenOf(const fs::path& file, const json& value) {
    // Both bounds are allowed: 100 and 8192 pass, 99 does not.
    const auto isSide = [](const json& side) {
        return side.is_number() && side >= smallestScreen && side <= largestScreen;
    };
    if (!value.is_array() || value.size() != 2 || !std::all_of(value.begin(), value.end(), isSide)) {
        reject(file, "device.screen",
               fmt::format("must be [width, height], each from {} to {} pixels", smallestScreen, largestScreen));
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

void overrideDevice(Device& device, const fs::path& file, const json& values) {
    if (!values.is_object()) reject(file, "device", "must be an object");
    // Each key leads to the field it sets. The device's `id` is not among them, so a file that
    // names it is refused.
    const std::map<std::string_view, std::string*> texts{{"platformName", &device.platformName},
                                                         {"model", &device.model},
                                                         {"environment", &device.environment},
                                                         {"language", &device.language}};
    for (const auto& [key, value] : values.items()) {
        if (key == "screen") {
            device.screen = screenOf(file, value);
        } else if (texts.contains(key)) {
            *texts.at(key) = textOf(file, "device." + key, value);
        } else {
            // A misspelt key stops the launch instead of being passed over.
            reject(file, "device." + key, "is not a known key");
        }
    }
}

std::string desktopLanguage() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "pt_BR.UTF-8" gives "pt". With no separator, as in "de", the whole text is taken.
        std::string language = locale.substr(0, locale.find_first_of("_.@-"));
        // Ends the search rather than trying the next variable: `LC_ALL=C` means English even when
        // `LANG` names another language.
        if (language == "C" || language == "POSIX") break;
        // Desktops name the two written forms; the game knows one Norwegian.
        return language == "nb" || language == "nn" ? "no" : language;
    }
    return "en";
}

std::string deviceIdKeptIn(const fs::path& file) {
    Disk disk;
    const FileContent kept = disk.read(file);
    const bool isHex = kept.bytes.find_first_not_of("0123456789abcdef") == std::string::npos;
    // An empty or missing file passes the hex test, so the length has to be checked too.
    if (isHex && kept.bytes.size() == 2 * idBytes) return kept.bytes;

    std::string id = toHex(secureRandomBytes(idBytes));
    // After a failed read the old identifier may still be on the disk, so nothing is written over
    // it. A missing or malformed one is replaced.
    if (kept.status == FileContent::Status::Failed || !replaceFile(disk, file, id)) {
        logLine("{} cannot be kept; this run has an identifier of its own", file.string());
    }
    return id;
}

}  // namespace

Deployment::Deployment(fs::path resources, fs::path home) : resources_(std::move(resources)), home_(std::move(home)) {
    // Without a home the game still plays; it only forgets.
    std::error_code error;
    // `create_directories` is true only when it made the folder, so the permissions of an existing
    // one are left alone.
    if (fs::create_directories(documents(), error)) fs::permissions(documents(), fs::perms::owner_all, error);

    device_.language = desktopLanguage();
    const auto apply = [this](const fs::path& file, bool shipped) {
        const FileContent content = Disk().read(file);
        // The home file may be absent. A shipped file that is absent goes on to `parseObject`,
        // which throws, as does a home file that exists but cannot be read.
        if (std::error_code unreachable; !shipped && !fs::exists(file, unreachable)) return;
        const json values = parseObject(file, content);
        for (const auto& [key, value] : values.items()) {
            if (key == "device") {
                overrideDevice(device_, file, value);
            } else if (shipped || settings_.contains(key)) {
                settings_[key] = textOf(file, key, value);
            } else {
                reject(file, key, "is not a known key");
            }
        }
    };
    // The order matters: the home file's keys are checked against those that the shipped file has
    // put in `settings_`, and its values win by coming second.
    apply(resources_ / fileName, true);
    apply(home_ / fileName, false);
    device_.id = deviceIdKeptIn(home_ / "device-id");
}

const std::string& Deployment::setting(std::string_view key) const {
    const auto found = settings_.find(key);
    // Names the shipped file, as no other can add a key.
    if (found == settings_.end()) reject(resources_ / fileName, key, "is missing");
    return found->second;
}

fs::path installedResources() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) throw LaunchError("cannot tell where the program is installed: " + error.message());
    // A program at `/opt/game/bin/play` gives `/opt/game/resources`. The link leads to the program
    // itself, so the folder it was started from does not matter.
    return program.parent_path().parent_path() / "resources";
}

}  // namespace quibbix
