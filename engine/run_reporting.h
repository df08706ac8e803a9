#pragma once
// What the runners of every platform do once a tool may have started: hand its handle out, read
// its lines, wait for it, and tell any failure after the start as one "[ERROR]" line. Each
// runner supplies its own ways to start, read, wait and describe a system error.
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "process_runner.h"

namespace orbek::runner_detail {

inline std::string describe_current_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown failure";
    }
}

// start(cmd) gives {proc, output, error}: the started tool and the reading end of its output, or
// an error text and no tool. read_lines(output, path, on_line) reads to the end or throws.
// proc->wait_for_exit(&WaitError) gives the exit code and sets a system error when waiting
// fails; describe(WaitError) words that error. abandon(proc, output) leaves a tool that can no
// longer be watched to a background reader and reaper, so it neither stalls nor lingers.
//
// After a failure the sink still gets nullptr, also when the "[ERROR]" line itself throws; the
// code is then 1.
template <class WaitError, class Start, class Read, class Describe, class Abandon>
int run_and_report(const std::vector<std::string>& cmd, const LineSink& on_line,
                   const ProcSink& set_proc, Start&& start, Read&& read_lines, Describe&& describe,
                   Abandon&& abandon) {
    decltype(start(cmd)) started;
    std::string error;
    int code = 1;
    try {
        started = start(cmd);
        error = std::move(started.error);
        if (started.proc) {
            set_proc(started.proc);
            read_lines(started.output.get(), cmd[0], on_line);
            started.output.reset();
            WaitError wait_error{};
            code = started.proc->wait_for_exit(&wait_error);
            if (wait_error != 0)
                error = "Could not wait for " + cmd[0] + ": " + describe(wait_error);
        }
    } catch (...) {
        error = describe_current_exception();
    }

    if (error.empty()) {
        try {
            set_proc(nullptr);
            return code;
        } catch (...) {
            on_line("[ERROR] " + describe_current_exception());
            return 1;
        }
    }

    abandon(std::move(started.proc), std::move(started.output));
    try {
        on_line("[ERROR] " + error);
    } catch (...) {
        set_proc(nullptr);
        throw;
    }
    set_proc(nullptr);
    return 1;
}

}  // namespace orbek::runner_detail
