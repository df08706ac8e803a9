#include "harness.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "common/fs_paths.h"
#include "common/opening.h"
#include "jobs/tool_check.h"
#include "path_rules.h"
#include "settings/settings_store.h"
#include "settings/tools_folder.h"
#include "tool_locations.h"

namespace orbek::test {

namespace {
void write_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(data);
}
}  // namespace

Harness::Harness(HarnessOptions options) {
    if (!dir_.isValid()) qFatal("no temporary folder");
    QDir root(dir_.path());
    for (const char* sub : {"tools", "home", "out", "plan"}) root.mkpath(QLatin1String(sub));
    const QString tools = base();
    if (options.with_yt_dlp) put_tool(tools, QStringLiteral("yt-dlp.exe"));
    if (options.with_ffmpeg) put_tool(tools, QStringLiteral("ffmpeg.exe"));
    if (options.with_deno) put_tool(tools, deno_name());
    if (options.portable) write_file(tools + QStringLiteral("/orbek.ini"), {});

    old_home_ = qgetenv("HOME");
#ifdef Q_OS_WIN
    old_profile_ = qgetenv("USERPROFILE");
#endif
    move_home(home());
    // The user's folders lie in the test's own home (a settings file there is this test's own).
    QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_WIN
    // On Windows they do not: the system names them (the user's AppData), whatever the home
    // folder. The program's own folder there gets a name of this window's own (by the
    // organisation's name), as a fresh home gives it elsewhere: a shared one would hand a test
    // what an earlier test or run left, and what QSettings still holds in this process of the
    // same file (a write that failed).
    old_organization_ = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QStringLiteral("orbek-test-") +
                                          QFileInfo(dir_.path()).fileName());
#endif
    qputenv("FAKE_YTDLP_PLAN", plan_dir().toUtf8());
    edition_ = make_edition();
    // Where the edition's image library comes up, it is up for the whole test program.
    static const bool imaging = edition_->init_imaging();
    init_tool_locations(tool(QStringLiteral("orbek_test")).toStdString(), imaging);
    // As the program's start does it. On Windows the user's data folder is the system's
    // (%LOCALAPPDATA%), whatever the home folder, and would be shared by every test: there the
    // test's own stands in for it.
#ifdef Q_OS_WIN
    const QString data = dir_.path() + QStringLiteral("/data");
#else
    const QString data = user_data_folder();
#endif
    set_tools_folder(tools_folder_path(qstr(PROGRAM_DIR), data).toStdString());
    dialogs::testing::enable();
    dialogs::testing::shown().clear();
    dialogs::testing::while_shown({});
    dialogs::testing::file_dialog_calls().clear();
}

Harness::~Harness() {
    if (window_) {
        // A job still running would outlive the folders; end its tool first.
        jobs().cancel();
        wait_idle(5000);
    }
    window_.reset();
    qputenv("HOME", old_home_);
#ifdef Q_OS_WIN
    qputenv("USERPROFILE", old_profile_);
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
         QCoreApplication::organizationName())
        .removeRecursively();
    QCoreApplication::setOrganizationName(old_organization_);
#endif
}

// Windows starts a program by a path with "\\", and the tool paths the program builds on it
// have them too.
QString Harness::base() const {
    return QDir::toNativeSeparators(dir_.path() + QStringLiteral("/tools"));
}
QString Harness::tool(const QString& name) const {
    return base() + QDir::separator() + name;
}
QString Harness::home() const {
    return dir_.path() + QStringLiteral("/home");
}
QString Harness::tools_folder() const {
    return qstr(TOOLS_DIR);
}
void Harness::put_tool(const QString& folder, const QString& name) const {
    QDir().mkpath(folder);
    const QString from = QStringLiteral(ORBEK_FAKE_TOOLS_DIR) + u'/' + name;
    if (!QFile::copy(from, folder + u'/' + name))
        qFatal("cannot put %s into %s", qPrintable(name), qPrintable(folder));
}
QString Harness::deno_name() {
    return QString::fromUtf8(DENO_NAME.data(), qsizetype(DENO_NAME.size()));
}
void Harness::move_home(const QString& path) {
    qputenv("HOME", path.toUtf8());
#ifdef Q_OS_WIN
    // The home folder of a Windows program is its user profile.
    qputenv("USERPROFILE", path.toUtf8());
#endif
}

QString Harness::out_dir() const {
    return dir_.path() + QStringLiteral("/out");
}
QString Harness::plan_dir() const {
    return dir_.path() + QStringLiteral("/plan");
}

void Harness::attempt(int n, const QString& shell) {
    write_file(plan_dir() + QStringLiteral("/attempt_%1.sh").arg(n), shell.toUtf8());
}

void Harness::default_attempt(const QString& shell) {
    write_file(plan_dir() + QStringLiteral("/default.sh"), shell.toUtf8());
}

QStringList Harness::call_args(int n) const {
    QFile f(plan_dir() + QStringLiteral("/call_%1").arg(n));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}

int Harness::calls() const {
    QFile f(plan_dir() + QStringLiteral("/count"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toInt();
}

MainWindow& Harness::window() {
    if (!window_) {
        window_ = std::make_unique<MainWindow>(*edition_);
        window_->settings().out_dir() = out_dir();
    }
    return *window_;
}

MainWindow& Harness::start_again() {
    if (window_) {
        jobs().cancel();
        wait_idle(5000);
    }
    window_.reset();
    edition_ = make_edition();
    window_ = std::make_unique<MainWindow>(*edition_);
    return *window_;
}

QString Harness::settings_file() const {
    return settings_file_path(qstr(PROGRAM_DIR), user_config_folder());
}

QPushButton* Harness::button(const char* object_name) {
    auto* found = window().findChild<QPushButton*>(QLatin1String(object_name));
    if (!found) qFatal("the window has no button %s", object_name);
    return found;
}

void Harness::click(const char* object_name) {
    button(object_name)->click();
}

bool Harness::wait_idle(int timeout_ms) {
    if (!window_) return true;
    return QTest::qWaitFor([this] { return jobs().state() == JobController::State::Idle; },
                           timeout_ms);
}

bool Harness::check_tools(int timeout_ms) {
    QSignalSpy spy(window().findChild<ToolCheck*>(), &ToolCheck::checked);
    window().check_tools();
    return spy.wait(timeout_ms);
}

QString answers_version(const QString& version, const QString& otherwise) {
    return QStringLiteral("if [ \"$1\" = --version ]; then echo '%1'; exit 0; fi\n%2\n")
        .arg(version, otherwise);
}

QString released_days_ago(int days) {
    return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy.MM.dd"));
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QStringList opened(const QString& path) {
#ifdef Q_OS_WIN
    return {QStringLiteral("ShellExecute:open"),
            QString::fromStdString(windows_paths::normalise(path.toStdString()))};
#else
    return open_command(path);
#endif
}

QString canceled_exit() {
#ifdef Q_OS_WIN
    return QStringLiteral("1");
#else
    return QStringLiteral("-15");
#endif
}

StatusTrail::StatusTrail(StatusPanel& status) {
    connection_ = QObject::connect(&status, &StatusPanel::textChanged, &status,
                                   [this](const QString& text) { seen.append(text); });
}

StatusTrail::~StatusTrail() {
    QObject::disconnect(connection_);
}

DownloadEnds::DownloadEnds(JobController& jobs) {
    connection_ =
        QObject::connect(&jobs, &JobController::downloadFinished, &jobs,
                         [this](const JobController::DownloadEnd& end) { seen.push_back(end); });
}

DownloadEnds::~DownloadEnds() {
    QObject::disconnect(connection_);
}

}  // namespace orbek::test
