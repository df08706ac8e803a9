/*
 * Checks how the path of a finished download is worked out from captured paths and a folder
 * listing, and how an image beside it is found. The name tests feed plain strings to the two
 * parsing functions. The others fill a temporary folder through the fixture, give its files chosen
 * modification times, and compare the returned path with the expected one. A lookup can end with a
 * path, with no path, or with an error, and the tests keep these three apart. Paths are UTF-8
 * strings throughout and become native paths just where the file system is called.
 */
#include "result_lookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "path_rules.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace orbek {
namespace {

namespace fs = std::filesystem;

// File ages are written as offsets from this value. A double of this size still has steps well
// below a microsecond, so offsets such as 0.25 and 0.5 are held exactly.
constexpr double T0 = 1'700'000'000.0;  // a plausible modification time, in seconds

// u8string() yields char8_t, a type of its own in C++20, so the bytes are copied across one by
// one. Going through string() instead would use the narrow encoding of the platform, which on
// Windows need not be UTF-8.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// The way back: the char8_t string tells the path class that the bytes are UTF-8. A plain
// std::string would be read in the platform's narrow encoding.
fs::path native(const std::string& utf8_path) {
    return fs::path(std::u8string(utf8_path.begin(), utf8_path.end()));
}

// A fresh folder per test, with helpers to fill it.
class LookupFolder : public ::testing::Test {
  protected:
    // The folder "out" is created, while "missing" is only named, so tests have both a folder that
    // can be listed and one that cannot.
    void SetUp() override {
        std::random_device rd;
        // The random number keeps runs that overlap in time from sharing a folder.
        root_ = fs::temp_directory_path() / ("orbek-lookup-" + std::to_string(rd()));
        fs::create_directories(root_ / "out");
        dir = utf8(root_ / "out");
        missing = utf8(root_ / "missing");
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail a test that has passed.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Expected paths are put together by join_path as strings, so the comparison covers the
    // separator as well as the name.
    std::string path(const std::string& name) const { return join_path(dir, name); }

    // Creates the file (empty) with the given modification time and returns its path.
    std::string touch(const std::string& name, double secs = T0) const {
        const std::string p = path(name);
        // The stream is a temporary and closes at the end of this statement. Its data must be
        // written out before the time is set, as a later write would set the time anew.
        std::ofstream(native(p)).put('x');
        set_time(p, secs);
        return p;
    }

    // The fatal assertions need a function that returns void, which is why they sit here and not
    // in touch(). A failure leaves this function and marks the test as failed, but the caller goes
    // on.
    static void set_time(const std::string& p, double secs) {
#ifdef _WIN32
        // MinGW's std::filesystem sets whole seconds only.
        const HANDLE h = CreateFileW(native(p).c_str(), FILE_WRITE_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << p;
        // A FILETIME counts steps of 100 ns from 1601, so the seconds are scaled by 1e7 and moved
        // from the 1970 epoch. T0 becomes 17'000'000'000'000'000 + 116'444'736'000'000'000 =
        // 133'444'736'000'000'000.
        const auto ticks =
            static_cast<unsigned long long>(std::llround(secs * 1e7)) + 116'444'736'000'000'000ULL;
        FILETIME t{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        // The result is kept and the handle closed before the assertion, because a failing ASSERT
        // returns at once and would leave the handle open.
        const bool ok = SetFileTime(h, nullptr, nullptr, &t);
        CloseHandle(h);
        ASSERT_TRUE(ok) << p;
#else
        using namespace std::chrono;
        // T0 in nanoseconds is 1.7e18, which fits in 64 signed bits (about 9.2e18).
        const sys_time<nanoseconds> sys{nanoseconds(std::llround(secs * 1e9))};
        // The file clock may count from another epoch than the system clock, so the time is
        // converted and then cut to the precision that the file time type has.
        fs::last_write_time(
            native(p), time_point_cast<fs::file_time_type::duration>(file_clock::from_sys(sys)));
#endif
    }

    // The names of the folder in the order the platform lists them.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        // The order of a directory iterator is unspecified. Tests of a "first" file therefore take
        // the order from here instead of assuming a sorted one.
        for (const auto& e : fs::directory_iterator(native(dir)))
            names.push_back(utf8(e.path().filename()));
        return names;
    }

    // Parent of both folders below, so removing it clears whatever a test has left.
    fs::path root_;
    std::string dir;
    std::string missing;
};

// ---- names ---------------------------------------------------------------------------------

TEST(ResultLookupNames, VideoIdIsTheLeftmostElevenCharacterGroup) {
    // An id is exactly eleven ASCII letters, digits, "-" or "_" between brackets. In
    // "[abcDEF1234[ZYXWVU98765]" the first group breaks off at the second "[", and the search has
    // to start again there. The text with \xC3\xA9 has eleven bytes in its brackets, but two of
    // them are not ASCII. Its literal is split because the F after \xA9 would be read as one more
    // hex digit.
    const struct {
        std::string text;
        std::optional<std::string> id;
    } cases[] = {
        {"Clip [abcDEF12345].mp4", "abcDEF12345"},
        {"Clip [abc] [abcDEF12345]", "abcDEF12345"},
        {"[abcDEF12345] [ZYXWVU98765]", "abcDEF12345"},
        {"x [a-_DEF12345]", "a-_DEF12345"},
        {"[[abcDEF12345]]", "abcDEF12345"},
        {"[abcDEF1234[ZYXWVU98765]", "ZYXWVU98765"},
        {"[abcDEF1234]", std::nullopt},
        {"[abcDEF123456]", std::nullopt},
        {"[abcDEF 2345]", std::nullopt},
        {"[abcDEF.2345]", std::nullopt},
        {"[abcD\xC3\xA9"
         "F1234]",
         std::nullopt},
        {"abcDEF12345", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(find_video_id(c.text), c.id) << c.text;

    // Long text holds no danger and is searched to its end.
    const std::string long_text = std::string(1'000'000, '[') + "[ZYXWVU98765]";
    // A million brackets open a group that fails at once, before the one that matches. A matcher
    // that recurses for each character could run out of stack here.
    EXPECT_EQ(find_video_id(long_text), "ZYXWVU98765");
}

// The suffix is a dot, "f" or "F", and two to four digits at the very end. One is removed per
// call, so "Clip.f137.f251" keeps its ".f137", and a name that is nothing but a suffix becomes
// empty.
TEST(ResultLookupNames, FormatSuffixOnlyAtTheEnd) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Clip.f137", "Clip"},
        {"Clip.F251", "Clip"},
        {"Clip.f12", "Clip"},
        {"Clip.f1234", "Clip"},
        {"Clip.f137.f251", "Clip.f137"},
        {".f137", ""},
        {"Clip.f251-drc", "Clip.f251-drc"},
        {"Clip.f1", "Clip.f1"},
        {"Clip.f12345", "Clip.f12345"},
        {"Clip.f137.mp4", "Clip.f137.mp4"},
        {"Clip f137", "Clip f137"},
        {"Clipf137", "Clipf137"},
        {"Clip.g137", "Clip.g137"},
        {"Clip.", "Clip."},
        {"f12", "f12"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(_strip_format_suffix(c.in), c.out) << c.in;
}

// ---- resolve_final_file --------------------------------------------------------------------

using ResultLookup = LookupFolder;

TEST_F(ResultLookup, ExistingFinalPathIsReturnedWithoutQuotesAndBlanks) {
    const std::string file = touch("Clip [abcDEF12345].mp4");
    // The output folder is not needed, so a missing one does not matter.
    const ResolvedFile r = resolve_final_file("  \"" + file + "\"  \t", missing, std::nullopt);
    // Streamed operands are evaluated only when the assertion fails, so the error is not
    // dereferenced after a success. The same pattern is used throughout.
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, file);

#ifndef _WIN32  // Windows cannot name a file with a trailing blank
    // Blanks inside the quotes belong to the path.
    const std::string blank_end = touch("Clip [abcDEF12345].mkv ");
    // Two quotes on either side and the blanks outside them are removed, while the blank before
    // the closing quotes stays.
    EXPECT_EQ(resolve_final_file(" \"\"" + blank_end + "\"\" ", missing, std::nullopt).path,
              blank_end);
#endif
}

TEST_F(ResultLookup, IntermediateDestinationResolvesToTheMergedMedia) {
    touch("Clip [abcDEF12345].mkv", T0);
    touch("Clip [abcDEF12345].png", T0 + 100);  // newer, but no media
    // The destination file was never created. Its name supplies the id, and the id leads to the
    // .mkv although the .png is 100 seconds newer.
    const ResolvedFile r =
        resolve_final_file(std::nullopt, dir, path("Clip [abcDEF12345].f137.mp4"));
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path("Clip [abcDEF12345].mkv"));
}

TEST_F(ResultLookup, NewestMediaWithTheIdWins) {
    touch("Clip [abcDEF12345].mp4", T0 + 0.25);
    // With times cut to whole seconds this file would tie with the .mp4, and the listing order
    // would decide.
    touch("Clip [abcDEF12345].webm", T0 + 0.5);  // fractions of a second count
    touch("Clip [abcDEF12345].m4a", T0 - 50);
    // This file and the two after it are the newest, so each would win if its extension or id were
    // wrongly accepted.
    touch("Clip [abcDEF12345].webm.part", T0 + 900);
    touch("Clip [abcdef12345].mkv", T0 + 900);  // the id in another case
    touch("Other [ZYXWVU98765].mp3", T0 + 900);
    // The captured file does not exist and its name starts differently from the expected one, so
    // the id alone connects the two.
    const ResolvedFile r = resolve_final_file(path("gone [abcDEF12345].mp4"), dir, std::nullopt);
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path("Clip [abcDEF12345].webm"));
}

// A conversion gives the file another extension than the one downloaded; subtitles written
// beside it are never the result, however new.
TEST_F(ResultLookup, ConvertedAudioIsFoundAndSubtitlesAreNot) {
    for (const char* converted : {"Clip [abcDEF12345].opus", "Clip [abcDEF12345].flac"}) {
        touch(converted, T0 + 10);
        touch("Clip [abcDEF12345].en.vtt", T0 + 20);
        touch("Clip [abcDEF12345].png", T0 + 20);
        const ResolvedFile r =
            resolve_final_file(std::nullopt, dir, path("Clip [abcDEF12345].webm"));
        ASSERT_FALSE(r.failed()) << *r.error;
        EXPECT_EQ(r.path, path(converted));
        // Both converted files get the same time, so the first must be gone before the second pass
        // or the two would compete.
        fs::remove(native(path(converted)));
    }
}

// A later file replaces the best one so far only if it is strictly newer. Accepting an equal time
// would return the last name of the listing.
TEST_F(ResultLookup, EqualTimesGoToTheFirstInListingOrder) {
    for (const char* n : {"A [abcDEF12345].mp4", "B [abcDEF12345].mkv", "C [abcDEF12345].webm",
                          "D [abcDEF12345].mov"})
        touch(n, T0);
    const std::vector<std::string> names = listing();
    ASSERT_EQ(names.size(), 4u);
    const ResolvedFile r = resolve_final_file(std::nullopt, dir, path("x [abcDEF12345].f1.mp4"));
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path(names.front()));
}

TEST_F(ResultLookup, IdComparesExactlyAndExtensionsIgnoreCase) {
    touch("Clip [abcdef12345].mp4", T0 + 10);
    const std::string dest = path("Clip [abcDEF12345].f137.mp4");
    // Only the other-case id is there: neither the id nor the prefix test accepts it.
    ResolvedFile r = resolve_final_file(std::nullopt, dir, dest);
    // A search without a match is no error: the destination comes back unchanged, although no such
    // file exists.
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, dest);

