// Stand-in for yt-dlp, ffmpeg and deno in the window tests, as a program of its own: Windows has
// no shell to run the shell-script stand-ins (tests/fixtures/fake_tools), so this program plays
// the same plans. Named ffmpeg(.exe) it adds a line to $FAKE_YTDLP_PLAN/ffmpeg_calls and exits 0;
// named deno(.exe) it adds one to deno_calls and answers --version as deno 2.1.4 does. Named
// anything else it is yt-dlp: each call records its arguments in $FAKE_YTDLP_PLAN/call_<n> (one a
// line), counts itself in $FAKE_YTDLP_PLAN/count, and runs the plan's attempt_<n>.sh, or
// default.sh, with the same arguments and the script's variables plan and n; with neither it
// exits 0.
//
// The plans are written in the shell language, and this program carries a small interpreter of
// the part of it that plans use: simple commands with quoting, $VAR ${VAR%pattern} $(( )) $( ),
// $$ $! $? $# $1.. "$@", assignments, redirections (> >> 2> 2>&1), pipes, && || ; &, if, while,
// until, for, case and { }, and the commands echo printf : true false exit sleep wait kill test [
// touch rm cp mv cat head tr. A command run in the background (&) is a child process of its own,
// as in a shell, so a test can see it outlive the tool or be ended with it. Anything else is a
// failure with a message, never silently skipped.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// ---- the platform ------------------------------------------------------------------------------

