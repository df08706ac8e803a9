#include "harness.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace orbek::test {

namespace {
void write_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(data);
}
}  // namespace

Harness::Harness(HarnessOptions options) {
    if (!dir_.isValid()) qFatal("no temporary folder");
    QDir root(dir_.path());
    for (const char* sub : {"tools", "home", "out", "plan"}) root.mkpath(QLatin1String(sub));
    const QString tools = base();
    const QString fakes = QStringLiteral(ORBEK_FAKE_TOOLS_DIR);
    if (options.with_yt_dlp)
        QFile::copy(fakes + QStringLiteral("/yt-dlp.exe"), tools + QStringLiteral("/yt-dlp.exe"));
    if (options.with_ffmpeg)
        QFile::copy(fakes + QStringLiteral("/ffmpeg.exe"), tools + QStringLiteral("/ffmpeg.exe"));

    old_home_ = qgetenv("HOME");
    qputenv("HOME", home().toUtf8());
    qputenv("FAKE_YTDLP_PLAN", plan_dir().toUtf8());
    init_tool_locations((tools + QStringLiteral("/orbek_test")).toStdString(), IMAGING_OK);
    dialogs::testing::enable();
    dialogs::testing::shown().clear();
    dialogs::testing::file_dialog_calls().clear();
}

Harness::~Harness() {
    if (app_) {
        // A job still running would outlive the folders; end its tool first.
        app_->on_cancel();
        wait_idle(5000);
    }
    app_.reset();
    qputenv("HOME", old_home_);
}

QString Harness::base() const { return dir_.path() + QStringLiteral("/tools"); }
QString Harness::home() const { return dir_.path() + QStringLiteral("/home"); }
QString Harness::out_dir() const { return dir_.path() + QStringLiteral("/out"); }
QString Harness::plan_dir() const { return dir_.path() + QStringLiteral("/plan"); }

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

App& Harness::app() {
    if (!app_) {
        app_ = std::make_unique<App>();
        app_->out_dir = out_dir();
    }
    return *app_;
}

bool Harness::wait_idle(int timeout_ms) {
    if (!app_) return true;
    return QTest::qWaitFor([this] { return !app_->_job_active; }, timeout_ms);
}

QString log_text(const App& app) { return app._log_buf.join(u'\n'); }

}  // namespace orbek::test