    // On a file system that ignores case this name and "Clip [abcDEF12345].MP4" are the same file.
    // Without the removal, the touch() below would reopen it under its old spelling.
    fs::remove(native(path("Clip [abcdef12345].mp4")));
    // Ten seconds newer than the right file, so it would win if ids were compared without regard
    // to case.
    touch("Other [abcdef12345].mkv", T0 + 10);
    touch("Clip [abcDEF12345].MP4", T0);
    r = resolve_final_file(std::nullopt, dir, dest);
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path("Clip [abcDEF12345].MP4"));
}

TEST_F(ResultLookup, WithoutAnIdTheGreatestNameWithThePrefixWins) {
    // The destination "Clip.f251.webm" gives the prefix "Clip", and a name need only start with
    // it, so "Clip2.mp4" takes part. It beats "Clip.webm" because "2" (0x32) comes after "."
    // (0x2E), and "Clip9" beats "Clip10" because "9" comes after "1". The prefix is compared with
    // case, which rules out "clipz.webm".
    const struct {
        std::vector<std::string> files;
        std::string expected;
    } cases[] = {
        {{"Clip.m4a", "Clip.webm", "Clip.f251.webm"}, "Clip.webm"},
        {{"Clip.m4a", "Clip.webm", "Clip.f251.webm", "Clip2.mp4"}, "Clip2.mp4"},
        // Plain code point order: no natural number order, capitals before small letters,
        // and a non-ASCII letter after every ASCII one.
        {{"Clip10.mp4", "Clip9.mp4"}, "Clip9.mp4"},
        {{"Clip2.mp4", "Clip\xC3\xA9.mp4", "Clipz.mp4"}, "Clip\xC3\xA9.mp4"},
        {{"Clip.webm", "clipz.webm", "Clip3.png", "Clipz.txt"}, "Clip.webm"},
        {{"Clip.webm", "Clipz.MOV"}, "Clipz.MOV"},
    };
    for (const auto& c : cases) {
        // Files of an earlier case must not stay: "Clipz.mp4" from the fourth would beat the
        // "Clip.webm" expected in the fifth.
        fs::remove_all(native(dir));
        fs::create_directory(native(dir));
        // Later files in the list are newer. In the first case "Clip.f251.webm" is the newest and
        // still loses, so the time plays no part in this search.
        for (std::size_t i = 0; i < c.files.size(); ++i) touch(c.files[i], T0 + double(i));
        const ResolvedFile r = resolve_final_file(std::nullopt, dir, path("Clip.f251.webm"));
        ASSERT_FALSE(r.failed()) << *r.error;
        EXPECT_EQ(r.path, path(c.expected)) << c.expected;
    }
}