#ifdef _WIN32
std::wstring wide(const std::string& utf8) {
    // An empty string returns early because MultiByteToWideChar fails for a length of 0. The
    // length is passed explicitly, so the size asked for here counts no terminator and the result
    // holds just the converted characters.
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}
std::string narrow(const std::wstring& w) {
    if (w.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}
std::filesystem::path fs_path(const std::string& p) {
    // Plans send unwanted output to /dev/null, which has no file of that name on Windows. The null
    // device there is NUL, so the name is exchanged before the path is built. open_file and the
    // file tests come through here too.
    return std::filesystem::path(wide(p == "/dev/null" ? std::string("NUL") : p));
}
bool get_env(const std::string& name, std::string& value) {
    const std::wstring n = wide(name);
    // Called without a buffer, this returns the size needed including the terminator, and 0 for a
    // variable that is not set. A variable set to an empty value gives 1, so it still counts as
    // present and the function returns true.
    const DWORD size = GetEnvironmentVariableW(n.c_str(), nullptr, 0);
    if (size == 0) return false;
    std::wstring buffer(size, L'\0');
    const DWORD got = GetEnvironmentVariableW(n.c_str(), buffer.data(), size);
    // The second call returns the length without the terminator, so the buffer shrinks by that one
    // character. Otherwise a zero character would stay at the end of the value and spoil later
    // comparisons and paths.
    buffer.resize(got);
    value = narrow(buffer);
    return true;
}
void set_env(const std::string& name, const std::string* value) {
    const std::wstring v = value ? wide(*value) : std::wstring();
    // A null value removes the variable, while an empty string is passed on as a value. main
    // depends on the removal: it takes the mere presence of FAKE_TOOL_RUN as the sign of a
    // background child.
    SetEnvironmentVariableW(wide(name).c_str(), value ? v.c_str() : nullptr);
}
FILE* open_file(const std::string& path, const char* mode) {
    return _wfopen(fs_path(path).c_str(), wide(mode).c_str());
}
long current_pid() { return long(GetCurrentProcessId()); }
#else
std::filesystem::path fs_path(const std::string& p) { return std::filesystem::path(p); }
bool get_env(const std::string& name, std::string& value) {
    const char* v = std::getenv(name.c_str());
    if (!v) return false;
    value = v;
    return true;
}
void set_env(const std::string& name, const std::string* value) {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
FILE* open_file(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }
long current_pid() { return long(getpid()); }
#endif

// get_env leaves v alone when the variable is missing, so an unset and an empty variable look the
// same to the caller, as they do to a plain $NAME in a shell.
std::string env_or_empty(const std::string& name) {
    std::string v;
    get_env(name, v);
    return v;
}

// If the file cannot be opened, out keeps what it held and the result is false. main relies on
// this for the call counter: with no count file the text stays empty and is read as 0.
bool read_file(const std::string& path, std::string& out) {
    FILE* f = open_file(path, "rb");
    if (!f) return false;
    out.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    std::fclose(f);
    return true;
}

bool write_file(const std::string& path, const std::string& data, const char* mode = "wb") {
    FILE* f = open_file(path, mode);
    if (!f) return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose stands first so that it runs even after a short write. It also flushes what is still
    // buffered, so its own result has to count before the write is called a success.
    return std::fclose(f) == 0 && ok;
}

// ---- where commands write ----------------------------------------------------------------------

// A stream of a command: an open file (the tool's own stdout and stderr among them) or, inside a
// pipe or $( ), a buffer.
struct Stream {
    // When both pointers are set the buffer wins, and when neither is set the data is dropped.
    // Neither is owned: whoever opened the file or holds the string must keep it alive for as long
    // as a command writes to it.
    FILE* file = nullptr;
    std::string* buffer = nullptr;
    void write(const std::string& data) const {
        if (buffer) {
            buffer->append(data);
        } else if (file) {
            std::fwrite(data.data(), 1, data.size(), file);
            std::fflush(file);  // the window reads lines while the tool still runs
        }
    }
};

// Passed by const reference and copied wherever a command needs other streams, so a redirection or
// a pipe changes the streams of that command and what runs inside it, and the ones around it stay
// as they were. The pointer in refers to a string in the frame of run_pipeline or run_command,
// which outlives the command that reads it.
struct Io {
    Stream out;
    Stream err;
    const std::string* in = nullptr;  // the output of the command before in a pipe
};

// ---- the language ------------------------------------------------------------------------------

struct ExitNow {
    // Thrown by the exit command to leave however many nested lists and loops are running.
    // run_command closes its files and lets it pass; play, or the forked child in spawn, turns it
    // into the exit status of the process.
    int code;
};
// An error with a text to print. Inside a running command, run_command prints it and makes it
// status 1, and the plan goes on. One that reaches play, such as a plan that cannot be parsed,
// ends the program with 2.
struct Failure {
    std::string message;
};

// One redirection as parsed: "2>&1" becomes fd 2, op ">&", target "1". The target is expanded when
// the command runs, so it may name a variable that an earlier line or the enclosing loop has set.
struct Redirect {
    int fd = 1;
    std::string op;      // ">", ">>", "<", ">&"
    std::string target;  // a word, unexpanded
};

struct List;
// One node of the parsed plan. The words keep their quotes and dollars, because a loop body is
// parsed once but must be expanded anew on every round, with the values the variables have by
// then.
struct Command {
    enum class Kind { Simple, Group, If, While, Until, For, Case } kind = Kind::Simple;
    std::vector<std::string> words;  // unexpanded
    std::vector<Redirect> redirects;
    std::vector<std::shared_ptr<List>> parts;  // Group: body; If: cond, then, [cond, then]..., [else]
                                               // While/Until: cond, body; For/Case: bodies
    std::string name;                          // For: the variable; Case: the word
    bool over_args = false;                    // For without "in"
    // Runs parallel to parts: patterns[k] belongs to the body parts[k], so the parser must push to
    // both for each branch.
    std::vector<std::vector<std::string>> patterns;  // Case: the patterns of each body
};
struct Pipeline {
    bool negate = false;
    std::vector<std::shared_ptr<Command>> commands;
};
// There is one operator fewer than there are pipelines: ops[i - 1] stands before pipelines[i] and
// decides whether it runs. All of them have equal rank and are taken from left to right.
struct AndOr {
    std::vector<Pipeline> pipelines;
    std::vector<std::string> ops;  // "&&" or "||" between them
    bool background = false;
    std::string source;  // the text, for a child that runs it
};
struct List {
    std::vector<AndOr> items;
};

// The character functions are undefined for negative values, and a byte of a UTF-8 sequence is
// negative where char is signed, so it is converted first. is_name_char differs in that it admits
// digits too, which may not start a name.
bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent over the plan's text with one shared position, pos_. A list is made of && and
// || chains, these of pipelines, these of commands, and a compound command calls parse_list again
// for its bodies. Each function starts at pos_ and leaves it behind what it consumed. Nothing is
// run or expanded here, so a syntax error at the end of a plan is reported before its first
// command has any effect.
class Parser {
  public:
    // The text is held by reference and must live as long as the parser. The tree it returns has
    // its own copies of the words and does not need the text any more.
    explicit Parser(const std::string& text) : s_(text) {}

    std::shared_ptr<List> script() {
        auto list = parse_list({});
        skip_blank(true);
        // parse_list stops without an error at a ")" or a closing word such as "fi", since a
        // caller may be waiting for it. At the outermost level nobody is, so text left over here
        // means an unmatched end, and its first ten characters go into the message.
        if (pos_ < s_.size()) fail("unexpected '" + s_.substr(pos_, 10) + "'");
        return list;
    }

  private:
    const std::string& s_;
    std::size_t pos_ = 0;

    [[noreturn]] void fail(const std::string& what) {
        throw Failure{"fake tool: cannot read the plan: " + what};
    }

    // Blanks and comments; with newlines, line breaks too.
    void skip_blank(bool newlines) {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || (newlines && (c == '\n' || c == '\r'))) {
                ++pos_;
            } else if (c == '\\' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') {
                // A backslash before a line break joins the two lines, so a long command may be
                // continued even where a line break would otherwise end it.
                pos_ += 2;
            } else if (c == '#') {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // Safe at the very end of the text, where the comparison is with an empty string and fails. It
    // must not be called with pos_ beyond the end, because compare throws then; read_word sees to
    // that.
    bool at(const char* op) const { return s_.compare(pos_, std::strlen(op), op) == 0; }

    static bool is_operator_char(char c) {
        // The line break is among these so that it ends a simple command. The braces are not: they
        // are words, recognized when they stand alone, so "{ echo a; }" is a group while "{echo"
        // is the name of a command.
        return c == ';' || c == '&' || c == '|' || c == '<' || c == '>' || c == '(' || c == ')' ||
               c == '\n';
    }

    // The next word as written (quotes kept), or "" at an operator or the end.
    std::string peek_word() {
        // Looks ahead by really reading and then going back, blanks included. Since quotes are
        // kept, a quoted 'fi' comes back with its quotes and is not mistaken for the closing word.
        const std::size_t save = pos_;
        std::string w = read_word();
        pos_ = save;
        return w;
    }

    std::string read_word() {
        skip_blank(false);
        const std::size_t start = pos_;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || is_operator_char(c)) break;
            if (c == '\\') {
                pos_ += 2;
            } else if (c == '\'') {
                const std::size_t end = s_.find('\'', pos_ + 1);
                if (end == std::string::npos) fail("a ' without its end");
                pos_ = end + 1;
            } else if (c == '"') {
                skip_double_quoted();
            } else if (c == '$' && pos_ + 1 < s_.size() && (s_[pos_ + 1] == '(' || s_[pos_ + 1] == '{')) {
                // A nested $( ) or ${ } is passed over as a unit. Without this the blanks and
                // operators inside would cut the word: $(( n + 1 )) has to arrive at expand in one
                // piece.
                skip_nested(s_[pos_ + 1], s_[pos_ + 1] == '(' ? ')' : '}');
            } else {
                ++pos_;
            }
        }
        // A backslash as the last character moves pos_ one past the end. It is brought back, as
        // the next call of at() would otherwise throw out_of_range.
        if (pos_ > s_.size()) pos_ = s_.size();
        return s_.substr(start, pos_ - start);
    }

    void skip_double_quoted() {
        // Starts on the opening quote and ends behind the closing one. It and skip_nested call
        // each other, so that the inner quotes of "$(echo "a b")" do not end the outer string.
        ++pos_;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            if (s_[pos_] == '\\') {
                pos_ += 2;
            } else if (s_[pos_] == '$' && pos_ + 1 < s_.size() &&
                       (s_[pos_ + 1] == '(' || s_[pos_ + 1] == '{')) {
                skip_nested(s_[pos_ + 1], s_[pos_ + 1] == '(' ? ')' : '}');
            } else {
                ++pos_;
            }
        }
        if (pos_ >= s_.size()) fail("a \" without its end");
        ++pos_;
    }

    // From "$(" or "${" to its matching end.
    void skip_nested(char open, char close) {
        // The two characters skipped are the dollar and the first bracket, so depth starts at 1.
        // For $((n+1)) the second parenthesis raises it to 2 and the two at the end bring it back
        // to 0, which is why arithmetic needs no case of its own here.
        pos_ += 2;
        int depth = 1;
        while (pos_ < s_.size() && depth > 0) {
            const char c = s_[pos_];
            if (c == '\\') {
                pos_ += 2;
                continue;
            }
            if (c == '\'' && open == '(') {
                const std::size_t end = s_.find('\'', pos_ + 1);
                if (end == std::string::npos) fail("a ' without its end");
                pos_ = end + 1;
                continue;
            }
            if (c == '"') {
                skip_double_quoted();
                continue;
            }
            if (c == open) ++depth;
            if (c == close) --depth;
            ++pos_;
        }
        if (depth > 0) fail(std::string("a $") + open + " without its end");
    }

    static bool is_reserved_end(const std::string& w) {
        // These words end a list even if the caller did not name them, so that the caller can
        // report the one it found in place of the one it expected. They are looked for only where
        // a command would begin: "echo done" still prints done.
        return w == "then" || w == "elif" || w == "else" || w == "fi" || w == "do" ||
               w == "done" || w == "esac" || w == "}" || w == ";;";
    }

    // A list up to one of the words in `ends` (not consumed), a ")" or ";;", or the end.
    std::shared_ptr<List> parse_list(const std::vector<std::string>& ends) {
        auto list = std::make_shared<List>();
        for (;;) {
            skip_blank(true);
            // Lone semicolons between commands are passed over, but ";;" is left in place, because
            // it ends the branch of a case and the code for that case has to see it.
            while (pos_ < s_.size() && s_[pos_] == ';' && !at(";;")) {
                ++pos_;
                skip_blank(true);
            }
            if (pos_ >= s_.size() || s_[pos_] == ')' || at(";;")) break;
            const std::string w = peek_word();
            if (std::find(ends.begin(), ends.end(), w) != ends.end() || is_reserved_end(w)) break;
            const std::size_t start = pos_;
            AndOr item = parse_and_or();
            // Cut before the "&" is looked at, so the text of "sleep 5 &" is "sleep 5 " without
            // the ampersand. With it, the Windows child that runs this text would put the command
            // in the background once more.
            item.source = s_.substr(start, pos_ - start);
            skip_blank(false);
            if (at("&") && !at("&&")) {
                item.background = true;
                ++pos_;
            } else if (at(";") && !at(";;")) {
                ++pos_;
            }
            list->items.push_back(std::move(item));
        }
        return list;
    }

    AndOr parse_and_or() {
        AndOr item;
        item.pipelines.push_back(parse_pipeline());
        for (;;) {
            skip_blank(false);
            if (at("&&") || at("||")) {
                item.ops.push_back(s_.substr(pos_, 2));
                pos_ += 2;
                // A line break is allowed after && or ||, so a chain may go on in the next line.
                // Before the operator it is not, because there it has already ended the chain. The
                // same holds for "|" in parse_pipeline.
                skip_blank(true);
                item.pipelines.push_back(parse_pipeline());
            } else {
                return item;
            }
        }
    }

    Pipeline parse_pipeline() {
        Pipeline p;
        skip_blank(false);
        // The "!" must stand as a word of its own before the first command. It turns round the
        // status of the whole pipeline, that is, of its last command, and not that of the command
        // it precedes.
        if (peek_word() == "!") {
            read_word();
            p.negate = true;
        }
        p.commands.push_back(parse_command());
        for (;;) {
            skip_blank(false);
            if (at("|") && !at("||")) {
                ++pos_;
                skip_blank(true);
                p.commands.push_back(parse_command());
            } else {
                return p;
            }
        }
    }

    void expect_word(const std::string& w) {
        skip_blank(true);
        // Line breaks and semicolons before the expected word are skipped, which lets "if x; then"
        // and "then" on a line of its own go through the same code.
        while (pos_ < s_.size() && s_[pos_] == ';' && !at(";;")) {
            ++pos_;
            skip_blank(true);
        }
        const std::string got = read_word();
        if (got != w) fail("'" + w + "' expected, found '" + got + "'");
    }

    // The first word as written chooses the kind of command; whatever is not a known opening word
    // is a simple command. Compound commands come out of the branches with their closing word
    // consumed and then take redirections, while parse_simple collects its own among the words.
    std::shared_ptr<Command> parse_command() {
        auto cmd = std::make_shared<Command>();
        skip_blank(false);
        const std::string first = peek_word();
        if (first == "{") {
            read_word();
            cmd->kind = Command::Kind::Group;
            cmd->parts.push_back(parse_list({"}"}));
            expect_word("}");
        } else if (first == "if") {
            read_word();
            cmd->kind = Command::Kind::If;
            // Each round adds a condition and its body. An "else" adds one more part without a
            // condition, so an odd number of parts tells run_command_body that there is one: if,
            // elif and else together give 5 parts, a plain if gives 2.
            for (;;) {
                cmd->parts.push_back(parse_list({"then"}));
                expect_word("then");
                cmd->parts.push_back(parse_list({"elif", "else", "fi"}));
                skip_blank(true);
                const std::string w = read_word();
                if (w == "elif") continue;
                if (w == "else") {
                    cmd->parts.push_back(parse_list({"fi"}));
                    expect_word("fi");
                } else if (w != "fi") {
                    fail("'fi' expected, found '" + w + "'");
                }
                break;
            }
        } else if (first == "while" || first == "until") {
            read_word();
            cmd->kind = first == "while" ? Command::Kind::While : Command::Kind::Until;
            cmd->parts.push_back(parse_list({"do"}));
            expect_word("do");
            cmd->parts.push_back(parse_list({"done"}));
            expect_word("done");
        } else if (first == "for") {
            read_word();
            cmd->kind = Command::Kind::For;
            cmd->name = read_word();
            skip_blank(true);
            // Without "in" the loop goes over the arguments of the script. For "for a; do" the
            // word seen here is empty, because the semicolon is an operator, and expect_word skips
            // that semicolon before "do".
            if (peek_word() == "in") {
                read_word();
                for (;;) {
                    skip_blank(false);
                    if (pos_ >= s_.size() || s_[pos_] == ';' || s_[pos_] == '\n') break;
                    cmd->words.push_back(read_word());
                }
            } else {
                cmd->over_args = true;
            }
            expect_word("do");
            cmd->parts.push_back(parse_list({"done"}));
            expect_word("done");
        } else if (first == "case") {
            read_word();
            cmd->kind = Command::Kind::Case;
            cmd->name = read_word();
            expect_word("in");
            for (;;) {
                skip_blank(true);
                if (peek_word() == "esac") {
                    read_word();
                    break;
                }
                // The opening parenthesis before a pattern is optional in the shell language.
                // Patterns separated by "|" share one body.
                if (pos_ < s_.size() && s_[pos_] == '(') ++pos_;
                std::vector<std::string> pats;
                for (;;) {
                    pats.push_back(read_word());
                    skip_blank(false);
                    if (at("|")) {
                        ++pos_;
                        continue;
                    }
                    if (at(")")) {
                        ++pos_;
                        break;
                    }
                    fail("')' expected in a case pattern");
                }
                cmd->patterns.push_back(pats);
                cmd->parts.push_back(parse_list({"esac"}));
                skip_blank(true);
                // The last branch may leave out its ";;", since "esac" ends the list as well.
                // Where it is present it has to be consumed here, or the next round would take it
                // for a pattern.
                if (at(";;")) pos_ += 2;
            }
        } else {
            parse_simple(*cmd);
            // Reached when an operator stands where a command should, as in "&& echo a". The
            // failure also ensures that each item of a list consumes some text, without which the
            // loop in parse_list would not move on.
            if (cmd->words.empty() && cmd->redirects.empty()) fail("a command expected");
            return cmd;
        }
        // Redirections behind a closing word apply to the whole construct, so "done > log" opens
        // the file once for all rounds of the loop.
        parse_redirects(*cmd);
        return cmd;
    }

    // Digits count as a file descriptor only when the bracket follows them at once. "2>err"
    // redirects stderr, whereas in "echo 2 > f" a blank comes between and the 2 remains an
    // argument. Until that is decided pos_ is not moved, so a false result costs nothing.
    bool parse_redirect(Command& cmd) {
        skip_blank(false);
        std::size_t p = pos_;
        int fd = -1;
        while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) ++p;
        if (p < s_.size() && (s_[p] == '>' || s_[p] == '<')) {
            if (p > pos_) fd = std::stoi(s_.substr(pos_, p - pos_));
        } else {
            return false;
        }
        pos_ = p;
        Redirect r;
        // The two-character operators are tried first. Tested the other way round, ">>" would be
        // read as ">" and the second bracket would be left where the target should be.
        if (at(">>")) {
            r.op = ">>";
        } else if (at(">&")) {
            r.op = ">&";
        } else if (at(">")) {
            r.op = ">";
        } else {
            r.op = "<";
        }
        pos_ += r.op.size();
        r.fd = fd >= 0 ? fd : (r.op == "<" ? 0 : 1);
        r.target = read_word();
        if (r.target.empty()) fail("a redirection without its target");
        cmd.redirects.push_back(r);
        return true;
    }

    void parse_redirects(Command& cmd) {
        while (parse_redirect(cmd)) {
        }
    }

    void parse_simple(Command& cmd) {
        for (;;) {
            // Tried before every word, so redirections may stand anywhere: "> f echo a" and "echo
            // a > f" parse to the same words and the same redirection.
            if (parse_redirect(cmd)) continue;
            skip_blank(false);
            if (pos_ >= s_.size() || is_operator_char(s_[pos_])) return;
            cmd.words.push_back(read_word());
        }
    }
};

