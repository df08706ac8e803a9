#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "line_splitter.h"
#include "process_runner.h"
#include "run_reporting.h"
#include "tool_environment.h"
#include "tool_locations.h"

extern char** environ;

namespace orbek {

namespace {

std::string describe(int err) {
    return std::generic_category().message(err);
}

class Fd {
  public:
    explicit Fd(int fd = -1) : _fd(fd) {}
    Fd(Fd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return _fd; }
    void reset() {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

  private:
    int _fd;
};

class PosixProcess : public ProcessHandle {
  public:
    explicit PosixProcess(pid_t pid) : _pid(pid) {}

    // The child leads its own process group, so the group reaches every process it started.
    // The group id stays reserved until the leader is reaped, and a reaped process is never
    // signalled: its pid may already belong to someone else.
    void terminate() override {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_reaped) return;
        if (::kill(-_pid, SIGTERM) == -1 && errno == ESRCH) ::kill(_pid, SIGTERM);
    }

    long pid() const override { return _pid; }

    // Waits for the exit without reaping, so that terminate() may still signal the group until
    // the moment the pid is released. Returns the exit code, or a negated signal number; a
    // failure to wait leaves its errno in *error.
    int wait_for_exit(int* error) {
        siginfo_t info{};
        int rc;
        do {
            rc = ::waitid(P_PID, static_cast<id_t>(_pid), &info, WEXITED | WNOWAIT);
        } while (rc == -1 && errno == EINTR);
        *error = rc == -1 ? errno : 0;

        std::lock_guard<std::mutex> lock(_mutex);
        int status = 0;
        pid_t reaped;
        do {
            reaped = ::waitpid(_pid, &status, 0);
        } while (reaped == -1 && errno == EINTR);
        if (reaped == -1 && *error == 0) *error = errno;
        // Whatever happened, the pid is no longer ours to signal.
        _reaped = true;
        if (*error != 0) return 1;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return -WTERMSIG(status);
        return 1;
    }

    bool reaped() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _reaped;
    }

  private:
    const pid_t _pid;
    std::mutex _mutex;
    bool _reaped = false;
};

// Child processes must not start with the signals that this program blocks or ignores.
struct SpawnAttributes {
    posix_spawnattr_t attr;
    explicit SpawnAttributes(bool own_group) {
        posix_spawnattr_init(&attr);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (own_group) flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setpgroup(&attr, 0);
        posix_spawnattr_setflags(&attr, flags);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

std::vector<char*> c_argv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    out.reserve(args.size() + 1);
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// The system's default search path, for a PATH that was not set.
std::string default_search_path() {
    const std::size_t n = ::confstr(_CS_PATH, nullptr, 0);
    if (n == 0) return "/bin:/usr/bin";
    std::string out(n, '\0');
    ::confstr(_CS_PATH, out.data(), n);
    out.resize(n - 1);
    return out;
}

// This program's environment with the program's folder and the tools folder first on PATH.
std::vector<std::string> tool_environment() {
    std::vector<std::string> env;
    for (char** entry = environ; entry && *entry; ++entry) env.emplace_back(*entry);
    return posix_environment_with_path_first(std::move(env), {PROGRAM_DIR, TOOLS_DIR},
                                             default_search_path());
}

// Moves a descriptor above the standard ones, so that dup2 onto 1 and 2 never meets itself.
int above_standard(int fd) {
    if (fd > 2) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    const int err = errno;
    ::close(fd);
    errno = err;
    return moved;
}

struct Started {
    std::shared_ptr<PosixProcess> proc;
    Fd output;
    std::string error;
};

Started start(const std::vector<std::string>& cmd) {
    Started s;
    const std::string path = cmd.empty() ? std::string() : cmd[0];
    const auto fail = [&](int err) {
        s.error = "Could not start " + path + ": " + describe(err);
        return std::move(s);
    };
    if (cmd.empty()) return fail(ENOENT);
    // An argument reaches the tool whole or not at all: the system would cut it at a NUL.
    for (const std::string& arg : cmd) {
        if (arg.find('\0') != std::string::npos) {
            s.error = "Could not start " + path + ": an argument contains a NUL character";
            return s;
        }
    }

    std::vector<char*> argv = c_argv(cmd);
    const std::vector<std::string> env = tool_environment();
    std::vector<char*> envp = c_argv(env);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) == -1) return fail(errno);
    Fd read_end(above_standard(fds[0]));
    const int read_error = errno;
    Fd write_end(above_standard(fds[1]));
    const int write_error = errno;
    if (read_end.get() < 0) return fail(read_error);
    if (write_end.get() < 0) return fail(write_error);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDERR_FILENO);
    SpawnAttributes attributes(true);
    pid_t pid = -1;
    // The path is taken as it is: a bare name means the working folder, not a PATH search.
    const int rc =
        ::posix_spawn(&pid, path.c_str(), &actions, &attributes.attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return fail(rc);

    s.proc = std::make_shared<PosixProcess>(pid);
    s.output = std::move(read_end);
    return s;
}

// A run that failed after the start leaves its tool running by itself. Its output is still
// read and thrown away, so that the tool neither blocks on a full pipe nor dies of a broken
// one, and it is reaped when it ends.
void abandon(std::shared_ptr<PosixProcess> proc, Fd output) {
    if (!proc || proc->reaped()) return;
    try {
        std::thread([proc = std::move(proc), output = std::move(output)]() mutable {
            char buffer[16384];
            for (;;) {
                const ssize_t n = ::read(output.get(), buffer, sizeof buffer);
                if (n > 0 || (n == -1 && errno == EINTR)) continue;
                break;
            }
            output.reset();
            int ignored = 0;
            proc->wait_for_exit(&ignored);
        }).detach();
    } catch (const std::exception&) {
        // Without a thread the tool cannot be watched; it goes on unread.
    }
}

void read_lines(int fd, const std::string& path, const LineSink& on_line) {
    LineSplitter splitter;
    const auto emit = [&](const std::string& raw) { on_line(to_valid_utf8(raw)); };
    std::string buffer(65536, '\0');
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("Could not read the output of " + path + ": " +
                                     describe(errno));
        }
        splitter.feed(std::string_view(buffer.data(), static_cast<size_t>(n)), emit);
    }
    splitter.finish(emit);
}

}  // namespace

int run_cmd_stream(const std::vector<std::string>& cmd, const LineSink& on_line,
                   const ProcSink& set_proc) {
    return runner_detail::run_and_report<int>(cmd, on_line, set_proc, start, read_lines, describe,
                                              abandon);
}

std::string start_detached(const std::vector<std::string>& argv) {
    if (argv.empty()) return describe(ENOENT);
    SpawnAttributes attributes(true);
    std::vector<char*> args = c_argv(argv);
    pid_t pid = -1;
    const int rc =
        ::posix_spawnp(&pid, argv[0].c_str(), nullptr, &attributes.attr, args.data(), environ);
    if (rc != 0) return describe(rc);
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::exception&) {
        // Without a thread the exited program stays a zombie until this program ends.
    }
    return {};
}

}  // namespace orbek
