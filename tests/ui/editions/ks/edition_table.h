#pragma once
// Edition KS's table for the tests of ../common: its cookie setting (Firefox's cookies or none),
// the control it puts in Preferences, its menus and its About text.
#include <utility>
#include <vector>

#include "edition_test_support.h"
#include "ks_edition.h"
#include "ladder.h"

namespace orbek::test {

struct EditionTable {
    static KsEdition& of(Harness& h) { return dynamic_cast<KsEdition&>(h.edition()); }

    // The cookie setting; its default is the edition's.
    struct Choice {
        bool use_firefox = true;
        bool operator==(const Choice&) const = default;
    };
    static Choice choice_of(KsEdition& ed) { return {ed.use_firefox()}; }
    static void set(KsEdition& ed, const Choice& c) { ed.use_firefox() = c.use_firefox; }
    static bool uses_browser(const Choice& c) { return c.use_firefox; }
    static QString describe(const Choice& c) {
        return c.use_firefox ? QStringLiteral("on") : QStringLiteral("off");
    }
    // The same choice in a request of the edition's ladder.
    static void fill(DownloadRequest& r, const Choice& c) { r.use_firefox_cookies = c.use_firefox; }

    // The choices a download's request is tried with: there is no other browser than Firefox.
    enum class Which { Default, Another, Off };
    static Choice choice(Which w) { return {w != Which::Off}; }
    static QString browser_words(Which w) {
        return w == Which::Off ? QString() : QStringLiteral("--cookies-from-browser firefox");
    }

    // Choices and the browser arguments List Formats takes with them; none: the cookies file's.
    static std::vector<std::pair<Choice, QStringList>> list_cases() {
        return {{{true}, {"--cookies-from-browser", "firefox"}}, {{false}, {}}};
    }

    // Choices that come back at the next start, one after the other.
    static std::vector<Choice> remembered() { return {{false}, {true}}; }

    // The row at the top of Preferences, and the box that turns Firefox's cookies on.
    static std::vector<PrefControl> cookie_controls() {
        return {{"prefs_use_firefox", {0, 0, 3}, "Use Firefox cookies automatically"}};
    }
    static constexpr const char* USE_BOX = "prefs_use_firefox";

    // Only the window's own menus are coloured: a menu made later keeps the style's look.
    static constexpr bool COLOURS_EVERY_MENU = false;

    static QString about() {
        return QStringLiteral(
            "ORBEK KS v1.73\n\nHigh-quality YouTube downloader UI for yt-dlp.\n"
            "Zebra rows, selectable rows, dark gray theme, auto-hide scroll, "
            "paste-to-download.\n"
            "Use only with content you have rights to.");
    }
    static constexpr int ABOUT_LINES = 5;
};

}  // namespace orbek::test
