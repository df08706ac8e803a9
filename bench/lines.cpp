// The inputs of the output flood and the steady stream: the real output mix of yt-dlp.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_app.h"
#include "modes.h"

namespace orbek::bench {

namespace {

// True for a line such as "[download]  42.5% of 3MiB": the tag, at least one blank, one to three
// digits, an optional fraction, then a percent sign. "[download] Destination: a.mp4" fails because
// no digit follows the blanks.
bool is_progress(const std::string& line) {
    const std::string tag = "[download]";
    if (line.compare(0, tag.size(), tag) != 0) return false;
    size_t i = tag.size();
    const size_t spaces = i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == spaces) return false;
    size_t digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    if (digits < 1 || digits > 3) return false;
    if (i < line.size() && line[i] == '.') {
        ++i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    }
    return i < line.size() && line[i] == '%';
}

}  // namespace

// The recorded runs without the lines the program writes itself, each stretch of progress lines
// repeated as a longer download prints it; cycled to COUNT lines.
int make_lines(const std::string& dir, const std::string& flood_out, const std::string& steady_out,
               long count) {
    constexpr int PROGRESS_REPEAT = 10;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // A directory iterator promises no order, so the sort is what makes the same recordings give
    // the same output on each run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> block, progress;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::vector<std::string> run;
        // A stretch is held in run until it ends and is then repeated as a whole: 1%, 2% becomes
        // 1%, 2%, 1%, 2% and so on, not ten times 1% first. With an empty run it adds nothing.
        auto flush_run = [&] {
            for (int r = 0; r < PROGRESS_REPEAT; ++r)
                block.insert(block.end(), run.begin(), run.end());
            run.clear();
        };
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("[Attempt ", 0) == 0 || line.rfind("Attempt ", 0) == 0 ||
                line.rfind("[User] ", 0) == 0)
                continue;
            if (is_progress(line)) {
                run.push_back(line);
                progress.push_back(line);
                continue;
            }
            flush_run();
            block.push_back(line);
        }
        // A recording may end in progress lines, with no other line after them to flush them.
        flush_run();
    }
    // An empty block would also make the modulo below divide by zero.
    if (block.empty() || progress.empty()) fail("no recorded lines in " + dir);

    std::ofstream flood(flood_out, std::ios::binary);
    long progress_lines = 0;
    for (long i = 0; i < count; ++i) {
        const std::string& line = block[static_cast<size_t>(i) % block.size()];
        progress_lines += is_progress(line);
        flood << line << '\n';
    }
    std::ofstream steady(steady_out, std::ios::binary);
    // The steady file takes each recorded progress line once, without the repeats, and does not
    // depend on count.
    for (const std::string& line : progress) steady << line << '\n';
    std::printf("lines: %ld from %zu recorded runs, %.0f%% progress lines\n", count, files.size(),
                100.0 * static_cast<double>(progress_lines) / static_cast<double>(count));
    return 0;
}

}  // namespace orbek::bench
