#include "tool_versions.h"

#include <ctime>

#include "failure_reasons.h"

namespace orbek {

namespace {

std::string_view trim_line(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line;
}

// Calls visit(line) for each line of text until it returns true. As the runner does, a CR
// ends a line as well as an LF.
template <class Visit>
void each_line(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (visit(trim_line(line))) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits as a number; the caller has checked them and their count.
int number(std::string_view digits) {
    int n = 0;
    for (const char c : digits) n = n * 10 + (c - '0');
    return n;
}

std::optional<YtDlpVersion> version_of_line(std::string_view line) {
    // YYYY.MM.DD, then at most one more part of 1 to 6 digits.
    std::string_view parts[4];
    std::size_t count = 0;
    std::string_view rest = line;
    for (;;) {
        if (count == 4) return std::nullopt;
        const std::size_t dot = rest.find('.');
        parts[count++] = rest.substr(0, dot);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (count < 3) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i)
        if (!all_digits(parts[i])) return std::nullopt;
    if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
    if (count == 4 && parts[3].size() > 6) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{year{number(parts[0])},
                              month{static_cast<unsigned>(number(parts[1]))},
                              day{static_cast<unsigned>(number(parts[2]))}};
    if (!date.ok()) return std::nullopt;
    return YtDlpVersion{std::string(line), date};
}

bool contains_ci(std::string_view text, std::string_view lower_needle) {
    if (lower_needle.size() > text.size()) return false;
    for (std::size_t i = 0; i + lower_needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        for (; k < lower_needle.size(); ++k) {
            char c = text[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != lower_needle[k]) break;
        }
        if (k == lower_needle.size()) return true;
    }
    return false;
}

// The bare version of "stable@2024.12.13 from yt-dlp/yt-dlp", "version 2021.10.22; Restart…"
// or "2023.03.04".
std::string bare_version(std::string_view text) {
    text = trim_line(text);
    if (text.starts_with("version ")) text.remove_prefix(8);
    std::string_view word = text.substr(0, text.find_first_of(" \t;)"));
    if (const std::size_t at = word.find('@'); at != std::string_view::npos)
        word.remove_prefix(at + 1);
    return std::string(word);
}

UpdateFailure failure_of(std::string_view error_line) {
    const auto has = [&](std::string_view needle) { return contains_ci(error_line, needle); };
    // The oldest versions named pip in their package manager message; the package manager
    // decides then.
    if (has("package manager")) return UpdateFailure::PackageManager;
    if (has("with pip") || has("from pypi")) return UpdateFailure::Pip;
    if (has("unpackaged")) return UpdateFailure::UnpackagedExecutable;
    if (has("from source code")) return UpdateFailure::FromSource;
    if (has("unofficial build") || has("no official release"))
        return UpdateFailure::UnofficialBuild;
    if (has("unable to write") || has("unable to overwrite") || has("permission denied") ||
        has("as administrator"))
        return UpdateFailure::NotWritable;
    if (has("unable to obtain version info") || has("unable to download") || has("unable to fetch"))
        return UpdateFailure::Unreachable;
    return UpdateFailure::Other;
}

}  // namespace

std::optional<YtDlpVersion> parse_yt_dlp_version(std::string_view output) {
    std::optional<YtDlpVersion> found;
    each_line(output, [&](std::string_view line) {
        found = version_of_line(line);
        return found.has_value();
    });
    return found;
}

int yt_dlp_age_days(const YtDlpVersion& version, std::chrono::year_month_day today) {
    using namespace std::chrono;
    return static_cast<int>((sys_days{today} - sys_days{version.date}).count());
}

std::chrono::year_month_day local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    using namespace std::chrono;
    return year_month_day{year{local.tm_year + 1900},
                          month{static_cast<unsigned>(local.tm_mon + 1)},
                          day{static_cast<unsigned>(local.tm_mday)}};
}

namespace {
// The word after prefix in the first line that starts with it: it ends at a blank or a control
// character. Absent when no line starts so or the word is empty or longer than 80 bytes.
std::optional<std::string> word_after(std::string_view output, std::string_view prefix) {
    std::optional<std::string> found;
    each_line(output, [&](std::string_view line) {
        if (!line.starts_with(prefix)) return false;
        line.remove_prefix(prefix.size());
        std::size_t end = 0;
        while (end < line.size() && static_cast<unsigned char>(line[end]) > 0x20 &&
               line[end] != 0x7F)
            ++end;
        const std::string_view word = line.substr(0, end);
        if (!word.empty() && word.size() <= 80) found = std::string(word);
        return true;
    });
    return found;
}
}  // namespace

std::optional<std::string> parse_ffmpeg_version(std::string_view output) {
    return word_after(output, "ffmpeg version ");
}

std::optional<std::string> parse_deno_version(std::string_view output) {
    return word_after(output, "deno ");
}

std::string with_thousands_separators(long long n) {
    // Through the unsigned magnitude, so that the smallest number has one too.
    unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

UpdateOutcome read_update_outcome(std::span<const std::string> lines) {
    UpdateOutcome outcome;
    const std::string* last_error = nullptr;
    const std::string* last_line = nullptr;
    for (const std::string& raw : lines) {
        const std::string_view line = trim_line(raw);
        if (line.starts_with("Updated yt-dlp to ")) {
            outcome.result = UpdateOutcome::Result::Updated;
            outcome.version = bare_version(line.substr(18));
            return outcome;
        }
        if (line.starts_with("yt-dlp is up to date (")) {
            outcome.result = UpdateOutcome::Result::UpToDate;
            outcome.version = bare_version(line.substr(22));
            return outcome;
        }
        if (line.starts_with("ERROR:") || line.starts_with("[ERROR] ")) last_error = &raw;
        if (!line.empty()) last_line = &raw;
    }
    outcome.result = UpdateOutcome::Result::Failed;
    if (last_error) {
        outcome.failure = failure_of(*last_error);
        outcome.reason = tool_message_text(*last_error);
    } else if (last_line) {
        outcome.reason = tool_message_text(*last_line);
    }
    return outcome;
}

}  // namespace orbek