// ---- running -----------------------------------------------------------------------------------

struct Child {
#ifdef _WIN32
    // Owned by this record from the start of the child until wait_children closes it. While it is
    // open, Windows keeps the exit code available even if the child has long ended.
    HANDLE process = nullptr;
#endif
    long pid = 0;
};

bool glob_match(const std::string& pattern, std::size_t pi, const std::string& text,
                std::size_t ti) {
    // Matches the rest of the pattern against the whole rest of the text, so there are no partial
    // hits. "?" takes one character, "*" any number, and other characters stand for themselves,
    // brackets too.
    while (pi < pattern.size()) {
        const char c = pattern[pi];
        if (c == '*') {
            // The star tries every possible remainder, the empty one included, which is why k may
            // equal the size. For "*.part" and "a.part" the try at k = 1 succeeds, because ".part"
            // then matches literally.
            for (std::size_t k = ti; k <= text.size(); ++k)
                if (glob_match(pattern, pi + 1, text, k)) return true;
            return false;
        }
        if (ti >= text.size()) return false;
        if (c != '?' && c != text[ti]) return false;
        ++pi;
        ++ti;
    }
    return ti == text.size();
}

// Walks the parsed tree and holds all that a script can change: variables, last status and
// background children. Control goes from run_list through and-or chains and pipelines to
// run_command, which sets up the streams, and run_command_body, which expands words just before
// builtin gets them. Groups, pipes and $( ) run in this same object, so an assignment inside them
// lasts and an exit there ends the whole script; a background command is the one thing that gets a
// process to itself.
class Shell {
  public:
    Shell(std::vector<std::string> args, std::string self) : args_(std::move(args)), self_(std::move(self)) {}

    int run(const std::string& text, const Io& io) {
        auto list = Parser(text).script();
        return run_list(*list, io);
    }

    // A shell variable, as an assignment in the script would set it.
    void set(const std::string& name, const std::string& value) { vars_[name] = value; }

  private:
    // The positional parameters without the program's name: args_[0] is $1. self_ serves as $0
    // and, on Windows, also as the program to start for a background command.
    std::vector<std::string> args_;
    std::string self_;
    std::map<std::string, std::string> vars_;
    std::vector<Child> children_;
    // The value of $? and the status of an exit without a number. It is refreshed after each
    // pipeline and each item of a list, so the next command can ask for it.
    int status_ = 0;
    // The pid behind $!. Zero means that nothing has been started in the background, and $! is
    // empty then.
    long last_child_ = 0;

    // -- expansion --

