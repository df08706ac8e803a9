// Reads links separated by NUL bytes on standard input and writes, per link, one line:
// "ERR" when stripping refuses it, else the hex bytes of strip_playlist_params and of
// clean_link with stripping on, separated by a blank. link_oracle.py compares them with Python.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "link_cleaning.h"

namespace {
std::string hex(const std::string& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += DIGITS[c >> 4];
        out += DIGITS[c & 15];
    }
    return out;
}
}  // namespace

int main() {
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    size_t from = 0;
    while (from < input.size()) {
        size_t end = input.find('\0', from);
        if (end == std::string::npos) end = input.size();
        const std::string link = input.substr(from, end - from);
        from = end + 1;
        try {
            const std::string stripped = orbek::strip_playlist_params(link);
            const std::string cleaned = orbek::clean_link(link, true);
            std::printf("%s %s\n", hex(stripped).c_str(), hex(cleaned).c_str());
        } catch (const orbek::InvalidLinkError&) {
            std::printf("ERR\n");
        }
    }
}
