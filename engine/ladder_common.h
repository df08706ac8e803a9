#pragma once
// What the attempt ladders of both editions share: the base arguments of every attempt, the
// cookies-file rule and the audio attempt's tail.
#include <string>
#include <vector>

namespace orbek {

using Attempt = std::vector<std::string>;

struct AttemptLadder {
    std::vector<Attempt> attempts;  // each begins with YT_DLP_PATH and holds no link
    std::string cleaned_link;
};

void append(Attempt& to, const Attempt& more);

// YT_DLP_PATH through "png", then "--force-ipv4" when asked.
Attempt base_arguments(const std::string& out_dir, bool force_ipv4);

// "--cookies" and the path when it names an existing entry (the file is never opened); else none.
Attempt cookies_file_arguments(const std::string& cookies_txt);

// The audio attempt after the base and cookie arguments.
Attempt audio_tail();

}  // namespace orbek