TEST_F(ResultLookup, NothingFoundReturnsTheCapturedPath) {
    touch("unrelated.mp4");
    touch("Clip.png");
    const std::string final_path = path("Clip.mp4");
    // "Clip.png" has the right prefix but is no media file. Of the two captured paths the final
    // one is returned, without its leading blank.
    ResolvedFile r = resolve_final_file(" " + final_path, dir, path("Other.f137.mp4"));
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, final_path);

    // The final path comes first even when a file beside it matches the destination.
    touch("Other.mp4");
    EXPECT_EQ(resolve_final_file(final_path, dir, path("Other.f137.mp4")).path, final_path);

    // A final path of nothing but quotes counts as absent, so the destination takes its place and
    // is returned with its format suffix.
    r = resolve_final_file("\"\"", dir, path("Gone [abcDEF12345].f137.mp4"));
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path("Gone [abcDEF12345].f137.mp4"));
}

TEST_F(ResultLookup, NoCapturedPathIsAbsentWithoutReadingTheFolder) {
    // The folder passed below does not exist, so listing it would give an error. Getting no error
    // for all 25 pairs shows that the lookup ends before that step.
    const std::optional<std::string> blanks[] = {std::nullopt, "", "  \t ", "\"\"", " \"\"\" "};
    for (const auto& a : blanks) {
        for (const auto& b : blanks) {
            const ResolvedFile r = resolve_final_file(a, missing, b);
            EXPECT_FALSE(r.failed()) << *r.error;
            EXPECT_EQ(r.path, std::nullopt);
        }
    }
}

