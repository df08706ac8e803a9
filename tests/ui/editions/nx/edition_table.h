#pragma once
// Edition NX's table for the tests of ../common: its cookie setting (a browser of the user's
// choice), the controls it puts in Preferences, its menus and its About text.
#include <utility>
#include <vector>

#include "edition_test_support.h"
#include "ladder.h"
#include "nx_edition.h"

namespace orbek::test {

struct EditionTable {
    static NxEdition& of(Harness& h) { return dynamic_cast<NxEdition&>(h.edition()); }

    // The cookie setting; its defaults are the edition's.
    struct Choice {
        bool use_browser = true;
        QString browser = QStringLiteral("firefox");
        bool operator==(const Choice&) const = default;
    };
    static Choice choice_of(NxEdition& ed) { return {ed.use_browser(), ed.browser()}; }
    static void set(NxEdition& ed, const Choice& c) {
        ed.use_browser() = c.use_browser;
        ed.browser() = c.browser;
    }
    static bool uses_browser(const Choice& c) { return c.use_browser; }
    static QString describe(const Choice& c) {
        return (c.use_browser ? QStringLiteral("on, ") : QStringLiteral("off, ")) + c.browser;
    }
    // The same choice in a request of the edition's ladder.
    static void fill(DownloadRequest& r, const Choice& c) {
        r.use_browser_cookies = c.use_browser;
        r.browser_name = c.browser.toStdString();
    }

    // The choices a download's request is tried with: the default, another browser, and off (with
    // a browser chosen all the same); and the words each puts in the attempts, none for off.
    enum class Which { Default, Another, Off };
    static Choice choice(Which w) {
        if (w == Which::Another) return {true, QStringLiteral("edge")};
        if (w == Which::Off) return {false, QStringLiteral("chrome")};
        return {};
    }
    static QString browser_words(Which w) {
        if (w == Which::Another) return QStringLiteral("--cookies-from-browser edge");
        if (w == Which::Off) return {};
        return QStringLiteral("--cookies-from-browser firefox");
    }

    // Choices and the browser arguments List Formats takes with them; none: the cookies file's.
    static std::vector<std::pair<Choice, QStringList>> list_cases() {
        return {
            {{}, {"--cookies-from-browser", "firefox"}},
            // On with an empty name: the setting still decides.
            {{true, QString()}, {"--cookies-from-browser", ""}},
            {{true, QStringLiteral("chrome")}, {"--cookies-from-browser", "chrome"}},
            {{false, QStringLiteral("chrome")}, {}},
        };
    }

    // Choices that come back at the next start, one after the other.
    static std::vector<Choice> remembered() {
        return {{false, QStringLiteral("edge")}, {true, QStringLiteral("chrome")}, {}};
    }

    // The rows at the top of Preferences, and the box that turns the browser's cookies on.
    static std::vector<PrefControl> cookie_controls() {
        return {
            {"prefs_use_browser", {0, 0, 3}, "Use browser cookies automatically"},
            {"Browser:", {1, 0, 1}, "Browser:"},
            {"prefs_browser", {1, 1, 1}, ""},
        };
    }
    static constexpr const char* USE_BOX = "prefs_use_browser";

    // Every menu of the program takes the theme's menu colours, those made later included.
    static constexpr bool COLOURS_EVERY_MENU = true;

    static QString about() {
        return QStringLiteral(
            "ORBEK NX v1.74\n\nHigh-quality YouTube downloader UI for yt-dlp.\n"
            "Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, "
            "Paste buttons.\n"
            "Note: OS title bar color is controlled by Windows/macOS, not Tk.\n"
            "Use only with content you have rights to.");
    }
    static constexpr int ABOUT_LINES = 6;
};

}  // namespace orbek::test
