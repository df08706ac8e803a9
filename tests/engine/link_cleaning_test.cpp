#include "link_cleaning.h"

#include <gtest/gtest.h>

#include <string>

namespace orbek {
namespace {

struct CleanCase {
    const char* what;
    std::string input;
    bool strip_pl;
    std::string expected;
};

TEST(CleanLink, Table) {
    const std::string W = "https://www.youtube.com/watch";
    const CleanCase cases[] = {
        {"playlist params go, others stay", W + "?v=abc&list=PL1&index=3", true, W + "?v=abc"},
        {"query of playlist params only loses its question mark",
         "https://youtu.be/abc?list=PL1&pp=xyz&start_radio=1", true, "https://youtu.be/abc"},
        {"names matched in any case", W + "?LIST=PL1&v=abc&Start_Radio=1&PP=x&Index=2", true,
         W + "?v=abc"},
        {"only whole names match", W + "?v=abc&playlist=PL1&listing=2", true,
         W + "?v=abc&playlist=PL1&listing=2"},
        {"piece without '=' comes back with it", W + "?v=abc&flag&list=x", true,
         W + "?v=abc&flag="},
        {"'+' and %20 both come back as '+'", W + "?v=abc&q=a+b&r=a%20b", true,
         W + "?v=abc&q=a+b&r=a+b"},
        {"undecodable escapes become U+FFFD, one per ill-formed part",
         W + "?t=%ff%C3&u=%E2%82&w=%c3%a9", true, W + "?t=%EF%BF%BD%EF%BF%BD&u=%EF%BF%BD&w=%C3%A9"},
        {"stray percent signs and raw UTF-8 are encoded anew", W + "?v=%zz&x=%%41&y=\xc3\xa9%C3",
         true, W + "?v=%25zz&x=%25A&y=%C3%A9%EF%BF%BD"},
        {"reserved characters are encoded, '~' is not", W + "?v=a/b:c~d*e&s=%3a%3A", true,
         W + "?v=a%2Fb%3Ac~d%2Ae&s=%3A%3A"},
        {"empty pieces dropped", W + "?&&v=abc&&list=x&", true, W + "?v=abc"},
        {"empty query and fragment lose their marks", W + "?#", true, W},
        {"path parameters and fragment kept", W + ";p=1?v=abc&list=x#t=30", true,
         W + ";p=1?v=abc#t=30"},
        {"parameters only in the last segment", "https://www.youtube.com/a;b/c;d?list=1", true,
         "https://www.youtube.com/a;b/c;d"},
        {"scheme lower-cased, host as it was", "HTTPS://WWW.YouTube.com/watch?v=abc", true,
         "https://WWW.YouTube.com/watch?v=abc"},
        {"leading controls dropped, tab/CR/LF removed", "\x01https://www.you\ttube.com/wa\r\ntch",
         true, "https://www.youtube.com/watch"},
        {"bracketed IPv6 host with port", "https://[::1]:8080/watch?v=a&list=b", true,
         "https://[::1]:8080/watch?v=a"},
        {"no scheme", "www.youtube.com/watch?v=abc&list=x", true, "www.youtube.com/watch?v=abc"},
        // Python's older join would make "x" the host here.
        {"path beginning with // keeps its empty host", "https:////x?list=1", true, "https:////x"},
        {"music host replaced everywhere, after stripping",
         "https://music.youtube.com/watch?v=a&list=b&ref=music.youtube.com", true,
         W + "?v=a&ref=www.youtube.com"},
        {"host match is case-sensitive", "https://Music.youtube.com/watch?v=a", true,
         "https://Music.youtube.com/watch?v=a"},
        {"stripping off: query kept, blanks trimmed, host replaced",
         " \t https://music.youtube.com/watch?v=abc&list=PL1&x=a%20b \n", false,
         W + "?v=abc&list=PL1&x=a%20b"},
        {"non-ASCII white space trimmed", "\xc2\xa0https://youtu.be/abc\xe3\x80\x80", false,
         "https://youtu.be/abc"},
        {"stripping off leaves a bad host alone", "https://[www.youtube.com/watch", false,
         "https://[www.youtube.com/watch"},
    };
    for (const CleanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clean_link(c.input, c.strip_pl), c.expected);
    }
}

TEST(StripPlaylistParams, LeavesHostsAlone) {
    EXPECT_EQ(strip_playlist_params("https://music.youtube.com/watch?v=a&list=b"),
              "https://music.youtube.com/watch?v=a");
}

TEST(StripPlaylistParams, RejectsMalformedBracketedHosts) {
    const struct {
        const char* url;
        const char* reason;
    } cases[] = {
        {"https://[www.youtube.com/watch?v=abc", "Invalid IPv6 URL"},
        {"https://www.youtube.com]/watch?v=abc", "Invalid IPv6 URL"},
        {"https://[www.youtube.com]/watch", "does not appear to be an IPv4 or IPv6 address"},
        {"https://[1::2::3]/watch", "does not appear to be an IPv4 or IPv6 address"},
        {"https://[::1%]/watch", "does not appear to be an IPv4 or IPv6 address"},
        {"https://[1.2.3.4]/watch", "An IPv4 address cannot be in brackets"},
        {"https://[vz.x]/watch", "IPvFuture address is invalid"},
        // U+2100 normalises to "a/c", U+FF20 to "@".
        {"https://www.youtube.com\xe2\x84\x80.evil/watch", "invalid characters under NFKC"},
        {"https://user\xef\xbc\xa0www.youtube.com/watch", "invalid characters under NFKC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        try {
            strip_playlist_params(c.url);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidLinkError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_THROW(clean_link(c.url, true), InvalidLinkError);
    }
    for (const char* ok : {"https://[v1.x]/w", "https://[1:2:3:4:5:6:7:8]/w",
                           "https://[::ffff:1.2.3.4]/w", "https://[fe80::1%eth0]/w",
                           "https://xn--caf-dma.example/w", "https://caf\xc3\xa9.example/w"}) {
        EXPECT_EQ(strip_playlist_params(ok), ok);
    }
}

}  // namespace
}  // namespace orbek