TEST_F(ResultLookup, UnreadableOutputFolderFails) {
    const std::string not_a_folder = touch("file.txt");
    // The first case carries an id and the other two just a prefix, so both searches are covered.
    // The captured path is not used as a fallback here: an unreadable folder is an error, unlike a
    // folder without a match.
    const struct {
        std::string out_dir;
        std::optional<std::string> final_path, dest;
    } cases[] = {
        {missing, path("Clip [abcDEF12345].mp4"), std::nullopt},  // step 5
        {missing, std::nullopt, path("Clip.f251.webm")},          // step 6
        {not_a_folder, std::nullopt, path("Clip.f251.webm")},
    };
    for (const auto& c : cases) {
        const ResolvedFile r = resolve_final_file(c.final_path, c.out_dir, c.dest);
        // Fatal, because the next line dereferences the error.
        ASSERT_TRUE(r.failed()) << c.out_dir;
        EXPECT_FALSE(r.error->empty());
        EXPECT_EQ(r.path, std::nullopt);
    }
}

TEST_F(ResultLookup, TimesFollowLinksAndADanglingLinkFails) {
    touch("A [abcDEF12345].mp4", T0);
    const std::string target = touch("target.bin", T0 - 1000);
    std::error_code ec;
    fs::create_symlink(native(target), native(path("B [abcDEF12345].mkv")), ec);
    // Creating a link can need a special right on Windows, so a refusal skips the test.
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();

    // The link itself is brand new; its target is older than A.
    ResolvedFile r = resolve_final_file(std::nullopt, dir, path("x [abcDEF12345].f137.mp4"));
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, path("A [abcDEF12345].mp4"));

    // This link matches by id and extension, so its time is needed and cannot be read. The whole
    // lookup then fails, even though A would have been a usable result.
    fs::create_symlink(native(path("nowhere")), native(path("C [abcDEF12345].webm")));
    r = resolve_final_file(std::nullopt, dir, path("x [abcDEF12345].f137.mp4"));
    ASSERT_TRUE(r.failed());
    EXPECT_FALSE(r.error->empty());
    EXPECT_EQ(r.path, std::nullopt);
}