    std::string var(const std::string& name) {
        if (name == "$") return std::to_string(current_pid());
        if (name == "!") return last_child_ ? std::to_string(last_child_) : std::string();
        if (name == "?") return std::to_string(status_);
        if (name == "#") return std::to_string(args_.size());
        if (name == "@" || name == "*") {
            std::string all;
            for (std::size_t i = 0; i < args_.size(); ++i) all += (i ? " " : "") + args_[i];
            return all;
        }
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
            const std::size_t n = std::stoul(name);
            if (n == 0) return self_;
            return n <= args_.size() ? args_[n - 1] : std::string();
        }
        // The script's own variables hide those of the environment. The fallback also matters for
        // a background child on Windows: it starts with no variables of its own and finds the
        // parent's in the environment, where start_background put them.
        const auto it = vars_.find(name);
        if (it != vars_.end()) return it->second;
        return env_or_empty(name);
    }

    // ${...}: NAME, and NAME followed by %, %%, #, ## and a pattern, or :- and a default.
    std::string brace(const std::string& inner, const Io& io) {
        std::size_t n = 0;
        // The special parameters have names of one character, so that is all that is taken from
        // ${1%.part}: the name is 1 and the rest is %.part. Ordinary names run as far as name
        // characters do.
        if (!inner.empty() && !is_name_start(inner[0])) {
            n = 1;
        } else {
            while (n < inner.size() && is_name_char(inner[n])) ++n;
        }
        const std::string name = inner.substr(0, n);
        const std::string value = var(name);
        const std::string rest = inner.substr(n);
        if (rest.empty()) return value;
        // The text after the operator is expanded itself, so a pattern may contain variables.
        // Being a lambda it runs only when called: for ":-" the default, with any command inside
        // it, is evaluated just when the value is empty or unset.
        auto pattern_of = [&](std::size_t skip) { return expand_one(rest.substr(skip), io); };
        if (rest.rfind(":-", 0) == 0) return value.empty() ? pattern_of(2) : value;
        if (rest.rfind("%%", 0) == 0 || rest[0] == '%') {
            const bool longest = rest.rfind("%%", 0) == 0;
            const std::string pat = pattern_of(longest ? 2 : 1);
            if (longest) {
                // The starting point decides how much is cut. Take the value a.b.c and the pattern
                // .* as an example: going up from 0, the first suffix that matches is .b.c, which
                // leaves a. The loop for a single % comes down from the end, finds .c first and
                // leaves a.b.
                for (std::size_t k = 0; k <= value.size(); ++k)
                    if (glob_match(pat, 0, value.substr(k), 0)) return value.substr(0, k);
            } else {
                for (std::size_t k = value.size() + 1; k-- > 0;)
                    if (glob_match(pat, 0, value.substr(k), 0)) return value.substr(0, k);
            }
            return value;
        }
        if (rest[0] == '#') {
            const bool longest = rest.rfind("##", 0) == 0;
            const std::string pat = pattern_of(longest ? 2 : 1);
            if (longest) {
                for (std::size_t k = value.size() + 1; k-- > 0;)
                    if (glob_match(pat, 0, value.substr(0, k), 0)) return value.substr(k);
            } else {
                for (std::size_t k = 0; k <= value.size(); ++k)
                    if (glob_match(pat, 0, value.substr(0, k), 0)) return value.substr(k);
            }
            return value;
        }
        throw Failure{"fake tool: unsupported expansion ${" + inner + "}"};
    }

    // Arithmetic of $(( )): integers, variables by name, + - * / % and comparisons.
    struct Arith {
        // A small evaluator with one function for each level of precedence: compare calls sum, sum
        // calls product, product calls primary. For 2 + 3 * 4 the second call of product takes 3 *
        // 4 whole, so sum adds 2 and 12. The expression is held by reference and has to outlive
        // the object.
        Shell& sh;
        const std::string& s;
        std::size_t p = 0;
        void blank() {
            while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
        }
        long long primary() {
            blank();
            if (p < s.size() && s[p] == '(') {
                ++p;
                // Parentheses start again at the lowest precedence, so a comparison may stand
                // inside them and counts as 1 or 0 in the calculation around it.
                const long long v = compare();
                blank();
                if (p < s.size() && s[p] == ')') ++p;
                return v;
            }
            if (p < s.size() && s[p] == '-') {
                ++p;
                return -primary();
            }
            const std::size_t start = p;
            if (p < s.size() && is_name_start(s[p])) {
                while (p < s.size() && is_name_char(s[p])) ++p;
                // Expansions written with a dollar are already replaced when the text gets here;
                // this handles the bare names of $((n + 1)). An unset or empty variable counts as
                // 0, so a counter needs no first assignment.
                const std::string v = sh.var(s.substr(start, p - start));
                return v.empty() ? 0 : std::stoll(v);
            }
            while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
            if (p == start) throw Failure{"fake tool: bad arithmetic: " + s};
            return std::stoll(s.substr(start, p - start));
        }
        long long product() {
            long long v = primary();
            for (;;) {
                blank();
                if (p >= s.size() || (s[p] != '*' && s[p] != '/' && s[p] != '%')) return v;
                const char op = s[p++];
                const long long r = primary();
                // Checked before the division, because an integer division by zero would end the
                // process without a message.
                if (op != '*' && r == 0) throw Failure{"fake tool: division by zero"};
                v = op == '*' ? v * r : op == '/' ? v / r : v % r;
            }
        }
        long long sum() {
            long long v = product();
            for (;;) {
                blank();
                if (p >= s.size() || (s[p] != '+' && s[p] != '-')) return v;
                const char op = s[p++];
                const long long r = product();
                v = op == '+' ? v + r : v - r;
            }
        }
        long long compare() {
            long long v = sum();
            blank();
            // The order of the list matters: "<=" must be tried before "<", or the "=" would be
            // left over and primary would reject it as a number. One comparison is evaluated at
            // each level.
            for (const char* op : {"<=", ">=", "==", "!=", "<", ">"}) {
                if (s.compare(p, std::strlen(op), op) == 0) {
                    p += std::strlen(op);
                    const long long r = sum();
                    const std::string o = op;
                    return o == "<=" ? v <= r : o == ">=" ? v >= r : o == "==" ? v == r
                         : o == "!=" ? v != r : o == "<" ? v < r : v > r;
                }
            }
            return v;
        }
    };

    // The text of a $... at text[i] (i at the '$'); i moves past it.
    std::string dollar(const std::string& text, std::size_t& i, const Io& io) {
        const std::size_t start = i;
        ++i;
        // A dollar at the end of the text, or before a character that starts no expansion, stays
        // as a plain dollar sign. In each case i moves on, which the loops in expand rely on.
        if (i >= text.size()) return "$";
        if (text.compare(i, 2, "((") == 0) {
            std::size_t depth = 0, j = i;
            for (; j < text.size(); ++j) {
                if (text[j] == '(') ++depth;
                if (text[j] == ')' && --depth == 0) break;
            }
            // When the loop stops, j is on the last parenthesis, and i is on the first. For
            // $((n+1)) that is i = 1 and j = 7, so the inner text starts at 3, has 7 - 1 - 3 = 3
            // characters and reads n+1.
            const std::string inner = text.substr(i + 2, j - 1 - (i + 2));
            i = j + 1;
            const std::string expr = expand_one(inner, io);
            Arith a{*this, expr};
            return std::to_string(a.compare());
        }
        if (text[i] == '(' || text[i] == '{') {
            const char open = text[i], close = open == '(' ? ')' : '}';
            int depth = 0;
            std::size_t j = i;
            for (; j < text.size(); ++j) {
                if (text[j] == open) ++depth;
                if (text[j] == close && --depth == 0) break;
            }
            const std::string inner = text.substr(i + 1, j - i - 1);
            i = j + 1;
            if (open == '{') return brace(inner, io);
            std::string captured;
            Io sub = io;
            // Only the output is captured. Errors of the inner command still go where the outer
            // command's errors go, and it reads the same input.
            sub.out = Stream{nullptr, &captured};
            run(inner, sub);
            // Line ends at the tail are dropped so that $(cat file) can be used in a comparison or
            // a path. Those in the middle remain, and an unquoted use splits at them.
            while (!captured.empty() && (captured.back() == '\n' || captured.back() == '\r'))
                captured.pop_back();
            return captured;
        }
        if (std::strchr("$!?#@*", text[i]) || std::isdigit(static_cast<unsigned char>(text[i]))) {
            // A single character is taken, so $10 is the first argument followed by a 0.
            return var(std::string(1, text[i++]));
        }
        if (is_name_start(text[i])) {
            const std::size_t n0 = i;
            while (i < text.size() && is_name_char(text[i])) ++i;
            return var(text.substr(n0, i - n0));
        }
        i = start + 1;
        return "$";
    }

    // A word into its fields: quotes removed, expansions done, unquoted expansions split at
    // blanks, "$@" one field per argument.
    std::vector<std::string> expand(const std::string& word, const Io& io, bool split = true) {
        std::vector<std::string> fields;
        std::string current;
        bool has = false;  // a field is open, even if empty ("" or '')
        // Blanks in the value close the open field, but its first and last pieces join the text
        // next to them. With x holding "b c", the word a$x gives the two fields ab and c. Several
        // blanks in a row, or blanks at the start, make no empty fields.
        auto add_split = [&](const std::string& value) {
            for (char c : value) {
                if (c == ' ' || c == '\t' || c == '\n') {
                    if (has) fields.push_back(current);
                    current.clear();
                    has = false;
                } else {
                    current += c;
                    has = true;
                }
            }
        };
        for (std::size_t i = 0; i < word.size();) {
            const char c = word[i];
            if (c == '\'') {
                const std::size_t end = word.find('\'', i + 1);
                current += word.substr(i + 1, end - i - 1);
                has = true;
                i = end + 1;
            } else if (c == '"') {
                has = true;
                ++i;
                while (i < word.size() && word[i] != '"') {
                    // Inside double quotes a backslash is special before just a few characters.
                    // Before others it stays, so "a\n" reaches printf with its backslash and
                    // printf makes the line break.
                    if (word[i] == '\\' && i + 1 < word.size() &&
                        std::strchr("$`\"\\\n", word[i + 1])) {
                        current += word[i + 1];
                        i += 2;
                    } else if (word[i] == '$' && word.compare(i, 2, "$@") == 0) {
                        // "$@": each argument a field of its own
                        i += 2;
                        // Text around it joins the outer arguments: with the arguments a and b,
                        // "x$@y" gives xa and by. The last argument is left open in current so
                        // that what follows can still be added.
                        for (std::size_t k = 0; k < args_.size(); ++k) {
                            current += args_[k];
                            if (k + 1 < args_.size()) {
                                fields.push_back(current);
                                current.clear();
                            }
                        }
                        // Without arguments a "$@" alone gives no field at all, in contrast to "",
                        // so a command that passes its arguments on does not get an empty one.
                        if (args_.empty()) has = false;
                    } else if (word[i] == '$') {
                        current += dollar(word, i, io);
                    } else {
                        current += word[i++];
                    }
                }
                ++i;
            } else if (c == '\\' && i + 1 < word.size()) {
                current += word[i + 1];
                has = true;
                i += 2;
            } else if (c == '$') {
                const std::string value = dollar(word, i, io);
                if (split)
                    add_split(value);
                else {
                    // Without splitting, the value goes in as it is, and a field counts as open
                    // even if the value is empty.
                    current += value;
                    has = true;
                }
            } else {
                current += c;
                has = true;
                ++i;
            }
        }
        if (has) fields.push_back(current);
        return fields;
    }

    // For the places where a word must stay one string: assigned values, redirection targets, the
    // word and patterns of a case, and arithmetic. Splitting is off, so more than one field can
    // come only from "$@", and those are joined with blanks.
    std::string expand_one(const std::string& word, const Io& io) {
        std::string joined;
        const auto fields = expand(word, io, false);
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? " " : "") + fields[i];
        return joined;
    }

    // -- structure --

    int run_list(const List& list, const Io& io) {
        for (const AndOr& item : list.items) {
            if (item.background)
                status_ = start_background(item, io);
            else
                status_ = run_and_or(item, io);
        }
        // An empty list returns the status from before it, as nothing has changed status_.
        return status_;
    }

    int run_and_or(const AndOr& item, const Io& io) {
        int status = run_pipeline(item.pipelines[0], io);
        for (std::size_t i = 1; i < item.pipelines.size(); ++i) {
            // A skipped pipeline leaves the status as it was, so the next operator judges the last
            // one that ran. In "false && a || b" the status 1 skips a, is still 1 at "||", and b
            // runs.
            const bool go = item.ops[i - 1] == "&&" ? status == 0 : status != 0;
            if (go) status = run_pipeline(item.pipelines[i], io);
        }
        return status_ = status;
    }

    // The commands of a pipe run one after the other, not side by side. Each one writes its whole
    // output to a string, and the next starts when it has finished. Output of an earlier step is
    // therefore seen by nobody until that step ends, and a left side that does not end keeps the
    // right side from starting.
    int run_pipeline(const Pipeline& p, const Io& io) {
        std::string previous;
        int status = 0;
        for (std::size_t i = 0; i < p.commands.size(); ++i) {
            Io step = io;
            std::string captured;
            if (i > 0) step.in = &previous;
            if (i + 1 < p.commands.size()) step.out = Stream{nullptr, &captured};
            status = run_command(*p.commands[i], step);
            // Done after the command has returned, because step.in points at previous while it
            // runs. The first command keeps the input of the surroundings, and the last writes
            // straight to the output of the pipeline.
            previous.swap(captured);
        }
        if (p.negate) status = status == 0 ? 1 : 0;
        return status_ = status;
    }

    // Opens the redirections of a command; the files it opened are closed by the caller.
    Io redirected(const Command& cmd, const Io& io, std::vector<FILE*>& opened,
                  std::string& input) {
        Io r = io;
        // Applied from left to right, each on top of the ones before. "> f 2>&1" sends both
        // streams to f, since stdout already is f when it is copied; "2>&1 > f" gives stderr the
        // old stdout and moves just stdout.
        for (const Redirect& red : cmd.redirects) {
            const std::string target = expand_one(red.target, io);
            if (red.op == ">&") {
                const Stream& source = target == "1" ? r.out : r.err;
                (red.fd == 2 ? r.err : r.out) = source;
                continue;
            }
            if (red.op == "<") {
                if (!read_file(target, input)) throw Failure{"cannot read " + target};
                r.in = &input;
                continue;
            }
            FILE* f = open_file(target, red.op == ">>" ? "ab" : "wb");
            if (!f) throw Failure{"cannot open " + target + ": " + std::strerror(errno)};
            // Recorded at once, because a later redirection of the same command may throw, and
            // run_command then still has to close this file.
            opened.push_back(f);
            (red.fd == 2 ? r.err : r.out) = Stream{f, nullptr};
        }
        return r;
    }

    int run_command(const Command& cmd, const Io& io) {
        std::vector<FILE*> opened;
        std::string input;
        int status = 0;
        try {
            const Io r = redirected(cmd, io, opened, input);
            status = run_command_body(cmd, r);
        } catch (const Failure& f) {
            // Written to the stream from outside and not to the redirected one, which may be the
            // very thing that failed. The command then counts as failed with status 1, so a plan
            // can react to it with || or if.
            io.err.write(f.message + "\n");
            status = 1;
        } catch (...) {
            // An exit, or an error from a number conversion, passes through here. The files are
            // closed first so that their contents are complete when the process ends.
            for (FILE* f : opened) std::fclose(f);
            throw;
        }
        for (FILE* f : opened) std::fclose(f);
        return status;
    }

    int run_command_body(const Command& cmd, const Io& io) {
        switch (cmd.kind) {
            case Command::Kind::Group:
                return run_list(*cmd.parts[0], io);
            case Command::Kind::If: {
                // Goes over pairs of condition and body. If a single part remains behind the last
                // pair, it is the else. With three parts i ends at 2 and that part runs; with two
                // it ends at 2 as well, which is past the end, and the result is 0.
                std::size_t i = 0;
                for (; i + 1 < cmd.parts.size(); i += 2)
                    if (run_list(*cmd.parts[i], io) == 0) return run_list(*cmd.parts[i + 1], io);
                return i < cmd.parts.size() ? run_list(*cmd.parts[i], io) : 0;
            }
            case Command::Kind::While:
            case Command::Kind::Until: {
                int status = 0;
                for (;;) {
                    const bool ok = run_list(*cmd.parts[0], io) == 0;
                    // One test for both loops: while stops when the condition fails, until when it
                    // succeeds. If the body has not run at all, the status is 0.
                    if (ok != (cmd.kind == Command::Kind::While)) break;
                    status = run_list(*cmd.parts[1], io);
                }
                return status;
            }
            case Command::Kind::For: {
                std::vector<std::string> items;
                if (cmd.over_args) {
                    items = args_;
                } else {
                    // The words are expanded once, before the first round, so changes the body
                    // makes to a variable do not alter the list. The loop variable keeps its last
                    // value after the loop.
                    for (const std::string& w : cmd.words)
                        for (const std::string& f : expand(w, io)) items.push_back(f);
                }
                int status = 0;
                for (const std::string& item : items) {
                    vars_[cmd.name] = item;
                    status = run_list(*cmd.parts[0], io);
                }
                return status;
            }
            case Command::Kind::Case: {
                const std::string word = expand_one(cmd.name, io);
                // The first branch that matches wins, and the patterns behind it are not even
                // expanded. If none matches the status is 0.
                for (std::size_t k = 0; k < cmd.patterns.size(); ++k)
                    for (const std::string& p : cmd.patterns[k])
                        if (glob_match(expand_one(p, io), 0, word, 0))
                            return run_list(*cmd.parts[k], io);
                return 0;
            }
            case Command::Kind::Simple:
                break;
        }
        std::vector<std::string> argv;
        std::size_t i = 0;
        for (; i < cmd.words.size(); ++i) {
            const std::string& w = cmd.words[i];
            // Leading words of the form NAME=value are assignments, cut at the first "=", so
            // url=a=b sets url to a=b. A word such as --x=1 is not one, because its left side is
            // no name. The check looks at the word as written: an expansion that yields x=1 does
            // not assign.
            const std::size_t eq = w.find('=');
            if (eq == std::string::npos || eq == 0 || !is_name_start(w[0]) ||
                !std::all_of(w.begin(), w.begin() + long(eq), is_name_char) || !argv.empty())
                break;
            vars_[w.substr(0, eq)] = expand_one(w.substr(eq + 1), io);
        }
        for (; i < cmd.words.size(); ++i)
            for (const std::string& f : expand(cmd.words[i], io)) argv.push_back(f);
        // Nothing is left to run when the command held just assignments, or redirections alone as
        // in "> file", where opening the file was the purpose.
        if (argv.empty()) return 0;
        return builtin(argv, io);
    }

    // -- children --

    int start_background(const AndOr& item, const Io& io) {
        // The child's output goes where the command's own redirections send it, so that a child
        // whose output goes elsewhere holds no handle of the tool's output, as in a shell.
        Io child_io = io;
        std::vector<FILE*> opened;
        std::string input;
        // This is possible for a single command. In a longer chain each command has redirections
        // of its own, and the child opens them when it gets there.
        if (item.pipelines.size() == 1 && item.pipelines[0].commands.size() == 1)
            child_io = redirected(*item.pipelines[0].commands[0], io, opened, input);
        // The variables go into the environment because a child on Windows is a new process that
        // knows nothing of this object. They stay set afterwards, so programs started later see
        // them as well.
        for (const auto& [name, value] : vars_) set_env(name, &value);
        Child child = spawn(item, child_io);
        // The child has its own copies by now. If this process kept the files open, it would hold
        // them for as long as the plan runs.
        for (FILE* f : opened) std::fclose(f);
        children_.push_back(child);
        last_child_ = child.pid;
        // Starting counts as success whatever becomes of the child; its own status is seen by
        // wait.
        return 0;
    }

