#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// Handle lists for child processes need Windows 7 headers at least.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0601
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#include <windows.h>
// after windows.h
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "background_threads.h"
#include "line_splitter.h"
#include "process_runner.h"
#include "run_reporting.h"
#include "tool_environment.h"
#include "tool_locations.h"
#include "windows_command_line.h"

namespace orbek {

namespace {

std::wstring widen(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), n);
    return out;
}

std::string narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// The system's text for an error. Some texts name the file as "%1" (a program that is no
// Windows program: "%1 is not a valid Win32 application."); the subject takes its place.
std::string describe(DWORD err, std::string_view subject = {}) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, err, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text;
    if (n > 0 && buffer) text.assign(buffer, n);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    if (text.empty()) return "System error " + std::to_string(err);
    std::string out = narrow(text);
    if (!subject.empty()) {
        for (size_t at = out.find("%1"); at != std::string::npos;
             at = out.find("%1", at + subject.size()))
            out.replace(at, 2, subject);
    }
    return out;
}

// The tools write in the system's ANSI code page. Lines are decoded one at a time: line ends
// never occur inside a multi-byte character of those code pages.
std::string decode_line(const std::string& raw, UINT code_page) {
    if (raw.empty()) return {};
    if (code_page == CP_UTF8) return to_valid_utf8(raw);
    const int size = static_cast<int>(raw.size());
    const int n = MultiByteToWideChar(code_page, 0, raw.data(), size, nullptr, 0);
    if (n <= 0) return to_valid_utf8(raw);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(code_page, 0, raw.data(), size, wide.data(), n);
    return narrow(wide);
}

// This program's environment block with the program's folder and the tools folder first on
// PATH, ready for CREATE_UNICODE_ENVIRONMENT: each entry ends with a NUL, and one more ends the
// block. Empty when the tool is to inherit the environment as it is (no folder known, or the
// block unreadable).
std::wstring tool_environment_block() {
    const std::vector<std::wstring> folders{widen(PROGRAM_DIR), widen(TOOLS_DIR)};
    if (folders[0].empty() && folders[1].empty()) return {};
    wchar_t* block = GetEnvironmentStringsW();
    if (!block) return {};
    std::vector<std::wstring> entries;
    for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1)
        entries.emplace_back(entry);
    FreeEnvironmentStringsW(block);

    entries = windows_environment_with_path_first(std::move(entries), folders);
    std::wstring out;
    for (const std::wstring& entry : entries) {
        out += entry;
        out += L'\0';
    }
    out += L'\0';
    return out;
}

class Handle {
  public:
    explicit Handle(HANDLE h = nullptr) : _h(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(Handle&& other) noexcept : _h(std::exchange(other._h, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            _h = std::exchange(other._h, nullptr);
        }
        return *this;
    }
    ~Handle() { reset(); }
    HANDLE get() const { return _h; }
    bool valid() const { return _h != nullptr; }
    void reset() {
        if (_h) CloseHandle(_h);
        _h = nullptr;
    }

  private:
    HANDLE _h;
};

// The processes of the system that have a running thread. A process that Wine is still
// starting has none yet and is not listed.
std::vector<DWORD> running_processes() {
    std::vector<DWORD> ids;
    const Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) return ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = static_cast<DWORD>(sizeof entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry))
        ids.push_back(entry.th32ProcessID);
    return ids;
}

// What a sweep of the job found.
enum class JobState { Empty, Starting, Running };

// Ends each process still in the job that has started running, one by one. A process still
// being started is passed over until its first thread runs: Wine takes an end asked for before
// then as a mark only, and the process, once its start fails on that mark, never ends, keeping
// the handles it inherited (the tool's output) open as long as anyone holds a handle to it.
// Each process is looked at again once opened, so that a number that has meanwhile passed to
// another process leaves that one alone. Empty also when the job cannot say.
JobState end_each_process(HANDLE job) {
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[63];
    } ids{};
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids,
                                   static_cast<DWORD>(sizeof ids), nullptr) &&
        GetLastError() != ERROR_MORE_DATA)
        return JobState::Empty;
    if (ids.list.NumberOfProcessIdsInList == 0) return JobState::Empty;
    const std::vector<DWORD> running = running_processes();
    JobState state = JobState::Starting;
    const DWORD listed = std::min<DWORD>(ids.list.NumberOfProcessIdsInList, 64);
    for (DWORD k = 0; k < listed; ++k) {
        const auto id = static_cast<DWORD>(ids.list.ProcessIdList[k]);
        if (std::find(running.begin(), running.end(), id) == running.end()) continue;
        state = JobState::Running;
        const Handle process(
            OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
        BOOL in_job = FALSE;
        if (process.valid() && IsProcessInJob(process.get(), job, &in_job) && in_job)
            TerminateProcess(process.get(), 1);
    }
    return state;
}

