// Prints the environment it was started with, for the environment tests of the runner: one line
// "env <entry>" for each entry, in the order the system holds them (on Windows the whole block,
// also the "=C:=…" entries), each entry as the hexadecimal digits of its UTF-8 bytes, so that
// the output is plain ASCII whatever the code page.
#include <cstdio>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

void print(const std::string& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string line = "env ";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        line += DIGITS[b >> 4];
        line += DIGITS[b & 15];
    }
    std::printf("%s\n", line.c_str());
}

}  // namespace

#ifdef _WIN32
int main() {
    wchar_t* block = GetEnvironmentStringsW();
    if (!block) return 2;
    for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, entry, -1, nullptr, 0, nullptr, nullptr);
        std::string text(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
        if (n > 0) WideCharToMultiByte(CP_UTF8, 0, entry, -1, text.data(), n, nullptr, nullptr);
        text.pop_back();
        print(text);
    }
    FreeEnvironmentStringsW(block);
    return 0;
}
#else
extern char** environ;
int main() {
    for (char** entry = environ; entry && *entry; ++entry) print(*entry);
    return 0;
}
#endif
