#include "path_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace orbek {
namespace {

struct SplitCase {
    std::string path, folder, name;
};

struct JoinCase {
    std::string folder, name, joined;
};

TEST(PathRulesPosix, Split) {
    const SplitCase cases[] = {
        {"/a/b.mp4", "/a", "b.mp4"},
        {"a/b", "a", "b"},
        {"b", "", "b"},
        {"/b", "/", "b"},
        {"/", "/", ""},
        {"//a", "//", "a"},
        {"a//b//c", "a//b", "c"},
        {"/a///b", "/a", "b"},
        {"a/b/", "a/b", ""},
        {"C:\\a\\b.mp4", "", "C:\\a\\b.mp4"},
        {"dir/ ", "dir", " "},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const PathParts got = posix_paths::split(c.path);
        EXPECT_EQ(got.folder, c.folder) << c.path;
        EXPECT_EQ(got.name, c.name) << c.path;
    }
}

TEST(PathRulesPosix, Join) {
    const JoinCase cases[] = {
        {"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"", "b", "b"},       {"/a", "/b", "/b"},
        {"a", "", "a/"},     {"/", "x", "/x"},     {"a//", "b", "a//b"}, {"a\\", "b", "a\\/b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(posix_paths::join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
}

TEST(PathRulesWindows, Split) {
    const SplitCase cases[] = {
        {"C:\\a\\b.mp4", "C:\\a", "b.mp4"},
        {"C:b", "C:", "b"},
        {"C:\\b", "C:\\", "b"},
        {"C:\\\\", "C:\\", ""},
        {"C:", "C:", ""},
        {"\\\\server\\share\\x", "\\\\server\\share\\", "x"},
        {"\\\\server\\share", "\\\\server\\share", ""},
        {"//server/share/x/y", "//server/share/x", "y"},
        {"\\\\?\\UNC\\server\\share\\x", "\\\\?\\UNC\\server\\share\\", "x"},
        {"a/b\\c.mp4", "a/b", "c.mp4"},
        {"a\\\\/b", "a", "b"},
        {"a\\b\\\\", "a\\b", ""},
        {"\\b", "\\", "b"},
        {"b", "", "b"},
    };
    for (const auto& c : cases) {
        const PathParts got = windows_paths::split(c.path);
        EXPECT_EQ(got.folder, c.folder) << c.path;
        EXPECT_EQ(got.name, c.name) << c.path;
    }
}

TEST(PathRulesWindows, Join) {
    const JoinCase cases[] = {
        {"C:\\a", "b", "C:\\a\\b"},
        {"C:\\a\\", "b", "C:\\a\\b"},
        {"C:", "b", "C:b"},
        {"", "b", "b"},
        {"a/", "c", "a/c"},
        {"a/b", "c", "a/b\\c"},
        {"C:\\a", "\\b", "C:\\b"},
        {"C:", "\\x", "C:\\x"},
        {"C:\\a", "D:\\b", "D:\\b"},
        {"C:\\a", "D:b", "D:b"},
        {"C:\\a", "c:b", "c:\\a\\b"},
        {"C:\\a", "C:", "C:\\a\\"},
        {"\\\\server\\share", "x", "\\\\server\\share\\x"},
        {"\\\\s\\h\\a", "\\x", "\\\\s\\h\\x"},
        {"\\\\s\\h", "\\\\t\\g\\y", "\\\\t\\g\\y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows_paths::join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
}

TEST(PathRulesWindows, Normalise) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"C:/a//b/./c.mp4", "C:\\a\\b\\c.mp4"},
        {"C:\\", "C:\\"},
        {"C:/", "C:\\"},
        {"C:\\a\\b\\\\", "C:\\a\\b"},
        {"C:\\a\\..\\..\\b", "C:\\b"},
        {"C:\\..", "C:\\"},
        {"C:a\\..\\..\\b", "C:..\\b"},
        {"\\\\server\\share\\x\\..\\y", "\\\\server\\share\\y"},
        {"//server/share/x/../y/", "\\\\server\\share\\y"},
        {"\\a\\.\\b", "\\a\\b"},
        {"a\\..\\..\\b", "..\\b"},
        {"..\\a", "..\\a"},
        {"a\\b\\..", "a"},
        {"a\\..", "."},
        {"x\\\\\\y", "x\\y"},
        {"", "."},
        {"\\\\?\\C:\\a\\..\\b", "\\\\?\\C:\\a\\..\\b"},
        {"C:a/./b//", "C:a\\b"},
        {"C:\\a\\.\\", "C:\\a"},
        {"//server/share/", "\\\\server\\share\\"},
        {"\\\\server\\share\\..\\..\\x", "\\\\server\\share\\x"},
        {"/a/b/../c/", "\\a\\c"},
        {"D:/Vid\u00e9o \u65e5\u672c//Clip [abcDEF12345].mp4",
         "D:\\Vid\u00e9o \u65e5\u672c\\Clip [abcDEF12345].mp4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows_paths::normalise(c.in), c.out) << c.in;
    }
}

TEST(PathRulesPlatform, UsesTheBuildPlatformsRules) {
#ifdef _WIN32
    EXPECT_EQ(split_path("C:\\a/b.mp4").folder, "C:\\a");
    EXPECT_EQ(join_path("C:\\out", "b.mp4"), "C:\\out\\b.mp4");
#else
    EXPECT_EQ(split_path("/out\\x/b.mp4").folder, "/out\\x");
    EXPECT_EQ(join_path("/out", "b.mp4"), "/out/b.mp4");
#endif
}

TEST(PathRulesStem, ExtensionFromTheLastDotAfterSomeOtherCharacter) {
    const struct {
        std::string base, stem, ext;
    } cases[] = {
        {"Clip [abcDEF12345].f137.mp4", "Clip [abcDEF12345].f137", ".mp4"},
        {".hidden", ".hidden", ""},
        {"..b", "..b", ""},
        {"...", "...", ""},
        {".a.b", ".a", ".b"},
        {"a..b", "a.", ".b"},
        {"a.", "a", "."},
        {"noext", "noext", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(path_stem(c.base), c.stem) << c.base;
        EXPECT_EQ(path_extension(c.base), c.ext) << c.base;
    }
}

}  // namespace
}  // namespace orbek