// After the job has been ended as a whole, its processes are ended one by one until none is
// left, for a minute at most (as long as a busy machine may take to start one), on a thread of
// its own. Ending a job passes over a process the tool was just starting (Wine ends only the
// processes whose first thread already runs), which would then run on with the tool's output
// open and keep the run from its end.
//
// Once the tool has ended and nothing of the job has run for a second, the reading of the
// output is told to stop: a process that Wine began to create but never started (its parent
// ended halfway through creating it) holds the inherited output open for good, though it will
// never write. Nothing is lost by stopping: everything written before is read first.
void finish_job(HANDLE job, HANDLE tool, HANDLE stop_reading) {
    HANDLE own[3] = {};
    const HANDLE given[3] = {job, tool, stop_reading};
    for (int k = 0; k < 3; ++k) {
        if (!DuplicateHandle(GetCurrentProcess(), given[k], GetCurrentProcess(), &own[k], 0, FALSE,
                             DUPLICATE_SAME_ACCESS)) {
            for (HANDLE h : own)
                if (h) CloseHandle(h);
            return;
        }
    }
    try {
        start_background([own] {
            const Handle job(own[0]), tool(own[1]), stop(own[2]);
            int quiet = 0;
            for (int i = 0; i < 1200; ++i) {
                const JobState state = end_each_process(job.get());
                const bool tool_ended = WaitForSingleObject(tool.get(), 0) == WAIT_OBJECT_0;
                quiet = tool_ended && state != JobState::Running ? quiet + 1 : 0;
                if (quiet >= 20) {
                    SetEvent(stop.get());
                    if (state == JobState::Empty) return;
                }
                Sleep(50);
            }
        });
    } catch (const std::exception&) {
        for (HANDLE h : own) CloseHandle(h);  // the end of the job as a whole is all there is
    }
}

class WinProcess : public ProcessHandle {
  public:
    WinProcess(Handle process, Handle job, Handle stop_reading, DWORD pid)
        : _process(std::move(process)),
          _job(std::move(job)),
          _stop_reading(std::move(stop_reading)),
          _pid(pid) {}

    // The job holds the tool and every process it started. It is not set to kill on close:
    // a tool whose handle is dropped goes on running.
    void terminate() override {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_finished) return;
        if (_job.valid()) {
            TerminateJobObject(_job.get(), 1);
            finish_job(_job.get(), _process.get(), _stop_reading.get());
        } else
            TerminateProcess(_process.get(), 1);
    }

    long pid() const override { return static_cast<long>(_pid); }

    int wait_for_exit(DWORD* error) {
        const DWORD rc = WaitForSingleObject(_process.get(), INFINITE);
        std::lock_guard<std::mutex> lock(_mutex);
        _finished = true;
        *error = 0;
        DWORD code = 0;
        if (rc != WAIT_OBJECT_0 || !GetExitCodeProcess(_process.get(), &code)) {
            *error = GetLastError();
            if (*error == 0) *error = ERROR_INVALID_HANDLE;
            return 1;
        }
        return static_cast<int>(code);
    }

    bool finished() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _finished;
    }

  private:
    Handle _process;
    Handle _job;
    Handle _stop_reading;
    const DWORD _pid;
    std::mutex _mutex;
    bool _finished = false;
};

// Restricts what the child inherits to the listed handles, so that a pipe end meant for one
// child never leaks into another started at the same time.
class InheritList {
  public:
    explicit InheritList(std::vector<HANDLE> handles) : _handles(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        if (size == 0) return;
        _storage.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(_storage.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, _handles.data(),
                                       _handles.size() * sizeof(HANDLE), nullptr, nullptr)) {
            DeleteProcThreadAttributeList(list);
            return;
        }
        _list = list;
    }
    ~InheritList() {
        if (_list) DeleteProcThreadAttributeList(_list);
    }
    InheritList(const InheritList&) = delete;
    InheritList& operator=(const InheritList&) = delete;
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return _list; }

  private:
    std::vector<HANDLE> _handles;
    std::vector<unsigned char> _storage;
    LPPROC_THREAD_ATTRIBUTE_LIST _list = nullptr;
};

// The longest command line that CreateProcess takes, in UTF-16 units with its ending NUL.
constexpr std::size_t MAX_COMMAND_LINE = 32767;

// The reading end of a tool's output (opened for overlapped reading), and the event that tells
// its reading to stop before the end.
class Output {
  public:
    Output() = default;
    Output(Handle pipe, Handle stop, Handle ready)
        : _pipe(std::move(pipe)), _stop(std::move(stop)), _ready(std::move(ready)) {}
    const Output* get() const { return _pipe.valid() ? this : nullptr; }
    void reset() {
        _pipe.reset();
        _stop.reset();
        _ready.reset();
    }
    HANDLE pipe() const { return _pipe.get(); }
    HANDLE stop() const { return _stop.get(); }
    HANDLE ready() const { return _ready.get(); }  // set when a read has completed

