#pragma once
// Runs one tool command and streams its output, line by line, to a sink.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orbek {

// A started tool process. terminate() may be called from any thread, any number of times; it
// ends the tool together with every process the tool started, and does nothing once the
// process has been reaped.
class ProcessHandle {
public:
    virtual ~ProcessHandle() = default;
    virtual void terminate() = 0;
    virtual long pid() const = 0;
};

using LineSink = std::function<void(const std::string& line)>;
using ProcSink = std::function<void(std::shared_ptr<ProcessHandle> proc)>;

// Starts cmd[0] with the arguments as a vector (no shell), stdout and stderr into one pipe, and
// hands every complete line (UTF-8, undecodable bytes as U+FFFD, trailing CR/LF removed) to
// on_line on the calling thread. set_proc gets the handle right after the start and nullptr when
// the run is over, in every case. Returns the exit code; a process ended by a signal gives the
// signal's number negated. A start or read failure gives one "[ERROR] " line and 1.
int run_cmd_stream(const std::vector<std::string>& cmd, const LineSink& on_line,
                   const ProcSink& set_proc);

// Starts a program from an argument vector and does not wait for it (it is reaped in the
// background). Returns an empty text, or the system's description of why it could not start.
std::string start_detached(const std::vector<std::string>& argv);

// Bytes as UTF-8 text: every sequence that is not valid UTF-8 becomes U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace orbek
