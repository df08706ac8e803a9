#pragma once
#include <memory>

namespace orbek {

class Edition;

// The whole program: tool locations, the window and the event loop. Never returns.
[[noreturn]] void run_program(int argc, char** argv, std::unique_ptr<Edition> edition);

// Runs the event loop and then ends the process with its exit code, without waiting for worker
// threads or tool processes and without tearing anything down.
[[noreturn]] void run_loop_and_end();

}  // namespace orbek
