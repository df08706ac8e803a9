// The download options in the attempts of an edition's ladders: each chosen option once in every
// attempt, after the attempt's own options and in one order; the audio attempt's format,
// quality and cover taken over in place; with every option at its default, the ladders as they
// are. Built once per edition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "download_options.h"
#include "ladder.h"

namespace orbek {
namespace {

using Args = std::vector<std::string>;
using O = DownloadOptions;

AttemptLadder ladder(const char* mode, const char* quality) {
    DownloadRequest request;
    request.url = "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
    request.mode = mode;
    request.quality = quality;
    request.out_dir = "/srv/media";
    return build_attempts(request);
}

const struct {
    const char* mode;
    const char* quality;
} LADDERS[] = {{"video", "Best"}, {"video", "4K (2160p)"}, {"video", "1080p"}, {"audio", "Best"}};

TEST(DownloadOptions, AtTheirDefaultsChangeNoAttempt) {
    for (const auto& l : LADDERS) {
        AttemptLadder with = ladder(l.mode, l.quality);
        apply_download_options(with, O{});
        EXPECT_EQ(with.attempts, ladder(l.mode, l.quality).attempts) << l.mode << " " << l.quality;
    }
}

struct Case {
    const char* name;
    O options;
    Args video_tail;  // what every video attempt gains at its end
    Args audio_tail;  // what the audio attempt gains at its end
    Args audio_set;   // the audio attempt's --audio-format and --audio-quality values after
};

O with(auto change) {
    O o;
    change(o);
    return o;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"subtitles beside",
         with([](O& o) {
             o.subtitles = O::Subtitles::Beside;
             o.subtitle_languages = "en,de";
         }),
         {"--write-subs", "--sub-langs", "en,de,-live_chat"},
         {"--write-subs", "--sub-langs", "en,de,-live_chat"},
         {"m4a", "0"}},
        {"subtitles embedded, automatic ones too",
         with([](O& o) {
             o.subtitles = O::Subtitles::Embedded;
             o.subtitle_languages = "all";
             o.auto_subtitles = true;
         }),
         {"--write-subs", "--write-auto-subs", "--sub-langs", "all,-live_chat", "--embed-subs",
          "--compat-options", "no-keep-subs"},
         {"--write-subs", "--write-auto-subs", "--sub-langs", "all,-live_chat"},
         {"m4a", "0"}},
        {"subtitles with languages that could be options: none",
         with([](O& o) {
             o.subtitles = O::Subtitles::Beside;
             o.subtitle_languages = "--exec=x";
         }),
         {},
         {},
         {"m4a", "0"}},
        {"SponsorBlock marks",
         with([](O& o) {
             o.sponsorblock = O::SponsorBlock::Mark;
             o.sponsor_categories = {"sponsor", "intro"};
         }),
         {"--sponsorblock-mark", "sponsor,intro"},
         {"--sponsorblock-mark", "sponsor,intro"},
         {"m4a", "0"}},
        {"SponsorBlock removes, with precise cuts",
         with([](O& o) {
             o.sponsorblock = O::SponsorBlock::Remove;
             o.precise_cuts = true;
         }),
         {"--sponsorblock-remove", "sponsor", "--force-keyframes-at-cuts"},
         {"--sponsorblock-remove", "sponsor", "--force-keyframes-at-cuts"},
         {"m4a", "0"}},
        {"MP3 at 192K",
         with([](O& o) {
             o.audio_format = O::AudioFormat::Mp3;
             o.audio_quality = "192K";
         }),
         {},
         {},
         {"mp3", "192K"}},
        {"FLAC: no quality",
         with([](O& o) {
             o.audio_format = O::AudioFormat::Flac;
             o.audio_quality = "5";
         }),
         {},
         {},
         {"flac", "0"}},
        {"Opus, VBR 3",
         with([](O& o) {
             o.audio_format = O::AudioFormat::Opus;
             o.audio_quality = "3";
         }),
         {},
         {},
         {"opus", "3"}},
        {"chapters, tags and cover in the file",
         with([](O& o) { o.embed_chapters = o.embed_metadata = o.embed_cover = true; }),
         {"--embed-chapters", "--embed-metadata", "--embed-thumbnail"},
         {"--embed-chapters", "--embed-metadata"},
         {"m4a", "0"}},
        {"speed limit",
         with([](O& o) { o.rate_limit = "4.2M"; }),
         {"--limit-rate", "4.2M"},
         {"--limit-rate", "4.2M"},
         {"m4a", "0"}},
        {"everything at once",
         with([](O& o) {
             o.subtitles = O::Subtitles::Embedded;
             o.subtitle_languages = "pt-BR";
             o.sponsorblock = O::SponsorBlock::Remove;
             o.sponsor_categories = {"sponsor", "selfpromo", "music_offtopic"};
             o.audio_format = O::AudioFormat::Mp3;
             o.audio_quality = "2";
             o.embed_chapters = o.embed_metadata = o.embed_cover = true;
             o.rate_limit = "500K";
         }),
         {"--write-subs", "--sub-langs", "pt-BR,-live_chat", "--embed-subs", "--compat-options",
          "no-keep-subs", "--sponsorblock-remove", "sponsor,selfpromo,music_offtopic",
          "--embed-chapters", "--embed-metadata", "--embed-thumbnail", "--limit-rate", "500K"},
         {"--write-subs", "--sub-langs", "pt-BR,-live_chat", "--sponsorblock-remove",
          "sponsor,selfpromo,music_offtopic", "--embed-chapters", "--embed-metadata",
          "--limit-rate", "500K"},
         {"mp3", "2"}},
    };
    return all;
}