#ifdef _WIN32
    static HANDLE handle_of(const Stream& s) {
        // A stream that is a buffer has no handle to pass on, so a child started inside $( ) or a
        // pipe writes to the tool's own stdout.
        if (!s.file) return GetStdHandle(STD_OUTPUT_HANDLE);
        return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(s.file)));
    }

    Child spawn(const AndOr& item, const Io& io) {
        // The child is this program again, told by FAKE_TOOL_RUN what to run. It inherits only
        // its standard handles.
        const std::string script = item.source;
        // The script travels in this process's environment, which the child inherits because
        // CreateProcessW gets no block of its own. It is taken out again further down, so that
        // nothing else started from here takes itself for a background child.
        set_env("FAKE_TOOL_RUN", &script);
        HANDLE handles[3] = {GetStdHandle(STD_INPUT_HANDLE), handle_of(io.out), handle_of(io.err)};
        HANDLE inherit[3];
        DWORD count = 0;
        for (HANDLE h : handles) {
            if (!h || h == INVALID_HANDLE_VALUE) continue;
            // The TRUE makes the copy inheritable, which the originals are not. Missing handles
            // are skipped, so count may be below 3 and inherit has no gaps, as the handle list
            // requires.
            DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &inherit[count], 0, TRUE,
                            DUPLICATE_SAME_ACCESS);
            ++count;
        }
        SIZE_T size = 0;
        // The first call is meant to fail: it reports the number of bytes the list needs. The
        // second sets the list up in memory of that size, which must stay in place until the list
        // is deleted.
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::vector<char> attrs(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attrs.data());
        InitializeProcThreadAttributeList(list, 1, 0, &size);
        UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherit,
                                  count * sizeof(HANDLE), nullptr, nullptr);
        STARTUPINFOEXW si{};
        si.StartupInfo.cb = sizeof si;
        si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        DWORD k = 0;
        HANDLE std_handles[3] = {nullptr, nullptr, nullptr};
        // Gives the copies back to their three places, passing over the same handles as the loop
        // above. If stdin is missing, inherit[0] is the copy for stdout and goes to
        // std_handles[1].
        for (int j = 0; j < 3; ++j)
            if (handles[j] && handles[j] != INVALID_HANDLE_VALUE) std_handles[j] = inherit[k++];
        si.StartupInfo.hStdInput = std_handles[0];
        si.StartupInfo.hStdOutput = std_handles[1];
        si.StartupInfo.hStdError = std_handles[2];
        std::wstring self = wide(self_);
        // CreateProcessW may write to the command line, so it has to be a string of our own and
        // not a constant. The quotes keep a path with blanks together as the first argument.
        std::wstring command = L"\"" + self + L"\"";
        PROCESS_INFORMATION pi{};
        BOOL ok = CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, TRUE,
                                 EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW, nullptr, nullptr,
                                 &si.StartupInfo, &pi);
        if (!ok) {
            // Without the list of handles (a system that does not take it): this program's own
            // handles are not inheritable, so the child still gets only the copies.
            si.StartupInfo.cb = sizeof(STARTUPINFOW);
            ok = CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, TRUE,
                                CREATE_NO_WINDOW, nullptr, nullptr, &si.StartupInfo, &pi);
        }
        // Saved before the cleanup, since the calls below may overwrite the last error and the
        // message would name the wrong one.
        const DWORD error = GetLastError();
        DeleteProcThreadAttributeList(list);
        for (DWORD j = 0; j < count; ++j) CloseHandle(inherit[j]);
        set_env("FAKE_TOOL_RUN", nullptr);
        if (!ok) throw Failure{"fake tool: cannot start a child (error " + std::to_string(error) + ")"};
        CloseHandle(pi.hThread);
        // The process handle is kept for wait_children. The thread handle is of no use here and
        // has been closed.
        return Child{pi.hProcess, long(pi.dwProcessId)};
    }

    int wait_children() {
        // Waits for all children in the order they were started and returns the status of the last
        // one, or 0 if there are none. The list is emptied because the handles are closed then,
        // and a second wait must not touch them.
        int status = 0;
        for (Child& c : children_) {
            WaitForSingleObject(c.process, INFINITE);
            DWORD code = 0;
            GetExitCodeProcess(c.process, &code);
            CloseHandle(c.process);
            status = int(code);
        }
        children_.clear();
        return status;
    }