// ---- find_thumbnail_for --------------------------------------------------------------------

using ThumbLookup = LookupFolder;

TEST_F(ThumbLookup, AbsentOrEmptyGivesNothing) {
    EXPECT_EQ(find_thumbnail_for(std::nullopt), std::nullopt);
    EXPECT_EQ(find_thumbnail_for(""), std::nullopt);
}

// Unlike the media lookup, this one does not weigh modification times. "Poster" and "Clip" are
// equal candidates, and sharing the media file's name gives no advantage.
TEST_F(ThumbLookup, ByIdTakesTheFirstImageInListingOrder) {
    const std::string media = touch("Clip [abcDEF12345].mp4");
    touch("Other [abcDEF12345].txt");
    touch("Other [ZYXWVU98765].png");
    touch("Poster [abcDEF12345].webp");
    touch("Clip [abcDEF12345].png");
    std::string first;
    // Applies the rule to the actual listing, since the platform decides which of the two images
    // comes first.
    for (const std::string& n : listing()) {
        if (n.find("abcDEF12345") != std::string::npos &&
            (n.ends_with(".png") || n.ends_with(".webp"))) {
            first = n;
            break;
        }
    }
    EXPECT_EQ(find_thumbnail_for(media), path(first));
}

TEST_F(ThumbLookup, CandidateNamesInTheirOrderThenThePrefix) {
    // Candidates go by extension first, .png before .jpg before .webp, and within one extension
    // the full media name comes before the shortened one. So "Clip.mp4.png" beats "Clip.png",
    // which beats "Clip.mp4.jpg". The prefix search comes last and needs the match at the start of
    // the name, which "My Clip.png" lacks.
    const struct {
        std::string media;
        std::vector<std::string> files;
        std::optional<std::string> expected;
    } cases[] = {
        {"Clip.mp4", {"Clip.png", "Clip.mp4.jpg"}, "Clip.png"},
        {"Clip.mp4", {"Clip.mp4.png", "Clip.png"}, "Clip.mp4.png"},
        {"Clip.mp4", {"Clip.jpg", "Clip.webp"}, "Clip.jpg"},
        {"Clip.mp4", {"Clip_small.webp"}, "Clip_small.webp"},
        {"Clip.mp4", {"Clip_small.txt", "My Clip.png"}, std::nullopt},
        {"Clip.f137.mp4", {"Clip.f137.webp", "Clip.png"}, "Clip.png"},
        {"Clip.f137.mp4", {"Clip.f137.jpg", "Clip.png"}, "Clip.png"},
        {"Clip.f137.mp4", {"Clip.f137.png", "Clip.png"}, "Clip.f137.png"},
        // The id is looked for in the stem only.
        {"Clip.[abcDEF12345]", {"Other [abcDEF12345].png"}, std::nullopt},
    };
    for (const auto& c : cases) {
        fs::remove_all(native(dir));
        fs::create_directory(native(dir));
        for (const auto& f : c.files) touch(f);
        const std::optional<std::string> got = find_thumbnail_for(path(c.media));
        if (c.expected)
            EXPECT_EQ(got, path(*c.expected)) << c.media << " -> " << *c.expected;
        else
            EXPECT_EQ(got, std::nullopt) << c.media;
    }
}

