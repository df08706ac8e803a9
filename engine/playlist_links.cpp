#include "playlist_links.h"

#include <algorithm>
#include <string>
#include <vector>

#include "link_cleaning.h"

namespace orbek {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return out;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == text.npos ? text.npos : at - from));
        if (at == text.npos) return parts;
        from = at + 1;
    }
}

struct Query {
    bool list = false;   // a "list" parameter with a value
    bool video = false;  // a "v" parameter with a value
};

Query read_query(std::string_view query) {
    Query q;
    for (std::string_view pair : split(query, '&')) {
        const std::size_t eq = pair.find('=');
        if (eq == pair.npos || eq + 1 == pair.size()) continue;
        const std::string name = lowered(pair.substr(0, eq));
        if (name == "list") q.list = true;
        if (name == "v") q.video = true;
    }
    return q;
}

// "/@name/videos", "/channel/<id>/videos", "/c/<name>/videos", "/user/<name>/videos".
bool is_videos_page(const std::vector<std::string_view>& segments) {
    if (segments.size() == 2)
        return segments[0].size() > 1 && segments[0][0] == '@' && lowered(segments[1]) == "videos";
    if (segments.size() == 3) {
        const std::string kind = lowered(segments[0]);
        return (kind == "channel" || kind == "c" || kind == "user") && !segments[1].empty() &&
               lowered(segments[2]) == "videos";
    }
    return false;
}

}  // namespace

LinkKind link_kind(std::string_view link) {
    const std::string text = trim(link);
    std::string_view rest = text;
    if (const std::size_t colon = rest.find("://"); colon != rest.npos) {
        const std::string scheme = lowered(rest.substr(0, colon));
        if (scheme != "http" && scheme != "https") return LinkKind::Video;
        rest.remove_prefix(colon + 3);
    }
    const std::size_t host_end = std::min(rest.find_first_of("/?#"), rest.size());
    std::string host = lowered(rest.substr(0, host_end));
    if (const std::size_t at = host.rfind('@'); at != host.npos) host.erase(0, at + 1);
    if (const std::size_t port = host.find(':'); port != host.npos) host.erase(port);
    if (!host.empty() && host.back() == '.') host.pop_back();
    rest.remove_prefix(host_end);
    if (const std::size_t hash = rest.find('#'); hash != rest.npos) rest = rest.substr(0, hash);
    std::string_view query;
    if (const std::size_t q = rest.find('?'); q != rest.npos) {
        query = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    std::vector<std::string_view> segments;
    for (std::string_view s : split(rest, '/'))
        if (!s.empty()) segments.push_back(s);
    const Query q = read_query(query);

    if (host == "youtu.be" || host == "www.youtu.be") {
        if (!q.list) return LinkKind::Video;
        return segments.size() == 1 ? LinkKind::WatchWithList : LinkKind::Playlist;
    }
    if (host != "youtube.com" && host != "www.youtube.com" && host != "m.youtube.com" &&
        host != "music.youtube.com")
        return LinkKind::Video;
    if (segments.size() == 1) {
        const std::string page = lowered(segments[0]);
        if (page == "playlist") return q.list ? LinkKind::Playlist : LinkKind::Video;
        if (page == "watch" && q.list)
            return q.video ? LinkKind::WatchWithList : LinkKind::Playlist;
        return LinkKind::Video;
    }
    return is_videos_page(segments) ? LinkKind::Playlist : LinkKind::Video;
}

}  // namespace orbek
