// Link cleaning on any bytes: it returns a link or refuses it with InvalidLinkError, and never
// crashes. Properties that hold whatever the input:
//  - without stripping nothing is refused, and the link is only trimmed and its host replaced;
//  - a kept query holds no playlist parameter and only form-encoded characters;
//  - for valid UTF-8 (all the window can hand over): the result is valid UTF-8, and cleaning
//    twice gives what cleaning once gave. Raw bytes that are no UTF-8 are kept as bytes and
//    percent-encoded one by one, so a second pass reads them as escapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link_cleaning.h"
#include "process_runner.h"

using namespace orbek;

namespace {

bool form_encoded(std::string_view query) {
    for (char c : query) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') ||
                        std::string_view("_.-~+%=&").find(c) != std::string_view::npos;
        if (!ok) return false;
    }
    return true;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The names of the pairs of a form-encoded query, lower-cased; their escapes are left alone, so
// an escaped playlist name ("%6Cist") still differs from a plain one, as it should.
bool has_playlist_name(std::string_view query) {
    size_t from = 0;
    while (from <= query.size()) {
        size_t end = query.find('&', from);
        if (end == std::string_view::npos) end = query.size();
        std::string_view piece = query.substr(from, end - from);
        std::string name(piece.substr(0, piece.find('=')));
        for (char& c : name) c = lower(c);
        if (name == "pp" || name == "list" || name == "index" || name == "start_radio") return true;
        from = end + 1;
    }
    return false;
}

// The query of a cleaned link. Scheme, host and path hold neither "?" nor "#", so the first
// "?" marks the query unless a "#" before it opened the fragment.
std::string_view query_of(std::string_view link) {
    const size_t q = link.find('?');
    if (q == std::string_view::npos) return {};
    if (link.substr(0, q).find('#') != std::string_view::npos) return {};
    std::string_view rest = link.substr(q + 1);
    return rest.substr(0, rest.find('#'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool valid_utf8 = to_valid_utf8(input) == input;

    // Without stripping the link cannot be refused.
    const std::string plain = clean_link(input, false);
    FUZZ_CHECK(plain.size() <= input.size());

    std::string once;
    try {
        once = strip_playlist_params(input);
    } catch (const InvalidLinkError&) {
        return 0;
    }

    const std::string_view query = query_of(once);
    FUZZ_CHECK(form_encoded(query));
    FUZZ_CHECK(!has_playlist_name(query));

    if (!valid_utf8) return 0;
    FUZZ_CHECK(to_valid_utf8(once) == once);
    std::string twice;
    try {
        twice = strip_playlist_params(once);
    } catch (const InvalidLinkError&) {
        FUZZ_CHECK(!"a cleaned link was refused on a second pass");
    }
    FUZZ_CHECK(twice == once);
    return 0;
}
