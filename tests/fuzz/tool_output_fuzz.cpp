// The readers of the tools' output on any bytes, split into lines as the runner hands them out:
// the failure reason, the result of yt-dlp -U and the version readers. None throws or
// crashes, and whatever the input:
//  - a reason or a message text is one line: at most REASON_LIMIT bytes, no control character,
//    no blank at either end, valid UTF-8 (the runner's lines always are);
//  - no failure at all has no reason;
//  - a yt-dlp version is a line of the output, trimmed, and its date exists;
//  - an ffmpeg or deno version is one word of at most 80 bytes;
//  - a playlist entry read from a line has valid UTF-8 texts, no negative number, and its link
//    is its own URL or a watch link of its id, or none and the entry is unavailable; a folder's
//    name made of a line is a name of ASCII, at most 240 bytes, no separator, not "." or "..".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "failure_reasons.h"
#include "fuzz_check.h"
#include "playlist_listing.h"
#include "process_runner.h"
#include "tool_versions.h"

using namespace orbek;

namespace {

void check_one_line(const std::string& text) {
    FUZZ_CHECK(text.size() <= REASON_LIMIT);
    FUZZ_CHECK(to_valid_utf8(text) == text);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        FUZZ_CHECK(b >= 0x20 && b != 0x7F);
    }
    FUZZ_CHECK(text.empty() || (text.front() != ' ' && text.back() != ' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= input.size();) {
        std::size_t end = input.find('\n', from);
        if (end == std::string_view::npos) end = input.size();
        std::string line = to_valid_utf8(input.substr(from, end - from));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        from = end + 1;
    }

    const FailureReason failure = find_failure_reason(lines);
    check_one_line(failure.reason);
    if (failure.kind == FailureKind::None) FUZZ_CHECK(failure.reason.empty());

    const UpdateOutcome update = read_update_outcome(lines);
    check_one_line(update.reason);
    if (update.result != UpdateOutcome::Result::Failed) FUZZ_CHECK(update.reason.empty());

    for (const std::string& line : lines) check_one_line(tool_message_text(line));

    if (const auto version = parse_yt_dlp_version(input)) {
        FUZZ_CHECK(version->date.ok());
        FUZZ_CHECK(!version->text.empty());
        FUZZ_CHECK(input.find(version->text) != std::string_view::npos);
        FUZZ_CHECK(version->text.find_first_of(" \t\r\n") == std::string::npos);
    }
    for (const std::string& line : lines) {
        if (const auto entry = read_listing_line(line)) {
            for (const std::string* text : {&entry->id, &entry->title, &entry->url,
                                            &entry->playlist_title, &entry->unavailable})
                FUZZ_CHECK(to_valid_utf8(*text) == *text);
            FUZZ_CHECK(entry->index >= 0 && entry->playlist_count >= 0);
            FUZZ_CHECK(!entry->duration || *entry->duration >= 0);
            const std::string link = entry_link(*entry);
            FUZZ_CHECK(link.empty() || link == entry->url ||
                       link == "https://www.youtube.com/watch?v=" + entry->id);
            FUZZ_CHECK(!link.empty() || !entry->unavailable.empty());
        }
        const std::string name = restricted_name(line);
        FUZZ_CHECK(!name.empty() && name.size() <= 240 && name != "." && name != "..");
        for (const char c : name)
            FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 &&
                       static_cast<unsigned char>(c) < 0x7F && c != '/' && c != '\\');
    }
    for (const auto& version : {parse_ffmpeg_version(input), parse_deno_version(input)}) {
        if (!version) continue;
        FUZZ_CHECK(!version->empty() && version->size() <= 80);
        for (const char c : *version) FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && c != 0x7F);
    }
    return 0;
}
