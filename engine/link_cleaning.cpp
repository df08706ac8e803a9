#include "link_cleaning.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace orbek {

namespace {

// ---- UTF-8 ----------------------------------------------------------------------------------

// Length of the well-formed UTF-8 sequence at text[i] (storing its code point), or 0 when the
// bytes there are not one.
std::size_t decode_utf8_at(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= text.size()) return 0;
        const unsigned char b = byte(i + k);
        if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Bytes decoded as UTF-8; each maximal ill-formed subpart becomes one U+FFFD, the usual
// replacement practice (and Python's).
std::string decode_utf8_replacing(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t cp = 0;
        if (const std::size_t len = decode_utf8_at(bytes, i, cp); len != 0) {
            out.append(bytes.substr(i, len));
            i += len;
            continue;
        }
        // Skip the lead byte and the continuation bytes that were still acceptable after it.
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        std::size_t skip = 1;
        if (lead >= 0xC2 && lead <= 0xF4) {
            const unsigned char lo = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
            const std::size_t need = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
            while (skip < need && i + skip < bytes.size()) {
                const unsigned char b = static_cast<unsigned char>(bytes[i + skip]);
                const bool ok = skip == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
                if (!ok) break;
                ++skip;
            }
        }
        append_utf8(out, U'\uFFFD');
        i += skip;
    }
    return out;
}

// White space as Python's str.strip() knows it.
bool is_unicode_space(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x20) || cp == 0x85 || cp == 0xA0 ||
           cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// ---- URL parts ------------------------------------------------------------------------------