  private:
    Handle _pipe;
    Handle _stop;
    Handle _ready;
};

enum class Got { Data, End, Stopped };

// Waits for the next bytes of the output: Data with their count, End once every writer has
// closed its end, Stopped when told to stop first. What was written before a stop is read
// before it is noticed: a read that can complete at once does. Throws on any other failure.
Got read_some(const Output& out, char* buffer, DWORD size, DWORD* n, const std::string& path) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = out.ready();  // ReadFile clears it
    const auto failed = [&](DWORD err) {
        if (err == ERROR_BROKEN_PIPE) return Got::End;  // every writer has closed its end
        throw std::runtime_error("Could not read the output of " + path + ": " + describe(err));
    };
    *n = 0;
    if (ReadFile(out.pipe(), buffer, size, nullptr, &overlapped)) {
        if (!GetOverlappedResult(out.pipe(), &overlapped, n, FALSE)) return failed(GetLastError());
        return Got::Data;
    }
    if (GetLastError() != ERROR_IO_PENDING) return failed(GetLastError());
    const HANDLE waits[2] = {overlapped.hEvent, out.stop()};
    const DWORD woke = WaitForMultipleObjects(out.stop() ? 2 : 1, waits, FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0 + 1) CancelIoEx(out.pipe(), &overlapped);
    // Also after a cancel: the read must be over before its buffer and event go.
    if (!GetOverlappedResult(out.pipe(), &overlapped, n, TRUE)) {
        const DWORD err = GetLastError();
        if (err == ERROR_OPERATION_ABORTED) return Got::Stopped;
        return failed(err);
    }
    return Got::Data;
}

// A pipe for a tool's output: a named pipe whose reading end this program reads overlapped (so
// that the reading can be told to stop) and whose writing end, inheritable, the tool writes to
// as to any pipe. The name is this process's and the pipe's number; one instance only, local
// clients only.
DWORD make_output_pipe(Handle& read_end, Handle& write_end) {
    static std::atomic<unsigned> next{0};
    for (int tries = 0; tries < 8; ++tries) {
        const std::wstring name = L"\\\\.\\pipe\\orbek-output-" +
                                  std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(next++);
        Handle read(CreateNamedPipeW(
            name.c_str(),
            PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 65536,
            65536, 0, nullptr));
        if (!read.valid()) {
            const DWORD err = GetLastError();
            if (err == ERROR_ACCESS_DENIED || err == ERROR_PIPE_BUSY) continue;  // name taken
            return err;
        }
        SECURITY_ATTRIBUTES inheritable{};
        inheritable.nLength = static_cast<DWORD>(sizeof inheritable);
        inheritable.bInheritHandle = TRUE;
        Handle write(CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0,
                                 &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!write.valid()) return GetLastError();
        read_end = std::move(read);
        write_end = std::move(write);
        return 0;
    }
    return ERROR_PIPE_BUSY;
}

struct Started {
    std::shared_ptr<WinProcess> proc;
    Output output;
    std::string error;
};

