#include "bench_app.h"

#include <algorithm>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "bench_util.h"

extern char** environ;

namespace orbek::bench {

void fail(const std::string& why) {
    std::fprintf(stderr, "orbek_bench: %s\n", why.c_str());
    std::exit(1);
}

std::string ms(double seconds) {
    return fmt("%.1f ms", seconds * 1e3);
}
std::string mb(double kb) {
    return fmt("%.1f MB", kb / 1024.0);
}

bool wait_until(const std::function<bool()>& done, double timeout_s) {
    const double end = now_s() + timeout_s;
    while (!done()) {
        if (now_s() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!done()) ::usleep(1000);
    }
    return true;
}

void settle(double seconds) {
    const double end = now_s() + seconds;
    while (now_s() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(2000);
    }
}

Edition* the_edition = nullptr;

StallWatch::StallWatch() {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(10);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
        const double now = now_s();
        longest_ = std::max(longest_, now - last_ - 0.010);
        last_ = now;
    });
}

void StallWatch::start() {
    last_ = now_s();
    tick_.start();
}

std::unique_ptr<App> shown_app() {
    auto app = std::make_unique<App>();
    app->show();
    if (!wait_until([&] { return app->windowHandle() && app->windowHandle()->isExposed(); }, 10))
        fail("the window was never exposed (is a display there?)");
    settle(0.2);
    return app;
}

ToolFolder::ToolFolder(const QString& root) : dir(root + QStringLiteral("/tools")) {
    QDir().mkpath(dir);
}

std::string ToolFolder::start_path() const {
    return (dir + QStringLiteral("/orbek_bench")).toStdString();
}

void ToolFolder::script(const QString& name, const QString& body) const {
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write a tool");
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ToolFolder::link(const QString& name, const QString& program) const {
    const QString target = QStandardPaths::findExecutable(program);
    if (target.isEmpty() || !QFile::link(target, dir + u'/' + name))
        fail("cannot link " + name.toStdString() + " to " + program.toStdString());
}

QString shell_quote(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

pid_t spawn(const std::vector<std::string>& argv, int* output_fd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (output_fd) {
        if (::pipe2(fds, O_CLOEXEC) == -1) fail("pipe");
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output_fd) {
        ::close(fds[1]);
        *output_fd = fds[0];
    }
    if (rc != 0) fail("cannot start " + argv[0]);
    return pid;
}

int wait_exit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_all(int fd) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
    return out;
}

}  // namespace orbek::bench