bool is_ascii_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_scheme_char(char c) {
    return is_ascii_alpha(c) || is_ascii_digit(c) || c == '+' || c == '-' || c == '.';
}
bool is_hex_digit(char c) {
    return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
int hex_value(char c) {
    return is_ascii_digit(c) ? c - '0' : ascii_lower(c) - 'a' + 10;
}

bool all_of_chars(std::string_view text, bool (*pred)(char)) {
    return std::all_of(text.begin(), text.end(), pred);
}

std::string ascii_lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

bool one_of(std::string_view value, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Schemes whose last path segment may carry ";" parameters, and those written with "//".
bool uses_params(std::string_view scheme) {
    return one_of(scheme, {"", "ftp", "hdl", "prospero", "http", "imap", "https", "shttp", "rtsp",
                           "rtsps", "rtspu", "sip", "sips", "mms", "sftp", "tel"});
}
bool uses_netloc(std::string_view scheme) {
    return one_of(scheme, {"",     "ftp",   "http",    "gopher", "nntp",  "telnet",  "imap",
                           "wais", "file",  "mms",     "https",  "shttp", "snews",   "prospero",
                           "rtsp", "rtsps", "rtspu",   "rsync",  "svn",   "svn+ssh", "sftp",
                           "nfs",  "git",   "git+ssh", "ws",     "wss"});
}

std::vector<std::string_view> split_on(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? text.npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

bool is_ipv4_address(std::string_view text) {
    const auto octets = split_on(text, '.');
    if (octets.size() != 4) return false;
    for (std::string_view octet : octets) {
        if (octet.empty() || octet.size() > 3) return false;
        if (!all_of_chars(octet, is_ascii_digit)) return false;
        if (octet.size() > 1 && octet[0] == '0') return false;  // leading zeros are ambiguous
        int value = 0;
        for (char c : octet) value = value * 10 + (c - '0');
        if (value > 255) return false;
    }
    return true;
}

// Address part (scope zone allowed after "%") of a bracketed IPv6 host.
bool is_ipv6_address(std::string_view text) {
    if (text.find('/') != text.npos) return false;
    if (const std::size_t pct = text.find('%'); pct != text.npos) {
        const std::string_view zone = text.substr(pct + 1);
        if (zone.empty() || zone.find('%') != zone.npos) return false;
        text = text.substr(0, pct);
    }
    if (text.empty()) return false;
    auto parts = split_on(text, ':');
    if (parts.size() < 3) return false;
    std::vector<std::string> hextets(parts.begin(), parts.end());
    if (hextets.back().find('.') != std::string::npos) {
        // An IPv4 tail stands for the last two groups.
        if (!is_ipv4_address(hextets.back())) return false;
        hextets.back().assign(1, '0');
        hextets.emplace_back(1, '0');
    }
    constexpr std::size_t GROUPS = 8;
    const std::size_t n = hextets.size();
    if (n > GROUPS + 1) return false;
    std::size_t skip_index = 0;  // 0: no "::"
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (hextets[i].empty()) {
            if (skip_index != 0) return false;  // "::" twice
            skip_index = i;
        }
    }
    std::size_t hi = 0, lo = 0;
    if (skip_index != 0) {
        hi = skip_index;
        lo = n - skip_index - 1;
        if (hextets.front().empty() && --hi != 0) return false;  // leading ":" needs "::"
        if (hextets.back().empty() && --lo != 0) return false;   // trailing ":" needs "::"
        if (hi + lo >= GROUPS) return false;
    } else {
        if (n != GROUPS || hextets.front().empty() || hextets.back().empty()) return false;
        hi = n;
    }
    const auto valid_group = [](const std::string& g) {
        return !g.empty() && g.size() <= 4 && all_of_chars(g, is_hex_digit);
    };
    for (std::size_t i = 0; i < hi; ++i)
        if (!valid_group(hextets[i])) return false;
    for (std::size_t i = n - lo; i < n; ++i)
        if (!valid_group(hextets[i])) return false;
    return true;
}

void check_bracketed_host(std::string_view netloc) {
    std::string_view host = netloc.substr(netloc.find('[') + 1);
    host = host.substr(0, host.find(']'));
    if (!host.empty() && host[0] == 'v') {
        // IPvFuture: "v", hex digits, ".", something.
        const std::size_t dot = host.find('.');
        const bool ok = dot != host.npos && dot > 1 && dot + 1 < host.size() &&
                        all_of_chars(host.substr(1, dot - 1), is_hex_digit);
        if (!ok) throw InvalidLinkError("IPvFuture address is invalid");
        return;
    }
    if (is_ipv4_address(host)) throw InvalidLinkError("An IPv4 address cannot be in brackets");
    if (!is_ipv6_address(host))
        throw InvalidLinkError("'" + std::string(host) +
                               "' does not appear to be an IPv4 or IPv6 address");
}

// A host with a character that compatibility normalisation turns into "/", "?", "#", "@" or ":"
// (such as U+2100 "a/c") would name a different host once resolved.
void check_normalised_host(std::string_view netloc) {
    static constexpr char32_t SPLITTING[] = {0x2047, 0x2048, 0x2049, 0x2100, 0x2101, 0x2105, 0x2106,
                                             0x2A74, 0xFE13, 0xFE16, 0xFE55, 0xFE56, 0xFE5F, 0xFE6B,
                                             0xFF03, 0xFF0F, 0xFF1A, 0xFF1F, 0xFF20};
    for (std::size_t i = 0; i < netloc.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8_at(netloc, i, cp);
        if (len != 0 &&
            std::find(std::begin(SPLITTING), std::end(SPLITTING), cp) != std::end(SPLITTING)) {
            throw InvalidLinkError("netloc '" + std::string(netloc) +
                                   "' contains invalid characters under NFKC normalization");
        }
        i += len == 0 ? 1 : len;
    }
}

struct UrlParts {
    std::string scheme, netloc, path, params, query, fragment;
};

// Splitting as Python's urlparse does: leading C0 controls and blanks are dropped and tab, CR
// and LF removed anywhere; a scheme is an ASCII letter followed by letters, digits, "+", "-" or
// "." up to the first ":"; the network location runs from "//" to the first "/", "?" or "#";
// a bracket in it must be matched and enclose an IPv6 (or IPvFuture) address, and no character
// of it may normalise into a delimiter. Malformed links are refused, never guessed at.
UrlParts split_url(std::string_view url) {
    std::size_t start = 0;
    while (start < url.size() && static_cast<unsigned char>(url[start]) <= 0x20) ++start;
    std::string text;
    text.reserve(url.size() - start);
    for (char c : url.substr(start))
        if (c != '\t' && c != '\r' && c != '\n') text += c;

    UrlParts parts;
    std::string_view rest = text;
    if (const std::size_t colon = rest.find(':');
        colon != rest.npos && colon > 0 && is_ascii_alpha(rest[0]) &&
        all_of_chars(rest.substr(0, colon), is_scheme_char)) {
        parts.scheme = ascii_lowered(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        const std::size_t end = std::min(rest.find_first_of("/?#", 2), rest.size());
        parts.netloc = rest.substr(2, end - 2);
        rest.remove_prefix(end);
        const bool open = parts.netloc.find('[') != std::string::npos;
        const bool close = parts.netloc.find(']') != std::string::npos;
        if (open != close) throw InvalidLinkError("Invalid IPv6 URL");
        if (open) check_bracketed_host(parts.netloc);
        check_normalised_host(parts.netloc);
    }
    if (const std::size_t hash = rest.find('#'); hash != rest.npos) {
        parts.fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    if (const std::size_t q = rest.find('?'); q != rest.npos) {
        parts.query = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    parts.path = rest;
    if (uses_params(parts.scheme)) {
        const std::size_t slash = parts.path.rfind('/');
        const std::size_t semi = parts.path.find(';', slash == std::string::npos ? 0 : slash);
        if (semi != std::string::npos) {
            parts.params = parts.path.substr(semi + 1);
            parts.path.erase(semi);
        }
    }
    return parts;
}

// Joining as Python's urlunparse does, in the form that keeps a path beginning with "//" from
// turning into a host.
std::string join_url(const UrlParts& parts) {
    std::string url = parts.path;
    if (!parts.params.empty()) url += ";" + parts.params;
    if (!parts.netloc.empty()) {
        const bool needs_slash = !url.empty() && url[0] != '/';
        url = "//" + parts.netloc + (needs_slash ? "/" : "") + url;
    } else if (url.starts_with("//") || (!parts.scheme.empty() && uses_netloc(parts.scheme) &&
                                         (url.empty() || url[0] == '/'))) {
        url.insert(0, "//");
    }
    if (!parts.scheme.empty()) url.insert(0, parts.scheme + ":");
    if (!parts.query.empty()) url += "?" + parts.query;
    if (!parts.fragment.empty()) url += "#" + parts.fragment;
    return url;
}

// ---- form data ------------------------------------------------------------------------------

// Percent escapes are decoded only within runs of ASCII characters, each run's bytes as UTF-8.
std::string unquote(std::string_view text) {
    if (text.find('%') == text.npos) return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            out += text[i++];
            continue;
        }
        std::string bytes;
        for (; i < text.size() && static_cast<unsigned char>(text[i]) < 0x80; ++i) {
            if (text[i] == '%' && i + 2 < text.size() && is_hex_digit(text[i + 1]) &&
                is_hex_digit(text[i + 2])) {
                bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
                i += 2;
            } else {
                bytes += text[i];
            }
        }
        out += decode_utf8_replacing(bytes);
    }
    return out;
}

std::string decode_form_component(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), '+', ' ');
    return unquote(plain);
}

std::vector<std::pair<std::string, std::string>> parse_form(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::string_view piece : split_on(query, '&')) {
        if (piece.empty()) continue;
        const std::size_t eq = piece.find('=');
        const std::string_view name = piece.substr(0, eq);
        const std::string_view value = eq == piece.npos ? std::string_view{} : piece.substr(eq + 1);
        pairs.emplace_back(decode_form_component(name), decode_form_component(value));
    }
    return pairs;
}

