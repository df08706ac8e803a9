// Edition KS's own ladder rules: the requested caps come again after the fall to the top, and
// Best's first attempt asks for MKV whatever is forced. The rest: ../common/ladder_test.cpp.
#include <cstddef>

#include "ladder_table.h"

namespace orbek::ladder_test {
namespace {

using Ladder = LadderTest<LadderTable>;

TEST_F(Ladder, DefaultRequestRepeatsItsCaps) {
    DownloadRequest request;
    request.url = MUSIC_LINK;
    request.mode = "video";
    request.quality = "1080p";
    request.out_dir = "/srv/100% media";
    const AttemptLadder got = build_attempts(request);
    ASSERT_EQ(got.attempts.size(), 33u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got.attempts[15 + i], got.attempts[i]) << "attempt " << 16 + i;
        EXPECT_EQ(got.attempts[i][21], "--cookies-from-browser");
        EXPECT_EQ(got.attempts[i][22], "firefox");
    }
    EXPECT_EQ(got.attempts[0][24], "youtube:player_client=web");
    EXPECT_EQ(got.attempts[1][24], "youtube:player_client=tv");
    EXPECT_EQ(got.attempts[2][24], "youtube:player_client=android");
}

TEST_F(Ladder, BestHeadAsksForMkvEvenWhenMp4IsForced) {
    const AttemptLadder got =
        build_attempts(MUSIC_LINK, "video", "Best", "/srv/100% media", true, "", false, true, true);
    ASSERT_FALSE(got.attempts.empty());
    const Args head =
        attempt(base_args("/srv/100% media", false), {"--cookies-from-browser", "firefox"},
                {"--extractor-args", "youtube:player_client=tv", "-f", "bestvideo+bestaudio/best",
                 "-S", "res,br,vcodec:av1:vcodec:vp9,acodec,ext", "--merge-output-format", "mkv"});
    EXPECT_EQ(got.attempts[0], head);
    for (std::size_t i = 1; i < got.attempts.size(); ++i)
        EXPECT_EQ(got.attempts[i].back(), "mp4") << "attempt " << i + 1;
}

}  // namespace
}  // namespace orbek::ladder_test
