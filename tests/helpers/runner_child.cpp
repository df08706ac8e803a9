// A small tool for the runner tests. Its arguments are steps done in order:
//   out TEXT | err TEXT   write TEXT (escapes \n \r \t \\ \xHH) to stdout or stderr
//   big N                 write N bytes of letters, no line break
//   await PATH            wait until PATH exists (at most 10 s; then exit 99)
//   touch PATH            create PATH
//   grandchild            start a process that hangs, detached from our output; print its pid
//   hang                  sleep for at most 60 s
//   spawn N               start N processes that hang and share our output, one after another;
//                         "spawning" after the first
//   exit N | signal N     end with exit code N, or by signal N
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n') {
            out += '\n';
        } else if (c == 'r') {
            out += '\r';
        } else if (c == 't') {
            out += '\t';
        } else if (c == 'x' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void write(std::FILE* stream, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// Starts a process of this program that hangs; its process id. One that shares our output holds
// it open; otherwise it is off the pipe, so that only the end of the whole tool can end it
// before its time.
long start_hanging_child(const char* self, bool shares_output) {
#ifdef _WIN32
    (void)self;
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring command_line = L"\"" + std::wstring(path) + L"\" hang";
    STARTUPINFOW info{};
    info.cb = static_cast<DWORD>(sizeof info);
    if (shares_output) {
        info.dwFlags = STARTF_USESTDHANDLES;
        info.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        info.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        info.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(path, command_line.data(), nullptr, nullptr, shares_output ? TRUE : FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &info, &pi)) {
        write(stdout, "could not start a child: error " + std::to_string(GetLastError()) + "\n");
        std::exit(98);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<long>(pi.dwProcessId);
#else
    const pid_t pid = fork();
    if (pid == -1) std::exit(98);
    if (pid == 0) {
        if (!shares_output) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        execl(self, self, "hang", static_cast<char*>(nullptr));
        _exit(97);
    }
    return static_cast<long>(pid);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        const std::string arg = i + 1 < argc ? argv[i + 1] : "";
        if (step == "out" || step == "err") {
            write(step == "out" ? stdout : stderr, unescape(arg));
            ++i;
        } else if (step == "big") {
            const size_t n = std::stoul(arg);
            std::string chunk;
            for (size_t k = 0; k < 65536; ++k) chunk += static_cast<char>('a' + k % 26);
            for (size_t done = 0; done < n;) {
                const size_t part = std::min(chunk.size(), n - done);
                std::fwrite(chunk.data(), 1, part, stdout);
                done += part;
            }
            std::fflush(stdout);
            ++i;
        } else if (step == "await") {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!std::filesystem::exists(arg)) {
                if (std::chrono::steady_clock::now() > deadline) {
                    write(stdout, "timed out\n");
                    return 99;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ++i;
        } else if (step == "touch") {
            std::ofstream(arg).put('x');
            ++i;
        } else if (step == "grandchild") {
            write(stdout, std::to_string(start_hanging_child(argv[0], false)) + "\n");
        } else if (step == "spawn") {
            const int n = std::stoi(arg);
            for (int k = 0; k < n; ++k) {
                start_hanging_child(argv[0], true);
                if (k == 0) write(stdout, "spawning\n");
            }
            ++i;
        } else if (step == "hang") {
            std::this_thread::sleep_for(std::chrono::seconds(60));
        } else if (step == "exit") {
            return std::stoi(arg);
        } else if (step == "signal") {
            std::signal(std::stoi(arg), SIG_DFL);
            std::raise(std::stoi(arg));
            return 96;
        } else {
            write(stderr, "unknown step: " + step + "\n");
            return 95;
        }
    }
    return 0;
}