std::string quote_plus(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (is_ascii_alpha(c) || is_ascii_digit(c) || c == '_' || c == '.' || c == '-' ||
            c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[b >> 4];
            out += HEX[b & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string trim(std::string_view text) {
    char32_t cp = 0;
    while (!text.empty()) {
        const std::size_t len = decode_utf8_at(text, 0, cp);
        if (len == 0 || !is_unicode_space(cp)) break;
        text.remove_prefix(len);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const std::size_t len = decode_utf8_at(text, start, cp);
        if (len != text.size() - start || !is_unicode_space(cp)) break;
        text.remove_suffix(len);
    }
    return std::string(text);
}

std::string strip_playlist_params(std::string_view url) {
    UrlParts parts = split_url(url);
    std::string query;
    for (const auto& [name, value] : parse_form(parts.query)) {
        if (one_of(ascii_lowered(name), {"pp", "list", "index", "start_radio"})) continue;
        if (!query.empty()) query += '&';
        query += quote_plus(name) + "=" + quote_plus(value);
    }
    parts.query = std::move(query);
    return join_url(parts);
}

std::string clean_link(std::string_view url, bool strip_pl) {
    std::string link = trim(url);
    if (strip_pl) link = strip_playlist_params(link);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = link.find(MUSIC_HOST, from)) != std::string::npos;
         from = at + MUSIC_HOST.size()) {
        out.append(link, from, at - from);
        out += MAIN_HOST;
    }
    out.append(link, from);
    return out;
}

}  // namespace orbek
