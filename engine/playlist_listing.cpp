#include "playlist_listing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orbek {

namespace {

// ---- one JSON object of plain values ------------------------------------------------------

struct Value {
    enum class Type { Null, Bool, Number, String, Other } type = Type::Null;
    std::string text;  // a string's text, or a number as written
};

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// A strict reader: anything it does not understand makes the whole line not an entry.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // Hands each field to on_field(key, value) in the order written.
    template <class OnField>
    bool object(OnField&& on_field) {
        skip_blanks();
        if (!eat('{')) return false;
        skip_blanks();
        if (eat('}')) return at_end();
        std::string key;
        for (;;) {
            Value value;
            key.clear();
            skip_blanks();
            if (!string(key)) return false;
            skip_blanks();
            if (!eat(':')) return false;
            if (!any(value, 0)) return false;
            on_field(key, std::move(value));
            skip_blanks();
            if (eat(',')) continue;
            if (eat('}')) return at_end();
            return false;
        }
    }

  private:
    static constexpr int MAX_DEPTH = 16;

    bool at_end() {
        skip_blanks();
        return i_ == s_.size();
    }
    void skip_blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    bool eat(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    bool hex4(char32_t& cp) {
        if (i_ + 4 > s_.size()) return false;
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
        if (ec != std::errc() || end != s_.data() + i_ + 4) return false;
        i_ += 4;
        cp = v;
        return true;
    }
    bool string(std::string& out) {
        if (!eat('"')) return false;
        while (i_ < s_.size()) {
            // A run of plain characters at once.
            std::size_t end = i_;
            while (end < s_.size() && s_[end] != '"' && s_[end] != '\\' &&
                   static_cast<unsigned char>(s_[end]) >= 0x20)
                ++end;
            out.append(s_.data() + i_, end - i_);
            i_ = end;
            if (i_ >= s_.size()) return false;
            const char c = s_[i_++];
            if (c == '"') return true;
            if (c != '\\') return false;  // a control character
            if (i_ >= s_.size()) return false;
            const char e = s_[i_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        char32_t low = 0;
                        if (word("\\u") && hex4(low) && low >= 0xDC00 && low <= 0xDFFF)
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        else
                            return false;
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = 0xFFFD;  // a lone low surrogate
                    }
                    append_utf8(out, cp);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }
    bool number(std::string& out) {
        const std::size_t from = i_;
        while (i_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[i_]) != s_.npos) ++i_;
        out = std::string(s_.substr(from, i_ - from));
        return !out.empty();
    }
    // A nested array or object is passed over: no field this program reads is one.
    bool any(Value& v, int depth) {
        skip_blanks();
        if (i_ >= s_.size() || depth > MAX_DEPTH) return false;
        const char c = s_[i_];
        if (c == '"') {
            v.type = Value::Type::String;
            return string(v.text);
        }
        if (c == 'n') return word("null");
        if (c == 't' || c == 'f') {
            v.type = Value::Type::Bool;
            return word(c == 't' ? "true" : "false");
        }
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            ++i_;
            v.type = Value::Type::Other;
            skip_blanks();
            if (eat(close)) return true;
            for (;;) {
                Value inner;
                if (c == '{') {
                    std::string key;
                    skip_blanks();
                    if (!string(key)) return false;
                    skip_blanks();
                    if (!eat(':')) return false;
                }
                if (!any(inner, depth + 1)) return false;
                skip_blanks();
                if (eat(',')) continue;
                return eat(close);
            }
        }
        v.type = Value::Type::Number;
        return number(v.text);
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

std::optional<double> as_number(const Value& v) {
    if (v.type != Value::Type::Number) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(v.text.c_str(), &end);
    if (end != v.text.c_str() + v.text.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

long as_count(const Value& v) {
    const std::optional<double> d = as_number(v);
    return d && *d >= 0 && *d < 1e12 ? long(*d) : 0;
}

std::string as_text(Value&& v) {
    return v.type == Value::Type::String || v.type == Value::Type::Number ? std::move(v.text)
                                                                          : std::string();
}

bool is_placeholder_title(const std::string& title) {
    return title == "[Private video]" || title == "[Deleted video]" ||
           title == "[Unavailable video]";
}

// ---- the restricted name ------------------------------------------------------------------

std::u32string decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        std::size_t k = 1;
        for (; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += (len == 1 && b >= 0x80) ? char32_t(0xFFFD) : cp;
        i += k;
    }
    return out;
}

// yt-dlp's ACCENT_CHARS.
const char* accent_replacement(char32_t c) {
    static const std::u32string FROM =
        U"ÂÃÄÀÁÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖŐØŒÙÚÛÜŰÝÞßàáâãäåæçèéêëìíîïðñòóôõöőøœùúûüűýþÿ";
    static const char* const TO[] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E",  "E", "E", "E", "I", "I", "I", "I",  "D",
        "N", "O", "O", "O", "O", "O", "O",  "O", "OE", "U", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e", "e", "e", "i", "i", "i", "i",  "o",
        "n", "o", "o", "o", "o", "o", "o",  "o", "oe", "u", "u", "u", "u", "u", "y", "th", "y"};
    static_assert(sizeof TO / sizeof TO[0] == 68);
    const std::size_t at = FROM.find(c);
    return at == FROM.npos ? nullptr : TO[at];
}

bool is_python_space(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
}

// "CON", "nul.txt", "COM1": names Windows keeps for its devices, in any case, with or without
// an extension.
bool is_device_name(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::vector<std::string> listing_arguments(const std::string& link) {
    return {"--flat-playlist", "--print", std::string(LISTING_TEMPLATE), "--", link};
}

std::optional<PlaylistEntry> read_listing_line(std::string_view line) {
    if (line.empty() || line.front() != '{') return std::nullopt;
    PlaylistEntry e;
    const auto on_field = [&e](const std::string& key, Value&& v) {
        if (key == "id")
            e.id = as_text(std::move(v));
        else if (key == "url")
            e.url = as_text(std::move(v));
        else if (key == "title")
            e.title = as_text(std::move(v));
        else if (key == "availability")
            e.availability = as_text(std::move(v));
        else if (key == "ie_key")
            e.extractor = as_text(std::move(v));
        else if (key == "playlist_title")
            e.playlist_title = as_text(std::move(v));
        else if (key == "playlist_index")
            e.index = as_count(v);
        else if (key == "playlist_count")
            e.playlist_count = as_count(v);
        else if (key == "duration") {
            const std::optional<double> d = as_number(v);
            e.duration = d && *d >= 0 ? d : std::nullopt;
        }
    };
    if (!JsonReader(line).object(on_field)) return std::nullopt;
    if (e.id.empty() && e.url.empty()) return std::nullopt;
    if (is_placeholder_title(e.title))
        e.unavailable = e.title;
    else if (e.availability == "private")
        e.unavailable = "private";
    else if (entry_link(e).empty())
        e.unavailable = "no web link to download";
    return e;
}

std::string entry_link(const PlaylistEntry& entry) {
    const auto id_char = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    };
    const bool youtube_id =
        entry.id.size() == 11 && std::all_of(entry.id.begin(), entry.id.end(), id_char);
    const bool youtube =
        entry.extractor == "Youtube" || (entry.extractor.empty() && entry.url.empty());
    if (youtube && youtube_id) return "https://www.youtube.com/watch?v=" + entry.id;
    // A listing's URL is the page's to give: only a web link goes on to a download, never a
    // file, a search or another of yt-dlp's own schemes.
    std::string scheme = entry.url.substr(0, entry.url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    const bool web =
        (scheme == "http" || scheme == "https") && entry.url.compare(scheme.size(), 3, "://") == 0;
    return web ? entry.url : std::string();
}

std::string restricted_name(std::string_view nfkc_utf8) {
    std::u32string s = decode(nfkc_utf8);
    if (s.empty()) return "_";
    // Times such as "1:23:45" keep their digits apart with "_".
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ':' || i == 0 || i + 1 == s.size()) continue;
        const auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
        if (digit(s[i - 1]) && digit(s[i + 1])) s[i] = '_';
    }
    // A substitute is marked with a NUL before it, as yt-dlp does, so that runs of the same
    // substitute and substitutes at either end can go.
    std::string marked;
    for (char32_t c : s) {
        if (const char* plain = accent_replacement(c)) {
            marked += plain;
        } else if (c == '?' || c < 32 || c == 127 || c == '"') {
        } else if (c == ':') {
            marked += std::string("\0_\0-", 4);
        } else if (std::u32string_view(U"\\/|*<>").find(c) != std::u32string_view::npos) {
            marked += std::string("\0_", 2);
        } else if (std::u32string_view(U"!&'()[]{}$;`^,#").find(c) != std::u32string_view::npos ||
                   is_python_space(c) || c > 127) {
            marked += std::string("\0_", 2);
        } else {
            marked += char(c);
        }
    }
    // Repeated substitutes: one.
    std::string collapsed;
    for (std::size_t i = 0; i < marked.size();) {
        if (marked[i] == '\0' && i + 1 < marked.size()) {
            const std::string_view pair(marked.data() + i, 2);
            collapsed += pair;
            i += 2;
            while (i + 1 < marked.size() && std::string_view(marked.data() + i, 2) == pair) i += 2;
        } else {
            collapsed += marked[i++];
        }
    }
    // A substitute at the start, with the substitutes, blanks, "_" and "-" after it; the same at
    // the end.
    const auto strippable = [&](std::size_t i) {
        return collapsed[i] == ' ' || collapsed[i] == '_' || collapsed[i] == '-';
    };
    std::size_t begin = 0, end = collapsed.size();
    if (collapsed.size() >= 2 && collapsed[0] == '\0') {
        begin = 2;
        while (begin < end) {
            if (collapsed[begin] == '\0' && begin + 1 < end)
                begin += 2;
            else if (strippable(begin))
                ++begin;
            else
                break;
        }
    }
    if (end - begin >= 2 && collapsed[end - 2] == '\0') {
        end -= 2;
        while (end > begin) {
            if (end - begin >= 2 && collapsed[end - 2] == '\0')
                end -= 2;
            else if (strippable(end - 1))
                --end;
            else
                break;
        }
    }
    std::string result;
    for (std::size_t i = begin; i < end; ++i)
        if (collapsed[i] != '\0') result += collapsed[i];
    constexpr std::size_t LIMIT = 240;
    if (result.size() > LIMIT) result.resize(LIMIT);
    // A folder's name, unlike a file's, has no extension after it: "." and ".." would name
    // another folder, Windows drops dots at the end, and its device names are no folders.
    while (!result.empty() && result.back() == '.') result.pop_back();
    if (result.empty()) return "_";
    if (is_device_name(result)) result += '_';
    return result;
}

}  // namespace orbek