#else
    Child spawn(const AndOr& item, const Io& io) {
        // fork copies unwritten stdio buffers too. Flushing all files first keeps parent and child
        // from both writing the same text later.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) throw Failure{"fake tool: cannot start a child"};
        if (pid == 0) {
            // These are children of the parent, and waitpid would refuse them here. The child
            // starts with an empty list and waits just for what it starts itself.
            children_.clear();
            // The child's own standard streams are where its redirections point, as in a shell.
            if (io.out.file && io.out.file != stdout) dup2(fileno(io.out.file), 1);
            if (io.err.file && io.err.file != stderr) dup2(fileno(io.err.file), 2);
            int status = 0;
            try {
                AndOr fg = item;
                fg.background = false;
                status = run_and_or(fg, io);
            } catch (const ExitNow& e) {
                // An exit in a background command ends that child and not the plan. Without the
                // catch it would climb into the copied frames of the parent and go on from there.
                status = e.code;
            }
            std::fflush(nullptr);
            // _exit skips the exit handlers and static destructors copied from the parent. It does
            // not flush stdio either, so that is done just before.
            _exit(status);
        }
        return Child{long(pid)};
    }

    int wait_children() {
        int status = 0;
        for (Child& c : children_) {
            int ws = 0;
            // A signal may interrupt the wait before the child has ended, and then it is simply
            // repeated. Another error ends the loop and leaves ws at 0, which reads as status 0.
            while (waitpid(pid_t(c.pid), &ws, 0) < 0 && errno == EINTR) {
            }
            status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
        }
        children_.clear();
        return status;
    }
