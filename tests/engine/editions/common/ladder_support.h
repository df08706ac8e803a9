#pragma once
// What the ladder tests of both editions share: their links and folders, the arguments every
// attempt begins with, the comparison of whole ladders, and a fixture with a cookies file.
// Each edition's table (../<ed>/ladder_table.h) includes this first.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ladder.h"
#include "path_rules.h"
#include "tool_locations.h"

namespace orbek::ladder_test {

using Args = std::vector<std::string>;

inline constexpr const char* LINK = "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1";
inline constexpr const char* MUSIC_LINK = "https://music.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1";
inline constexpr const char* CLEAN = "https://www.youtube.com/watch?v=dQw4w9WgXcQ";

// A link and an output folder to download it into.
struct Place {
    const char* link;
    const char* out_dir;
};
inline constexpr Place PLACES[] = {{LINK, "/srv/media"}, {MUSIC_LINK, "/srv/100% media"}};

// The three ladders of a video.
enum class Quality { Best, K4, P1080 };

// What a full ladder is expected with.
struct Expect {
    std::string out_dir;
    bool ipv4 = false;
    bool forced = false;  // MP4 forced
    Args cookies;         // the cookie arguments of the attempts that take them
};

// A cookie setting of the edition and the cookies file, and the cookie arguments they give.
template <class Choice>
struct CookieCase {
    std::string what;
    Choice choice;
    std::string cookies_txt;
    Args expected;
};

// How many attempts a ladder has, with the edition's default cookies and without any.
struct Count {
    const char* mode;
    const char* quality;
    std::size_t with_cookies, without;
};

inline Args base_args(const std::string& out_dir, bool ipv4) {
    Args a{YT_DLP_PATH,
           "--ffmpeg-location=/opt/orbek",
           "--no-playlist",
           "--restrict-filenames",
           "--newline",
           "-o",
           join_path(out_dir, "%(title)s [%(id)s].%(ext)s"),
           "--no-cache-dir",
           "--trim-filenames=240",
           "--concurrent-fragments=5",
           "--retry-sleep",
           "1:3",
           "--retries",
           "5",
           "--fragment-retries",
           "5",
           "--throttled-rate",
           "100K",
           "--write-thumbnail",
           "--convert-thumbnails",
           "png"};
    if (ipv4) a.push_back("--force-ipv4");
    return a;
}

// An attempt: the base arguments, the cookie arguments, the tail.
inline Args attempt(Args base, const Args& cookies, const Args& tail) {
    base.insert(base.end(), cookies.begin(), cookies.end());
    base.insert(base.end(), tail.begin(), tail.end());
    return base;
}

inline const Args AUDIO_TAIL{
    "-f", "bestaudio/best",   "--extract-audio", "--audio-format", "m4a", "--audio-quality",
    "0",  "--embed-thumbnail"};

inline void expect_ladders_equal(const std::vector<Args>& got, const std::vector<Args>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "attempt " << i + 1;
}

namespace fs = std::filesystem;

// The tools in /opt/orbek, as the edition's program there finds them, and a folder with a
// cookies file. Table: the edition's table (LadderTable).
template <class Table>
class LadderTest : public ::testing::Test {
  protected:
    using Choice = typename Table::Choice;

    void SetUp() override {
        init_tool_locations(Table::PROGRAM, Table::IMAGING);
        dir_ = fs::path(::testing::TempDir()) /
               ("orbek_ladder_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "cookies.txt") << "# Netscape HTTP Cookie File\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string existing_file() const { return (dir_ / "cookies.txt").string(); }
    std::string missing_file() const { return (dir_ / "nothing.txt").string(); }
    std::string folder() const { return dir_.string(); }

    // The cookies file alone, with the edition's cookies from the browser off; then the
    // edition's own choices.
    std::vector<CookieCase<Choice>> cookie_cases() const {
        const Choice off = Table::off();
        std::vector<CookieCase<Choice>> cases{
            {"browser off, existing file", off, existing_file(), {"--cookies", existing_file()}},
            {"an existing folder counts as an entry", off, folder(), {"--cookies", folder()}},
            {"browser off, missing file", off, missing_file(), {}},
            {"browser off, no file", off, "", {}},
        };
        for (auto& c : Table::browser_cases(existing_file(), missing_file()))
            cases.push_back(std::move(c));
        return cases;
    }

    fs::path dir_;
};

}  // namespace orbek::ladder_test