Started start(const std::vector<std::string>& cmd) {
    Started s;
    const std::string path = cmd.empty() ? std::string() : cmd[0];
    const auto fail = [&](DWORD err) {
        s.error = "Could not start " + path + ": " + describe(err, path);
        return std::move(s);
    };
    if (cmd.empty() || path.empty()) return fail(ERROR_FILE_NOT_FOUND);
    // An argument reaches the tool whole or not at all: the system would cut it at a NUL.
    for (const std::string& arg : cmd) {
        if (arg.find('\0') != std::string::npos) {
            s.error = "Could not start " + path + ": an argument contains a NUL character";
            return s;
        }
    }
    // Windows refuses a longer command line with ERROR_FILENAME_EXCED_RANGE; Wine starts it all
    // the same. Refused here, it fails alike on both, before anything is made for the child.
    std::wstring command_line = widen(windows_command_line(cmd));
    if (command_line.size() + 1 > MAX_COMMAND_LINE) return fail(ERROR_FILENAME_EXCED_RANGE);

    Handle read_end, write_end;
    if (const DWORD err = make_output_pipe(read_end, write_end)) return fail(err);
    Handle stop_reading(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!stop_reading.valid()) return fail(GetLastError());
    HANDLE stop_for_tool = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), stop_reading.get(), GetCurrentProcess(),
                         &stop_for_tool, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return fail(GetLastError());
    Handle stop_copy(stop_for_tool);
    Handle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready.valid()) return fail(GetLastError());

    // Standard input is passed on as it is; a GUI program may have none.
    Handle input;
    const HANDLE own_input = GetStdHandle(STD_INPUT_HANDLE);
    if (own_input && own_input != INVALID_HANDLE_VALUE) {
        HANDLE dup = nullptr;
        if (DuplicateHandle(GetCurrentProcess(), own_input, GetCurrentProcess(), &dup, 0, TRUE,
                            DUPLICATE_SAME_ACCESS))
            input = Handle(dup);
    }

    std::vector<HANDLE> inherited{write_end.get()};
    if (input.valid()) inherited.push_back(input.get());
    InheritList inherit_list(inherited);

    STARTUPINFOEXW info{};
    info.StartupInfo.cb = static_cast<DWORD>(sizeof(STARTUPINFOW));
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = input.get();
    info.StartupInfo.hStdOutput = write_end.get();
    info.StartupInfo.hStdError = write_end.get();
    DWORD flags = CREATE_NO_WINDOW | CREATE_SUSPENDED;
    if (inherit_list.get()) {
        info.StartupInfo.cb = static_cast<DWORD>(sizeof info);
        info.lpAttributeList = inherit_list.get();
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }

    // The path is taken as it is (a bare name means the working folder); the command line
    // repeats it as the child's first argument.
    const std::wstring application = widen(path);
    std::wstring environment = tool_environment_block();
    if (!environment.empty()) flags |= CREATE_UNICODE_ENVIRONMENT;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, TRUE, flags,
                        environment.empty() ? nullptr : environment.data(), nullptr,
                        &info.StartupInfo, &pi))
        return fail(GetLastError());
    Handle process(pi.hProcess), thread(pi.hThread);
    write_end.reset();
    input.reset();

    // Started suspended, so that it is in the job before it can start anything itself.
    Handle job(CreateJobObjectW(nullptr, nullptr));
    if (job.valid() && !AssignProcessToJobObject(job.get(), process.get())) job.reset();
    if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) {
        const DWORD err = GetLastError();
        TerminateProcess(process.get(), 1);
        return fail(err);
    }

    s.proc = std::make_shared<WinProcess>(std::move(process), std::move(job), std::move(stop_copy),
                                          pi.dwProcessId);
    s.output = Output(std::move(read_end), std::move(stop_reading), std::move(ready));
    return s;
}

// A run that failed after the start leaves its tool running by itself. Its output is still
// read and thrown away, so that the tool neither blocks on a full pipe nor fails on a broken
// one.
void abandon(std::shared_ptr<WinProcess> proc, Output output) {
    if (!proc || proc->finished()) return;
    try {
        start_background([proc = std::move(proc), output = std::move(output)]() mutable {
            char buffer[16384];
            DWORD n = 0;
            try {
                if (output.get()) {
                    while (read_some(output, buffer, static_cast<DWORD>(sizeof buffer), &n, {}) ==
                           Got::Data) {
                    }
                }
            } catch (const std::exception&) {
                // Unreadable: the tool is left to its end.
            }
            output.reset();
            DWORD ignored = 0;
            proc->wait_for_exit(&ignored);
        });
    } catch (const std::exception&) {
        // Without a thread the tool goes on unread.
    }
}

void read_lines(const Output* output, const std::string& path, const LineSink& on_line) {
    const UINT code_page = GetACP();
    LineSplitter splitter;
    const auto emit = [&](const std::string& raw) { on_line(decode_line(raw, code_page)); };
    std::string buffer(65536, '\0');
    DWORD n = 0;
    while (read_some(*output, buffer.data(), static_cast<DWORD>(buffer.size()), &n, path) ==
           Got::Data) {
        // A successful read of nothing is a write of nothing, not the end.
        if (n > 0) splitter.feed(std::string_view(buffer.data(), n), emit);
    }
    splitter.finish(emit);
}

}  // namespace

int run_cmd_stream(const std::vector<std::string>& cmd, const LineSink& on_line,
                   const ProcSink& set_proc) {
    return runner_detail::run_and_report<DWORD>(
        cmd, on_line, set_proc, start, read_lines, [](DWORD err) { return describe(err); },
        abandon);
}

std::string start_detached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return describe(ERROR_FILE_NOT_FOUND);
    // No application name: the system's usual program search finds a bare "explorer".
    std::wstring command_line = widen(windows_command_line(argv));
    if (command_line.size() + 1 > MAX_COMMAND_LINE)
        return describe(ERROR_FILENAME_EXCED_RANGE, argv[0]);
    STARTUPINFOW info{};
    info.cb = static_cast<DWORD>(sizeof info);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &info, &pi))
        return describe(GetLastError(), argv[0]);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return {};
}

}  // namespace orbek