TEST_F(ThumbLookup, BaseNameIsTrimmedAndUnquotedButTheFolderIsNot) {
    touch("Clip.png");
    // The blanks and quotes stand after the last separator, so they belong to the base name, and
    // the result is built from the cleaned name.
    EXPECT_EQ(find_thumbnail_for(join_path(dir, " \"Clip.mp4\"\t")), path("Clip.png"));
#ifndef _WIN32  // Windows drops trailing blanks of path components itself
    // The folder with a blank at its end does not exist. Trimming it would lead to the real folder
    // and find "Clip.png".
    EXPECT_EQ(find_thumbnail_for(join_path(dir + " ", "Clip.mp4")), std::nullopt);
#endif
}

// The return type has no place for an error, so an unreadable folder looks the same as one without
// an image.
TEST_F(ThumbLookup, MissingFolderFindsNothing) {
    EXPECT_EQ(find_thumbnail_for(join_path(missing, "Clip [abcDEF12345].mp4")), std::nullopt);
}

TEST_F(ThumbLookup, WithoutAFolderPartCandidatesAreRelativeToTheWorkingDirectory) {
    touch("Other [abcDEF12345].png");
    touch("Clip_small.webp");
    // The working directory belongs to the whole process. The results are collected first and
    // checked after it is restored, as Windows does not remove a folder that is in use as one.
    const fs::path before = fs::current_path();
    fs::current_path(native(dir));
    // Listing an empty folder part fails, so neither the id nor the prefix finds anything.
    const auto by_id = find_thumbnail_for("Clip [abcDEF12345].mp4");
    const auto by_prefix = find_thumbnail_for("Clip.mp4");
    // Created after the prefix lookup, which would otherwise have found it by name. touch() works
    // with the full path and does not depend on the working directory.
    touch("Clip.jpg");
    const auto by_name = find_thumbnail_for("Clip.mp4");
    fs::current_path(before);
    EXPECT_EQ(by_id, std::nullopt);
    EXPECT_EQ(by_prefix, std::nullopt);
    EXPECT_EQ(by_name, "Clip.jpg");
}