#endif

    // -- commands --

    static std::string unescape(const std::string& s, bool* stop = nullptr) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A lone backslash at the end has nothing to escape and is kept as it is.
            if (s[i] != '\\' || i + 1 >= s.size()) {
                out += s[i];
                continue;
            }
            const char c = s[++i];
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '\\': out += '\\'; break;
                case 'c':
                    if (stop) *stop = true;
                    return out;
                case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                    // Takes up to three octal digits: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter
                    // A. The loop stops on the first character that does not belong, so i goes
                    // back by one for the outer loop's own step.
                    int v = 0, digits = 0;
                    while (digits < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') {
                        v = v * 8 + (s[i] - '0');
                        ++i;
                        ++digits;
                    }
                    --i;
                    out += char(v);
                    break;
                }
                default: out += '\\'; out += c;
            }
        }
        return out;
    }

    // The number of arguments decides what is tested, as in a shell, so the caller must have
    // removed the closing "]". The list is taken by value because each leading "!" is erased from
    // it before the rest is tested and turned round.
    bool test(std::vector<std::string> a) {
        if (!a.empty() && a[0] == "!") {
            a.erase(a.begin());
            return !test(a);
        }
        if (a.empty()) return false;
        // One argument alone is true when it is not empty, even if it looks like an operator.
        if (a.size() == 1) return !a[0].empty();
        if (a.size() == 2) {
            const std::string& op = a[0];
            const std::string& x = a[1];
            // With an error code the file tests report a missing file as false and do not throw.
            std::error_code ec;
            if (op == "-n") return !x.empty();
            if (op == "-z") return x.empty();
            if (op == "-e") return std::filesystem::exists(fs_path(x), ec);
            if (op == "-f") return std::filesystem::is_regular_file(fs_path(x), ec);
            if (op == "-d") return std::filesystem::is_directory(fs_path(x), ec);
            // For a missing file file_size returns the largest possible number, which is above 0,
            // so the error code has to be looked at as well. It is read after the call, because &&
            // goes from left to right.
            if (op == "-s") return std::filesystem::file_size(fs_path(x), ec) > 0 && !ec;
            throw Failure{"fake tool: test: unknown operator " + op};
        }
        if (a.size() == 3) {
            const std::string &x = a[0], &op = a[1], &y = a[2];
            if (op == "=" || op == "==") return x == y;
            if (op == "!=") return x != y;
            // The text comparisons come first because they accept any strings. From here on both
            // sides must be numbers: stoll throws otherwise, and play ends the program with 2.
            const long long l = std::stoll(x), r = std::stoll(y);
            if (op == "-eq") return l == r;
            if (op == "-ne") return l != r;
            if (op == "-lt") return l < r;
            if (op == "-le") return l <= r;
            if (op == "-gt") return l > r;
            if (op == "-ge") return l >= r;
            throw Failure{"fake tool: test: unknown operator " + op};
        }
        throw Failure{"fake tool: test: too many arguments"};
    }

    // Runs one command by its expanded name. Some names are bound to a number of arguments in
    // their condition; with another number they fall through to the end and count as not found,
    // with status 127.
    int builtin(const std::vector<std::string>& a, const Io& io) {
        const std::string& name = a[0];
        if (name == ":" || name == "true") return 0;
        if (name == "false") return 1;
        if (name == "echo") {
            std::string line;
            for (std::size_t i = 1; i < a.size(); ++i) line += (i > 1 ? " " : "") + a[i];
            io.out.write(line + "\n");
            return 0;
        }
        if (name == "printf") {
            if (a.size() < 2) return 1;
            // The format is used again while arguments remain, as in a shell.
            std::string out;
            // The arguments start at index 2, behind the format. With '%s\n' and the arguments a
            // and b the loop runs twice and prints two lines; with no arguments it runs once, and
            // %s and %d stand for empty text.
            std::size_t next = 2;
            do {
                const std::string& f = a[1];
                for (std::size_t i = 0; i < f.size(); ++i) {
                    if (f[i] == '%' && i + 1 < f.size()) {
                        const char c = f[++i];
                        if (c == '%') {
                            out += '%';
                        } else if (c == 's' || c == 'd') {
                            out += next < a.size() ? a[next] : std::string();
                            ++next;
                        } else {
                            throw Failure{"fake tool: printf: unsupported %" + std::string(1, c)};
                        }
                    } else if (f[i] == '\\') {
                        // Cuts out a single escape, up to three digits for an octal one, and lets
                        // unescape translate it. This happens in the format alone: an argument put
                        // in by %s keeps its backslashes.
                        std::size_t j = i + 1;
                        if (j < f.size() && f[j] >= '0' && f[j] <= '7') {
                            while (j < f.size() && j < i + 4 && f[j] >= '0' && f[j] <= '7') ++j;
                        } else {
                            ++j;
                        }
                        out += unescape(f.substr(i, j - i));
                        i = j - 1;
                    } else {
                        out += f[i];
                    }
                }
            } while (next < a.size());
            io.out.write(out);
            return 0;
        }
        if (name == "exit") throw ExitNow{a.size() > 1 ? std::stoi(a[1]) : status_};
        if (name == "sleep") {
            // Fractions are allowed, so a plan can pause briefly: 0.2 becomes 200000 microseconds.
            const double seconds = a.size() > 1 ? std::stod(a[1]) : 0;
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
            return 0;
        }
        if (name == "wait") return wait_children();
        if (name == "[" || name == "test") {
            std::vector<std::string> args(a.begin() + 1, a.end());
            if (name == "[") {
                if (args.empty() || args.back() != "]") throw Failure{"fake tool: [ without ]"};
                args.pop_back();
            }
            return test(args) ? 0 : 1;
        }
        if (name == "kill") return kill(a);
        if (name == "touch") {
            int status = 0;
            for (std::size_t i = 1; i < a.size(); ++i) {
                // Append mode creates a missing file and leaves the contents of an existing one
                // alone, where "wb" would empty it.
                FILE* f = open_file(a[i], "ab");
                if (!f) {
                    io.err.write("touch: cannot touch '" + a[i] + "'\n");
                    status = 1;
                } else {
                    std::fclose(f);
                }
            }
            return status;
        }
        if (name == "rm") {
            for (std::size_t i = 1; i < a.size(); ++i) {
                // Options are passed over, because every removal behaves like rm -rf: directories
                // go with all they contain, and a missing name is no error.
                if (a[i].rfind("-", 0) == 0) continue;
                std::error_code ec;
                std::filesystem::remove_all(fs_path(a[i]), ec);
            }
            return 0;
        }
        if (name == "cp" && a.size() == 3) {
            std::error_code ec;
            std::filesystem::copy_file(fs_path(a[1]), fs_path(a[2]),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) io.err.write("cp: " + ec.message() + "\n");
            return ec ? 1 : 0;
        }
        if (name == "mv" && a.size() == 3) {
            std::error_code ec;
            std::filesystem::rename(fs_path(a[1]), fs_path(a[2]), ec);
            if (ec) io.err.write("mv: " + ec.message() + "\n");
            return ec ? 1 : 0;
        }
        if (name == "cat") {
            if (a.size() == 1) {
                // Without file names cat passes on what the pipe or a "<" brought. If there is
                // neither, it prints nothing and does not wait for the program's real stdin.
                if (io.in) io.out.write(*io.in);
                return 0;
            }
            int status = 0;
            for (std::size_t i = 1; i < a.size(); ++i) {
                std::string data;
                if (read_file(a[i], data))
                    io.out.write(data);
                else {
                    io.err.write("cat: " + a[i] + ": No such file or directory\n");
                    status = 1;
                }
            }
            return status;
        }
        if (name == "head" && a.size() >= 3 && a[1] == "-c") {
            const std::size_t n = std::stoull(a[2]);
            std::string data;
            if (a.size() == 3) {
                // Takes the first n bytes, or all of them if there are fewer. The two devices
                // below are produced here by name and not opened, since Windows has no such files
                // and a plan uses them to make data of a given size.
                data = io.in ? io.in->substr(0, n) : std::string();
            } else if (a[3] == "/dev/zero") {
                data.assign(n, '\0');
            } else if (a[3] == "/dev/urandom") {
                std::mt19937 rng(std::random_device{}());
                data.resize(n);
                for (char& c : data) c = char(rng());
            } else {
                if (!read_file(a[3], data)) return 1;
                data.resize(std::min(n, data.size()));
            }
            io.out.write(data);
            return 0;
        }
        if (name == "tr" && a.size() == 3) {
            const std::string from = unescape(a[1]), to = unescape(a[2]);
            std::string data = io.in ? *io.in : std::string();
            for (char& c : data) {
                const std::size_t k = from.find(c);
                // If the second set is shorter, its last character stands for the rest: with abc
                // and xy, a becomes x while b and c become y. With an empty second set the data
                // stays unchanged.
                if (k != std::string::npos && !to.empty()) c = to[std::min(k, to.size() - 1)];
            }
            io.out.write(data);
            return 0;
        }
        io.err.write("fake tool: " + name + ": not found\n");
        return 127;
    }

    // kill -SIGNAL pid...: on Windows a process ends with exit code 128 + the signal's number,
    // as a shell reports a process a signal ended; there are no signals.
    int kill(const std::vector<std::string>& a) {
        static const std::map<std::string, int> numbers = {
            {"HUP", 1}, {"INT", 2}, {"KILL", 9}, {"SEGV", 11}, {"TERM", 15}};
        int sig = 15;
        std::size_t i = 1;
        if (i < a.size() && a[i].rfind("-", 0) == 0) {
            const std::string s = a[i].substr(1);
            const auto it = numbers.find(s);
            // The signal may be a name or a number, so -KILL and -9 are the same. Without an
            // option it is 15, the TERM of the table.
            sig = it != numbers.end() ? it->second : std::stoi(s);
            ++i;
        }
        // One pid that cannot be signalled does not stop the others; it just makes the final
        // status 1.
        int status = 0;
        for (; i < a.size(); ++i) {
            const long pid = std::stol(a[i]);
#ifdef _WIN32
            HANDLE p = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
            if (!p || !TerminateProcess(p, UINT(128 + sig))) status = 1;
            if (p) CloseHandle(p);
#else
            // The leading colons are needed: inside the class the plain name means this member
            // function and not the system call.
            if (::kill(pid_t(pid), sig) != 0) status = 1;
#endif
        }
        return status;
    }
};

