// Stands in for yt-dlp in the stream benchmarks. Plain C++ only, so that its own cost stays far
// below what it feeds.
//   line_tool flood FILE                  writes FILE to stdout as fast as the pipe takes it
//   line_tool steady FILE RATE SECONDS    writes one line of FILE (cycling) every 1/RATE s
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool write_all(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: line_tool flood FILE | line_tool steady FILE RATE SECONDS\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    if (mode == "flood") {
        constexpr size_t CHUNK = 65536;
        for (size_t at = 0; at < text.size(); at += CHUNK)
            if (!write_all(text.data() + at, std::min(CHUNK, text.size() - at))) return 1;
        return 0;
    }
    if (mode == "steady" && argc == 5) {
        std::vector<std::string> lines;
        std::istringstream split(text);
        for (std::string line; std::getline(split, line);) lines.push_back(line + '\n');
        const long rate = std::atol(argv[3]);
        const long seconds = std::atol(argv[4]);
        if (lines.empty() || rate <= 0 || seconds <= 0) return usage();
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        const long total = rate * seconds;
        const long step_ns = 1000000000L / rate;
        for (long i = 0; i < total; ++i) {
            // Absolute deadlines: a late line does not push back the ones after it.
            const long long at_ns = static_cast<long long>(start.tv_nsec) + i * step_ns;
            timespec due{start.tv_sec + static_cast<time_t>(at_ns / 1000000000LL),
                         static_cast<long>(at_ns % 1000000000LL)};
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
            }
            const std::string& line = lines[static_cast<size_t>(i) % lines.size()];
            if (!write_all(line.data(), line.size())) return 1;
        }
        return 0;
    }
    return usage();
}
