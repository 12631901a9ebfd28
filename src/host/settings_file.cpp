/*
 * Builds the default settings and lays the entries of a JSON file over them. readSettings hands
 * each entry to set, which finds its field, has textOf check the value and stores it. Failures
 * travel up as std::runtime_error, and readSettings puts the file's name in front. It works on its
 * own copy of the settings, so a failure halfway leaves the caller's untouched.
 */
#include "host/settings_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/files/file_system.h"
#include "host/links.h"

namespace tarsel {
namespace {

using Json = nlohmann::json;

// Link must pass mayOpen, LinkOrEmpty may also be an empty text, and Identifier takes any text
// unchecked.
enum class Kind { Identifier, Link, LinkOrEmpty };

struct Key {
    std::string_view name;
    // A pointer to the member, so that one row of the table ties a JSON name to its field and its
    // check.
    std::string Settings::*field;
    Kind kind;
};

constexpr Key keys[] = {
    {"moreGamesLink", &Settings::moreGamesLink, Kind::Link},
    {"privacyLink", &Settings::privacyLink, Kind::Link},
    {"storeLink", &Settings::storeLink, Kind::LinkOrEmpty},
    {"bta", &Settings::bta, Kind::Identifier},
    {"ita", &Settings::ita, Kind::Identifier},
    {"android_app_id", &Settings::android_app_id, Kind::Identifier},
    {"android_video_zone", &Settings::android_video_zone, Kind::Identifier},
};
constexpr std::string_view walkthroughsKey = "my_VIDEO_ID";

[[noreturn]] void reject(const std::string& key, const std::string& why) {
    // dump adds quotes and escapes, so an unknown key foo reads: "foo" is not a setting.
    throw std::runtime_error(Json(key).dump() + " " + why);
}

std::string textOf(const std::string& key, const Json& value, Kind kind) {
    if (!value.is_string()) reject(key, "must be a text");
    auto text = value.get<std::string>();
    const bool link = kind == Kind::Link || (kind == Kind::LinkOrEmpty && !text.empty());
    if (link && !mayOpen(text)) reject(key, "must be an https:, http: or file: link");
    return text;
}

void set(Settings& settings, const std::string& name, const Json& value) {
    if (name == walkthroughsKey) {
        auto& links = settings.my_VIDEO_ID;
        if (!value.is_array() || value.size() != links.size()) {
            reject(name, "must be a list of " + std::to_string(links.size()) + " links");
        }
        // Fills the list in place, so a bad link leaves the ones before it replaced; the exception
        // then discards the whole copy.
        for (std::size_t i = 0; i < links.size(); ++i) links[i] = textOf(name, value[i], Kind::Link);
        return;
    }
    const Key* key = std::ranges::find(keys, name, &Key::name);
    if (key == std::end(keys)) reject(name, "is not a setting");
    settings.*key->field = textOf(name, value, key->kind);
}

// The library's exceptions are not std::runtime_error, so without this translation they would slip
// past the catch in readSettings.
Json parse(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The message starts with the library's own code for the error, which tells a player nothing.
        const std::string message = error.what();
        // Keeps what follows the bracketed code and its space.
        throw std::runtime_error(message.substr(message.find("] ") + 2));
    }
}

}  // namespace

Settings defaultSettings(const std::filesystem::path& pages) {
    Settings settings{.moreGamesLink = fileLink(pages / "about.html"),
                      .privacyLink = fileLink(pages / "privacy.html")};
    int episode = 0;
    // The counter goes up before it is used, so the first link leads to episode1.html.
    for (std::string& link : settings.my_VIDEO_ID)
        link = fileLink(pages / ("episode" + std::to_string(++episode) + ".html"));
    return settings;
}

Settings readSettings(const std::filesystem::path& file, Settings settings) {
    try {
        const auto text = FileSystem().read(file);
        if (!text) throw std::runtime_error("no such file");
        const Json object = parse(*text);
        if (!object.is_object()) throw std::runtime_error("the settings must be one JSON object");
        for (const auto& [name, value] : object.items()) set(settings, name, value);
    } catch (const std::runtime_error& error) {
        // std::system_error is a std::runtime_error as well, so a file that cannot be read is also
        // reported by name.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return settings;
}

}  // namespace tarsel
