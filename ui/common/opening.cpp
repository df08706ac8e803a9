#include "common/opening.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "path_rules.h"
#include "process_runner.h"

#ifdef _WIN32
// windows.h first: shellapi.h takes its types from it. (Kept in this order: clang-format sorts a
// block.)
#include <windows.h>

#include <shellapi.h>
#endif

/* TRANSLATOR orbek::Opening

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

LaunchHook g_launch_hook = nullptr;

// Starts argv without waiting for it; "" or the system's description of the failure.
QString launch(const QStringList& argv) {
    if (g_launch_hook) return g_launch_hook(argv);
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(argv.size()));
    for (const QString& arg : argv) args.push_back(arg.toStdString());
    return QString::fromStdString(start_detached(args));
}

#ifdef _WIN32
QString system_message(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = n && buffer
                       ? QString::fromWCharArray(buffer, static_cast<int>(n)).trimmed()
                       : QCoreApplication::translate("orbek::Opening", "Error %1").arg(code);
    if (buffer) LocalFree(buffer);
    return text;
}

// The shell's default action, as a double-click in the file manager performs it. The path goes
// with "\" only, as to Explorer (reveal_command): a folder given with "/" is opened by Explorer,
// which reads "/" as the start of an option.
QString shell_open(const QString& given) {
    const QString path = QString::fromStdString(windows_paths::normalise(given.toStdString()));
    // The hook sees a pseudo program name: there is no argument vector on this platform.
    if (g_launch_hook) return g_launch_hook({QStringLiteral("ShellExecute:open"), path});
    const std::wstring wide = path.toStdWString();
    SetLastError(ERROR_SUCCESS);
    const auto rc = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (rc > 32) return {};
    DWORD code = GetLastError();
    // The small return codes of ShellExecute share their numbers with the system's errors.
    if (code == ERROR_SUCCESS) code = rc == 0 ? ERROR_OUTOFMEMORY : static_cast<DWORD>(rc);
    return system_message(code);
}
#endif

}  // namespace

void set_launch_hook(LaunchHook hook) {
    g_launch_hook = hook;
}

QStringList open_command(const QString& path) {
#if defined(_WIN32)
    Q_UNUSED(path);
    return {};
#elif defined(__APPLE__)
    return {QStringLiteral("open"), path};
#else
    return {QStringLiteral("xdg-open"), path};
#endif
}

QStringList reveal_command(const QString& path) {
#if defined(_WIN32)
    return {QStringLiteral("explorer"), QStringLiteral("/select,"),
            QString::fromStdString(windows_paths::normalise(path.toStdString()))};
#elif defined(__APPLE__)
    return {QStringLiteral("open"), QStringLiteral("-R"), path};
#else
    return {QStringLiteral("xdg-open"),
            QString::fromStdString(split_path(path.toStdString()).folder)};
#endif
}

void safe_open_path(QWidget* parent, const QString& path) {
#ifdef _WIN32
    const QString failure = shell_open(path);
#else
    const QString failure = launch(open_command(path));
#endif
    if (!failure.isEmpty())
        dialogs::error(
            parent, QCoreApplication::translate("orbek::Opening", "Error"),
            QCoreApplication::translate("orbek::Opening", "Could not open:\n") + failure);
}

void show_in_folder(QWidget* parent, const QString& path) {
    const QString failure = launch(reveal_command(path));
    if (!failure.isEmpty())
        dialogs::error(
            parent, QCoreApplication::translate("orbek::Opening", "Error"),
            QCoreApplication::translate("orbek::Opening", "Could not show file in folder:\n") +
                failure);
}

}  // namespace orbek