#ifdef _WIN32
// ---- Windows-style paths -------------------------------------------------------------------

std::string with_slashes(std::string p) {
    // Going byte by byte is enough, since no byte of a multi-byte UTF-8 character equals a
    // backslash.
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

TEST_F(LookupFolder, SlashesAndLetterCaseFollowTheWindowsRules) {
    touch("Clip [abcDEF12345].mkv", T0);
    touch("Clip [abcDEF12345].png");
    const std::string slashed = with_slashes(dir);

    // An existing file is returned as it was captured: slashes, other case and all.
    const std::string other_case = slashed + "/clip [abcDEF12345].MKV";
    EXPECT_EQ(resolve_final_file(other_case, missing, std::nullopt).path, other_case);

    // The base name ends at the last slash, and the folder given is joined with a backslash.
    const ResolvedFile r =
        resolve_final_file(std::nullopt, slashed, slashed + "/Clip [abcDEF12345].f137.mp4");
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, slashed + "\\Clip [abcDEF12345].mkv");
    EXPECT_EQ(find_thumbnail_for(r.path), slashed + "\\Clip [abcDEF12345].png");

    // Candidate names are tested by the file system's rules: "Clip.PNG" answers for "Clip.png".
    touch("Clip.PNG");
    // Both slashes are dropped from the folder part, and the answer has the spelling of the
    // candidate rather than that on disk.
    EXPECT_EQ(find_thumbnail_for(slashed + "//Clip.mp4"), slashed + "\\Clip.png");
}

TEST_F(LookupFolder, DriveRelativeAndVerbatimPaths) {
    touch("Clip [abcDEF12345].webm");
    touch("Clip [abcDEF12345].jpg");
    touch("Song.m4a");
    touch("Song_cover.webp");
    // The next line takes the first two characters as the drive, so the temporary folder must
    // start with a drive letter.
    ASSERT_EQ(dir[1], ':') << dir;
    const std::string drive = dir.substr(0, 2);

    // "C:name" is relative to the working folder of drive C.
    const fs::path before = fs::current_path();
    // Makes the test folder the current one of its drive. Nothing may be put between "C:" and the
    // name, as "C:\name" would mean the root of the drive.
    fs::current_path(native(dir));
    const ResolvedFile by_id =
        resolve_final_file(std::nullopt, drive, drive + "Clip [abcDEF12345].f251.webm");
    const ResolvedFile by_prefix = resolve_final_file(std::nullopt, drive, drive + "Song.f140.m4a");
    const auto thumb_by_id = find_thumbnail_for(drive + "Clip [abcDEF12345].webm");
    const auto thumb_by_prefix = find_thumbnail_for(drive + "Song.m4a");
    fs::current_path(before);
    EXPECT_EQ(by_id.path, drive + "Clip [abcDEF12345].webm");
    EXPECT_EQ(by_prefix.path, drive + "Song.m4a");
    EXPECT_EQ(thumb_by_id, drive + "Clip [abcDEF12345].jpg");
    EXPECT_EQ(thumb_by_prefix, drive + "Song_cover.webp");

    // Under "\\?\" the path reaches the file system as it is.
    const std::string verbatim = "\\\\?\\" + dir;
    // Windows does not turn "/" into "\" in such paths, so the separators here and in the expected
    // results are backslashes.
    const ResolvedFile r =
        resolve_final_file(std::nullopt, verbatim, verbatim + "\\Clip [abcDEF12345].f251.webm");
    ASSERT_FALSE(r.failed()) << *r.error;
    EXPECT_EQ(r.path, verbatim + "\\Clip [abcDEF12345].webm");
    EXPECT_EQ(find_thumbnail_for(r.path), verbatim + "\\Clip [abcDEF12345].jpg");
}
#endif

}  // namespace
}  // namespace orbek
