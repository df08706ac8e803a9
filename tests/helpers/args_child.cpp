// Prints how it was started, for the argument tests of the runner. Every text is printed as the
// hexadecimal digits of its UTF-8 bytes, so that the output is plain ASCII whatever the code page:
//   start <the first word of the command line, as the program finds its tools by it>
//   argv0 <argv[0]>
//   arg <argv[i]>        for each further argument, in order
// On Windows the arguments are read as the C runtime parses them (wmain), in UTF-16.
#include <cstdio>
#include <string>

#include "tool_locations.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

std::string hex(const std::string& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

void print(const char* label, const std::string& text) {
    std::printf("%s %s\n", label, hex(text).c_str());
}

#ifdef _WIN32
std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();
    return out;
}
#endif

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    print("start", orbek::program_start_path(nullptr));
    for (int i = 0; i < argc; ++i) print(i == 0 ? "argv0" : "arg", utf8(argv[i]));
    return 0;
}
#else
int main(int argc, char** argv) {
    print("start", orbek::program_start_path(argv[0]));
    for (int i = 0; i < argc; ++i) print(i == 0 ? "argv0" : "arg", argv[i]);
    return 0;
}
#endif
