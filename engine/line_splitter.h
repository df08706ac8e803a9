#pragma once
// Splits a byte stream into lines with universal line endings: "\n", "\r\n" and a lone "\r"
// each end a line. Shared by the runners of every platform.
#include <string>
#include <string_view>

namespace orbek {

class LineSplitter {
  public:
    // Hands every line that the chunk completes to emit(std::string&), without its ending. A
    // "\r" at the end of a chunk ends its line at once; a "\n" that then opens the next chunk
    // belongs to that ending. Only the new bytes are scanned, so a long line costs linear time.
    template <class Emit>
    void feed(std::string_view chunk, Emit&& emit) {
        size_t start = 0;
        if (_after_cr && !chunk.empty()) {
            _after_cr = false;
            if (chunk[0] == '\n') start = 1;
        }
        while (start < chunk.size()) {
            const size_t end = chunk.find_first_of("\r\n", start);
            if (end == std::string_view::npos) break;
            _pending.append(chunk.substr(start, end - start));
            start = end + 1;
            if (chunk[end] == '\r') {
                if (start < chunk.size()) {
                    if (chunk[start] == '\n') ++start;
                } else {
                    _after_cr = true;
                }
            }
            std::string line;
            line.swap(_pending);
            emit(line);
        }
        if (start < chunk.size()) _pending.append(chunk.substr(start));
    }

    // At the end of the stream: text after the last ending is a line too.
    template <class Emit>
    void finish(Emit&& emit) {
        _after_cr = false;
        if (_pending.empty()) return;
        std::string line;
        line.swap(_pending);
        emit(line);
    }

  private:
    std::string _pending;
    bool _after_cr = false;
};

}  // namespace orbek