std::vector<std::string> program_args(int argc, char** argv, std::string& self) {
    std::vector<std::string> args;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int n = 0;
    // Read from the system as UTF-16, because argv on Windows comes in the local code page and
    // could lose characters of a title or a folder. Index 0 is the program and is left out.
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 1; i < n; ++i) args.push_back(narrow(w[i]));
    LocalFree(w);
    wchar_t path[32768];
    // The full path of the program file, whatever name it was called by. spawn starts the children
    // from it, and main takes the tool's name from its last part.
    const DWORD len = GetModuleFileNameW(nullptr, path, 32768);
    self = narrow(std::wstring(path, len));
    // Children get copies of the handles meant for them, never these.
    for (DWORD id : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        SetHandleInformation(GetStdHandle(id), HANDLE_FLAG_INHERIT, 0);
    // In text mode each line feed would be written as carriage return and line feed, which would
    // also damage binary data that a plan prints with head or cat.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#else
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    self = argc > 0 ? argv[0] : "";
#endif
    return args;
}

// Runs a script on the real stdout and stderr and turns each way it can end into an exit code: the
// last status, the number given to exit, or 2 with a message when the plan cannot be read or a
// number in it cannot be converted.
int play(Shell& shell, const std::string& script) {
    const Io io{Stream{stdout, nullptr}, Stream{stderr, nullptr}, nullptr};
    try {
        return shell.run(script, io);
    } catch (const ExitNow& e) {
        return e.code;
    } catch (const Failure& f) {
        io.err.write(f.message + "\n");
        return 2;
    } catch (const std::exception& e) {
        io.err.write(std::string("fake tool: ") + e.what() + "\n");
        return 2;
    }
}

// A flat listing, as the script stand-in prints it: a call with --flat-playlist when the plan has
// a file "listing" (name=value lines: count, title, fail_after, exit_code, hang: wait to be ended
// or for a file "release" in the plan), with the files
// listing_head and listing_tail printed as they are before and after the entries.
bool play_listing(const std::string& plan, const std::vector<std::string>& args, int& code) {
    // Returns false when the call is not for a listing or the plan has none, and main then goes on
    // to the plan's script. When it returns true the output is done and code is the exit status.
    std::string settings;
    if (std::find(args.begin(), args.end(), "--flat-playlist") == args.end() ||
        !read_file(plan + "/listing", settings))
        return false;
    std::map<std::string, std::string> v{
        {"count", "0"}, {"title", "Fake list"}, {"exit_code", "0"}};
    for (std::size_t from = 0; from < settings.size();) {
        std::size_t end = settings.find('\n', from);
        // The last line may lack its line break. Setting end to the size takes the rest as a line,
        // and from then moves past the size and ends the loop.
        if (end == std::string::npos) end = settings.size();
        std::string line = settings.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Cut at the first "=", so a title may contain more of them. Lines without one are
        // ignored, and a later line with the same name replaces the earlier.
        if (const std::size_t eq = line.find('='); eq != std::string::npos)
            v[line.substr(0, eq)] = line.substr(eq + 1);
        from = end + 1;
    }
    std::string text;
    if (read_file(plan + "/listing_head", text)) std::fwrite(text.data(), 1, text.size(), stdout);
    const long count = std::atol(v["count"].c_str());
    // Kept apart from the number, because fail_after=0 is a setting of its own: it fails before
    // the first entry, while without the line the listing does not fail.
    const bool fails = !v["fail_after"].empty();
    const long fail_after = std::atol(v["fail_after"].c_str());
    for (long i = 1; i <= count; ++i) {
        if (fails && i > fail_after) {
            // stdout is flushed before the error is written, so the entries that came through
            // arrive ahead of the message. This way out prints no tail and ignores exit_code.
            std::fflush(stdout);
            std::fputs(
                "ERROR: [youtube:tab] PLfake: Unable to download API page: HTTP Error 503: "
                "Service Unavailable\n",
                stderr);
            code = 1;
            return true;
        }
        // The values follow from the number of the entry, so a test can predict them: entry 7 has
        // the id e0000000007, eleven characters long, and a duration of 8 seconds. Durations stay
        // between 1 and 600. The title is put in as written and so must be valid inside a JSON
        // string.
        std::fprintf(stdout,
                     "{\"playlist_index\": %ld, \"id\": \"e%010ld\", \"title\": \"Entry %ld\", "
                     "\"duration\": %ld, \"url\": \"https://www.youtube.com/watch?v=e%010ld\", "
                     "\"ie_key\": \"Youtube\", \"playlist_title\": \"%s\", \"playlist_count\": "
                     "%ld}\n",
                     i, i, i, i % 600 + 1, i, v["title"].c_str(), count);
    }
    if (read_file(plan + "/listing_tail", text)) std::fwrite(text.data(), 1, text.size(), stdout);
    // Everything is sent before a possible wait, so that a reader has the complete listing while
    // the tool still seems to be running.
    std::fflush(stdout);
    if (v["hang"] == "1")
        while (!std::filesystem::exists(fs_path(plan + "/release")))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    code = std::atoi(v["exit_code"].c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string self;
    std::vector<std::string> args = program_args(argc, argv, self);

    // A command this program started in the background.
    std::string child_script;
    // Asked before anything else: a background child inherits the plan's variables too, and
    // further down it would be counted and recorded as a call of the tool.
    if (get_env("FAKE_TOOL_RUN", child_script)) {
        set_env("FAKE_TOOL_RUN", nullptr);
        Shell shell({}, self);
        const int code = play(shell, child_script);
        std::fflush(nullptr);
        return code;
    }

    // The part after the last slash or backslash. If there is none, find_last_of gives npos, which
    // becomes 0 with the 1 added, and the whole text is the name.
    const std::string name = self.substr(self.find_last_of("/\\") + 1);
    for (const std::string other : {"ffmpeg", "deno"}) {
        // Compares just the beginning, so ffmpeg.exe matches as well as ffmpeg.
        if (name.rfind(other, 0) != 0) continue;
        // Each call is counted, one line each, so that a test can see whether the tool was asked.
        std::string plan;
        // For these two tools the plan is optional: without it they are not counted but still
        // answer and exit with 0. yt-dlp, further down, refuses to run without one.
        if (get_env("FAKE_YTDLP_PLAN", plan) && !plan.empty()) {
            if (FILE* f = open_file(plan + "/" + other + "_calls", "ab")) {
                std::fputs((other + "\n").c_str(), f);
                std::fclose(f);
            }
        }
        if (other == "deno" && !args.empty() && args[0] == "--version")
            std::fputs(
                "deno 2.1.4 (stable, release, x86_64-pc-windows-msvc)\nv8 13.0.245.12-rusty\n"
                "typescript 5.6.2\n",
                stdout);
        return 0;
    }

    std::string plan;
    if (!get_env("FAKE_YTDLP_PLAN", plan) || plan.empty()) {
        std::fprintf(stderr, "FAKE_YTDLP_PLAN is not set\n");
        return 2;
    }
    std::string count_text;
    read_file(plan + "/count", count_text);
    // A missing or empty count file reads as 0, so the first call gets the number 1 and plays
    // attempt_1.sh.
    const int n = std::atoi(count_text.c_str()) + 1;
    // The arguments are on disk before the count says the call happened.
    std::string call;
    for (const std::string& a : args) call += a + "\n";
    write_file(plan + "/call_" + std::to_string(n), call);
    write_file(plan + "/count", std::to_string(n) + "\n");

    // Comes after the bookkeeping, so a listing has its arguments recorded and uses up a number
    // like any other call. The first download after one listing is therefore call 2.
    if (int code = 0; play_listing(plan, args, code)) return code;

    std::string script;
    if (!read_file(plan + "/attempt_" + std::to_string(n) + ".sh", script) &&
        !read_file(plan + "/default.sh", script))
        return 0;
    // The plan runs as if sourced by the script stand-in, which has set plan and n.
    Shell shell(args, self);
    // Set as script variables, which take precedence over the environment, so a plan can write its
    // files below $plan and tell its calls apart by $n.
    shell.set("plan", plan);
    shell.set("n", std::to_string(n));
    const int code = play(shell, script);
    std::fflush(nullptr);
    return code;
}
