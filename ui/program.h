#pragma once

namespace orbek {
// The whole program: tool locations, the window and the event loop. Never returns; the program
// ends without waiting for worker threads or tool processes.
[[noreturn]] void run_program(int argc, char** argv);
}  // namespace orbek