std::string value_after(const Args& attempt, const std::string& option) {
    const auto at = std::find(attempt.begin(), attempt.end(), option);
    return at != attempt.end() && at + 1 != attempt.end() ? *(at + 1) : std::string("(none)");
}

TEST(DownloadOptions, EnterEveryAttemptOnceAfterItsOwnOptions) {
    for (const Case& c : cases()) {
        for (const auto& l : LADDERS) {
            const bool audio = std::string(l.mode) == "audio";
            const AttemptLadder plain = ladder(l.mode, l.quality);
            AttemptLadder chosen = plain;
            apply_download_options(chosen, c.options);
            ASSERT_EQ(chosen.attempts.size(), plain.attempts.size()) << c.name;
            EXPECT_EQ(chosen.cleaned_link, plain.cleaned_link) << c.name;
            for (size_t k = 0; k < plain.attempts.size(); ++k) {
                const std::string where = std::string(c.name) + ", " + l.mode + " " + l.quality +
                                          ", attempt " + std::to_string(k + 1);
                Args expected = plain.attempts[k];
                if (audio) {
                    *(std::find(expected.begin(), expected.end(), "--audio-format") + 1) =
                        c.audio_set[0];
                    *(std::find(expected.begin(), expected.end(), "--audio-quality") + 1) =
                        c.audio_set[1];
                }
                const Args& tail = audio ? c.audio_tail : c.video_tail;
                expected.insert(expected.end(), tail.begin(), tail.end());
                EXPECT_EQ(chosen.attempts[k], expected) << where;
                for (const char* option :
                     {"--audio-format", "--audio-quality", "--embed-thumbnail", "--sub-langs",
                      "--write-subs", "--limit-rate", "--embed-metadata"})
                    EXPECT_LE(
                        std::count(chosen.attempts[k].begin(), chosen.attempts[k].end(), option), 1)
                        << where << ": " << option;
                if (audio) {
                    EXPECT_EQ(value_after(chosen.attempts[k], "--audio-format"), c.audio_set[0]);
                }
            }
        }
    }
}

TEST(DownloadOptions, TextsAreTakenOnlyWhenTheyCannotBeReadAsAnythingElse) {
    for (const char* good : {"en", "en,de", "pt-BR", "zh_Hans", "all", "de,en-US,fr"})
        EXPECT_TRUE(valid_subtitle_languages(good)) << good;
    for (const char* bad :
         {"", "en,", ",en", "-en", "en de", "--exec=rm", "en;de", "e\xc3\xa9", "1en", "en,,de"})
        EXPECT_FALSE(valid_subtitle_languages(bad)) << bad;
    for (const char* good : {"0", "5", "10", "128K", "320k", "96K"})
        EXPECT_TRUE(valid_audio_quality(good)) << good;
    for (const char* bad : {"", "11", "-1", "0K", "K", "1000K", "12.5K", "01", "5 ", "192"})
        EXPECT_FALSE(valid_audio_quality(bad)) << bad;
    for (const char* good : {"500K", "4.2M", "1G", "100", "0.5m"})
        EXPECT_TRUE(valid_rate_limit(good)) << good;
    for (const char* bad : {"", "0", "0K", "-1M", "1.M", ".5M", "5MB", "1e9", "M", "1.2.3K"})
        EXPECT_FALSE(valid_rate_limit(bad)) << bad;
}

TEST(DownloadOptions, AProblemIsNamedInWords) {
    EXPECT_EQ(options_problem(O{}), std::nullopt);
    const struct {
        O options;
        const char* starts;
    } problems[] = {
        {with([](O& o) {
             o.subtitles = O::Subtitles::Beside;
             o.subtitle_languages = "en;de";
         }),
         "Subtitle languages:"},
        {with([](O& o) {
             o.sponsorblock = O::SponsorBlock::Mark;
             o.sponsor_categories = {};
         }),
         "SponsorBlock: choose"},
        {with([](O& o) {
             o.sponsorblock = O::SponsorBlock::Remove;
             o.sponsor_categories = {"sponsor", "ads"};
         }),
         "SponsorBlock: unknown category ads"},
        {with([](O& o) { o.audio_quality = "best"; }), "Audio quality:"},
        {with([](O& o) { o.rate_limit = "fast"; }), "Speed limit:"},
    };
    for (const auto& p : problems) {
        const auto problem = options_problem(p.options);
        ASSERT_TRUE(problem.has_value()) << p.starts;
        EXPECT_EQ(problem->rfind(p.starts, 0), 0u) << *problem;
    }
    // Languages that are not used need no check.
    EXPECT_EQ(options_problem(with([](O& o) { o.subtitle_languages = "??"; })), std::nullopt);
}

}  // namespace
}  // namespace orbek
