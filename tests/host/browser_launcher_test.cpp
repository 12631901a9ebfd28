/*
 * Runs real opener programs through BrowserLauncher and compares what the program was handed, and
 * what the launcher printed, with the link that was asked for. The working opener is a shell
 * script that notes its arguments in a file beside itself.
 */
#include "host/browser_launcher.h"

#include <gtest/gtest.h>

#include <thread>

#include "scratch_folder.h"

namespace tarsel {
namespace {

/// Opens a link with that opener, waits for it to end, and returns what was reported.
std::string openWith(const std::string& opener, const std::string& link) {
    std::ostringstream errors;
    BrowserLauncher browser(errors, opener);
    browser.open(link);
    while (browser.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return errors.str();
}

TEST(BrowserLauncher, HandsOverWebAndFileLinksUntouchedAndNoOthers) {
    const ScratchFolder folder;
    // The bar after each argument shows up a link that was split in two.
    const auto opener = folder.write("opener", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.heard\"\n");
    permissions(opener, std::filesystem::perms::owner_all);

    // These links must go first: once one has been handed over, the script's note stays in the
    // folder and would no longer read as empty.
    for (const std::string link :
         {"", "--help", "/bin/sh", "mailto:a@example.org", "xhttp://a", " http://a", "http://a\n"}) {
        EXPECT_EQ(openWith(opener, link), "tarsel: cannot open " + link + "\n");
        EXPECT_EQ(folder.read("opener.heard"), "");
    }
    for (const std::string link :
         {"https://example.org/?a=$(id) b;c&d='e'", "HTTP://example.org", "file:///a%20b"}) {
        EXPECT_EQ(openWith(opener, link), "");
        EXPECT_EQ(folder.read("opener.heard"), link + "|");
    }
}

TEST(BrowserLauncher, PrintsTheLinkWhenTheOpenerIsMissingOrFails) {
    for (const std::string opener : {"/no/such/opener", "false"}) {
        EXPECT_EQ(openWith(opener, "https://example.org"), "tarsel: cannot open https://example.org\n");
    }
}

}  // namespace
}  // namespace tarsel
