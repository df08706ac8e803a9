#pragma once
// Cleaning of a pasted link before it reaches yt-dlp; shared by both editions' ladders.
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbek {

// The link cannot be split into URL parts (for instance an unbalanced "[" in the host part).
class InvalidLinkError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr std::string_view MUSIC_HOST = "music.youtube.com";
inline constexpr std::string_view MAIN_HOST = "www.youtube.com";

// Blanks removed from both ends.
std::string trim(std::string_view text);

// The link without its playlist parameters ("pp", "list", "index", "start_radio", any case).
// Throws InvalidLinkError when the link cannot be split.
std::string strip_playlist_params(std::string_view url);

// Trim, strip when asked, then the music host becomes the main host (plain text replacement).
// Throws InvalidLinkError as strip_playlist_params does.
std::string clean_link(std::string_view url, bool strip_pl);

}  // namespace orbek
