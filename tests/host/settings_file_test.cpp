/*
 * Checks the default links against the pages on disk, then reads small JSON files from a scratch
 * folder. A good file is laid over the defaults setting by setting; a bad one must raise a
 * runtime_error whose single line holds both the path and the fault.
 */
#include "host/settings_file.h"

#include <gmock/gmock.h>

#include "host/files/assets.h"
#include "scratch_folder.h"

namespace tarsel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(SettingsFile, EveryDefaultLinkOpensAPageThatTheBuildMade) {
    const auto pages = Assets::find().pages();
    const Settings defaults = defaultSettings(pages);
    std::vector<std::string> links{defaults.moreGamesLink, defaults.privacyLink};
    links.insert(links.end(), defaults.my_VIDEO_ID.begin(), defaults.my_VIDEO_ID.end());
    for (const std::string& link : links) {
        // The folder part of a link is percent-encoded, so only the name after the last slash is
        // looked up on disk.
        const auto name = link.substr(link.rfind('/') + 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(pages / name)) << link;
    }
}

TEST(SettingsFile, ChangesOnlyWhatItNames) {
    const Settings defaults = defaultSettings("/opt/my games/é#1");
    // The space becomes %20, é its two UTF-8 bytes C3 A9, and # becomes %23, since a bare # would
    // start a fragment and cut the path short. The slashes stay.
    EXPECT_EQ(defaults.privacyLink, "file:///opt/my%20games/%C3%A9%231/privacy.html");
    EXPECT_EQ(defaults.my_VIDEO_ID.back(), "file:///opt/my%20games/%C3%A9%231/episode8.html");

    const ScratchFolder folder;
    const auto file = folder.write("settings.json", R"({
        "moreGamesLink": "https://example.org/", "storeLink": "", "bta": "banner", "android_video_zone": "zone",
        "my_VIDEO_ID": ["http:1", "http:2", "http:3", "http:4", "http:5", "http:6", "http:7", "http:8"]})");
    // The file does not name privacyLink, so that one must come through from the defaults.
    const Settings expected{
        .moreGamesLink = "https://example.org/",
        .privacyLink = defaults.privacyLink,
        .my_VIDEO_ID = {"http:1", "http:2", "http:3", "http:4", "http:5", "http:6", "http:7", "http:8"},
        .bta = "banner",
        .android_video_zone = "zone"};
    EXPECT_EQ(readSettings(file, defaults), expected);
}

TEST(SettingsFile, NamesTheFileAndTheFaultInOneLine) {
    const ScratchFolder folder;
    const auto expectFault = [](const std::filesystem::path& file, const char* fault) {
        EXPECT_THAT([&] { readSettings(file, {}); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(file), HasSubstr(fault), Not(HasSubstr("\n")))));
    };
    // In the first text the value is missing, and the parser meets the brace on the third line
    // instead. 1e999 is too large for a double. The key in the fourth text holds a real line break
    // once parsed, which the message must escape again to stay on one line.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"bta\": \n}", "line 3"},
        {R"({"bta": 1e999})", "1e999"},
        {"[]", "one JSON object"},
        {R"({"col\nour": "red"})", R"("col\nour" is not a setting)"},
        {R"({"ita": 7})", R"("ita" must be a text)"},
        {R"({"privacyLink": "ftp://example.org"})", R"("privacyLink" must be an https:)"},
        {R"({"my_VIDEO_ID": ["http:1"]})", "a list of 8 links"},
    };
    for (const auto& [text, fault] : cases) expectFault(folder.write("settings.json", text), fault);
    expectFault(folder.path() / "absent.json", "no such file");
    expectFault(folder.path(), "directory");
}

}  // namespace
}  // namespace tarsel
