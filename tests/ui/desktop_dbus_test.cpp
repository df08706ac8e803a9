// The desktop's notices and the taskbar's progress, against a fake notification service on a
// session bus of the test's own (a dbus-daemon started before the application): the calls and
// their arguments, when nothing is sent, a click on a notice, and a service that is absent or
// never answers.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <csignal>

#include "desktop/launcher_progress.h"
#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

const QString NOTIFICATIONS = QStringLiteral("org.freedesktop.Notifications");
const QString NOTIFICATIONS_PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString LAUNCHER_ENTRY = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString DESKTOP_FILE_NAME = QStringLiteral("io.github.orbek.OrbekTest");
const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

// A session bus of this test's own: a dbus-daemon that ends with the test.
class PrivateBus {
  public:
    PrivateBus() {
        daemon_ = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon_.isEmpty() || !dir_.isValid()) return;
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(
            QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\">"
                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(dir_.path())
                .toUtf8());
        file.close();
        int out[2];
        if (pipe(out) != 0) return;
        const QByteArray program = daemon_.toLocal8Bit();
        const QByteArray config_arg = "--config-file=" + config.toLocal8Bit();
        const QByteArray notes_path = dir_.filePath(QStringLiteral("notes")).toLocal8Bit();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // it ends with the test, whatever the end
            dup2(out[1], STDOUT_FILENO);
            // Its notes (the file limit it may not raise) go to a file, read when it fails.
            const int notes = open(notes_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (notes >= 0) dup2(notes, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            execl(program.constData(), "dbus-daemon", "--nofork", "--print-address",
                  config_arg.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The address is its first line; a daemon that fails closes the pipe instead.
        QByteArray line;
        pollfd wait{out[0], POLLIN, 0};
        while (pid_ > 0 && !line.contains('\n') && poll(&wait, 1, 10000) > 0) {
            char buffer[256];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, n);
        }
        close(out[0]);
        address_ = QString::fromLocal8Bit(line.left(line.indexOf('\n'))).trimmed();
        if (address_.isEmpty()) {
            QFile notes(QString::fromLocal8Bit(notes_path));
            if (notes.open(QIODevice::ReadOnly)) failure_ = QString::fromLocal8Bit(notes.readAll());
        }
    }
    ~PrivateBus() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    bool installed() const { return !daemon_.isEmpty(); }
    QString address() const { return address_; }
    QString failure() const { return failure_; }  // what a daemon that did not start said

  private:
    QTemporaryDir dir_;
    QString daemon_;
    QString address_;
    QString failure_;
    pid_t pid_ = -1;
};

PrivateBus* bus_under_test = nullptr;

// The notification service: it records every call and answers as the real ones do, or never.
class FakeNotifications : public QDBusVirtualObject {
  public:
    struct Call {
        QString member;
        QVariantList args;
    };

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        calls.push_back({message.member(), message.arguments()});
        if (!answering) {
            message.setDelayedReply(true);
            return true;
        }
        if (message.member() == QStringLiteral("GetCapabilities"))
            bus.send(message.createReply(QVariant(capabilities)));
        else if (message.member() == QStringLiteral("Notify"))
            bus.send(message.createReply(QVariant::fromValue(++last_id)));
        else
            bus.send(message.createReply());
        return true;
    }

    QStringList members() const {
        QStringList out;
        for (const Call& call : calls) out << call.member;
        return out;
    }
    const Call* notify() const {
        for (const Call& call : calls)
            if (call.member == QStringLiteral("Notify")) return &call;
        return nullptr;
    }

    std::vector<Call> calls;
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    bool answering = true;
    uint last_id = 40;
};

// The LauncherEntry updates on the bus: each as its app URI and its properties.
class LauncherUpdates : public QObject {
    Q_OBJECT
  public:
    struct Update {
        QString uri;
        QVariantMap properties;
        QString signature;
    };
    std::vector<Update> seen;

  public Q_SLOTS:
    void update(const QDBusMessage& signal) {
        const QVariantList args = signal.arguments();
        if (args.size() != 2) return;
        seen.push_back({args[0].toString(), qdbus_cast<QVariantMap>(args[1]), signal.signature()});
    }
};

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
  private:
    QDBusConnection fake_bus_{QStringLiteral("none")};
    FakeNotifications fake_;
    LauncherUpdates launcher_;

    // Waits until everything the program sent on the bus so far has reached the fake.
    bool settled() {
        const std::size_t before = fake_.calls.size();
        const QDBusMessage barrier = QDBusMessage::createMethodCall(
            fake_bus_.baseService(), NOTIFICATIONS_PATH, QStringLiteral("org.orbek.Test"),
            QStringLiteral("Barrier"));
        QDBusConnection::sessionBus().asyncCall(barrier);
        return QTest::qWaitFor([&] {
            for (std::size_t i = before; i < fake_.calls.size(); ++i)
                if (fake_.calls[i].member == QStringLiteral("Barrier")) return true;
            return false;
        });
    }

    // A download through the window that ends by the plan; true once it has ended.
    static bool download(Harness& h, const QString& plan) {
        h.default_attempt(plan);
        h.form().set_link(LINK);
        h.click("btn_download");
        return QTest::qWaitFor([&] { return h.calls() > 0; }) && h.wait_idle();
    }

    void emit_from(QDBusConnection bus, const QString& member, const QVariantList& args) {
        QDBusMessage signal = QDBusMessage::createSignal(NOTIFICATIONS_PATH, NOTIFICATIONS, member);
        signal.setArguments(args);
        bus.send(signal);
    }

  private Q_SLOTS:
    void initTestCase() {
        if (!bus_under_test->installed())
            QSKIP("dbus-daemon is not installed (scripts/setup.sh installs it)");
        QVERIFY2(
            !bus_under_test->address().isEmpty(),
            qPrintable(QStringLiteral("dbus-daemon did not start: ") + bus_under_test->failure()));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        fake_bus_ =
            QDBusConnection::connectToBus(bus_under_test->address(), QStringLiteral("fake"));
        QVERIFY(fake_bus_.isConnected());
        QVERIFY(fake_bus_.registerVirtualObject(NOTIFICATIONS_PATH, &fake_));
        QVERIFY(fake_bus_.registerService(NOTIFICATIONS));
        QVERIFY(fake_bus_.connect(QString(), QString(), LAUNCHER_ENTRY, QStringLiteral("Update"),
                                  &launcher_, SLOT(update(QDBusMessage))));
    }

    void init() {
        // What the last test's windows sent is in before anything is counted.
        QVERIFY(settled());
        fake_.calls.clear();
        fake_.capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
        fake_.answering = true;
        launcher_.seen.clear();
        QTRY_VERIFY(!QApplication::activeWindow());
    }

    void notices_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("title");
        // "<hint>": what the hint line says; "<out>": the output folder
        QTest::addColumn<QString>("body");

        // A file that is there already: the line that names it makes the download's file.
        const QString done = QStringLiteral(
            "f=\"$OUT/Tom & Jerry <live>.mp4\"; : > \"$f\"\n"
            "echo \"[download] $f has already been downloaded\"\nexit 0\n");
        QTest::newRow("done: the file's name") << done << false << "Download finished"
                                               << "Tom & Jerry <live>.mp4";
        QTest::newRow("done, a service that reads markup: the name escaped")
            << done << true << "Download finished"
            << "Tom &amp; Jerry &lt;live&gt;.mp4";
        QTest::newRow("done, no file named: the folder")
            << QStringLiteral("exit 0\n") << false << "Download finished"
            << "Saved in <out>";
        QTest::newRow("failed: the hint's reason")
            << QStringLiteral(
                   "echo 'ERROR: [youtube] abcDEF12345: Private video. Sign in if "
                   "you have been granted access'\nexit 1\n")
            << false << "Download failed"
            << "<hint>";
        QTest::newRow("failed for no known reason")
            << QStringLiteral("exit 1\n") << false << "Download failed"
            << "All attempts failed.";
    }

    // A download that ends while the program is in the background: one notice, with its
    // arguments.
    void notices() {
        QFETCH(QString, plan);
        QFETCH(bool, markup);
        QFETCH(QString, title);
        QFETCH(QString, body);
        if (markup) fake_.capabilities << QStringLiteral("body-markup");
        Harness h;  // its window is not shown: no window of the program is active
        qputenv("OUT", h.out_dir().toUtf8());
        QVERIFY(download(h, plan));
        QTRY_VERIFY(fake_.notify());
        body.replace(QStringLiteral("<out>"), h.out_dir());
        if (body == QStringLiteral("<hint>")) {
            body = h.status().hint();
            QVERIFY(!body.isEmpty());
        }
        QCOMPARE(fake_.members(), (QStringList{"GetCapabilities", "Notify"}));
        const QVariantList args = fake_.notify()->args;
        QCOMPARE(args.size(), 8);
        QCOMPARE(args[0].toString(), QCoreApplication::applicationName());
        QCOMPARE(args[1].toUInt(), 0u);
        QCOMPARE(args[2].toString(), DESKTOP_FILE_NAME);  // the icon is installed by that name
        QCOMPARE(args[3].toString(), title);
        QCOMPARE(args[4].toString(), body);
        QCOMPARE(args[5].toStringList(), (QStringList{"default", "Show"}));
        const QVariantMap hints = qdbus_cast<QVariantMap>(args[6]);
        QCOMPARE(hints.value(QStringLiteral("desktop-entry")).toString(), DESKTOP_FILE_NAME);
        QCOMPARE(args[7].toInt(), -1);
        QVERIFY(settled());
        QCOMPARE(fake_.members().count(QStringLiteral("Notify")), 1);
    }

    void no_notice_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("the window is active") << "active";
        QTest::newRow("another window of the program is active") << "preferences";
        QTest::newRow("notices are turned off") << "off";
        QTest::newRow("the download was canceled") << "canceled";
    }

    void no_notice() {
        QFETCH(QString, when);
        Harness h;
        if (when == QStringLiteral("active")) {
            h.window().show();
            h.window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        }
        if (when == QStringLiteral("preferences")) {
            h.window().open_preferences();
            QTRY_VERIFY(QApplication::activeWindow() &&
                        QApplication::activeWindow() != &h.window());
        }
        if (when == QStringLiteral("off")) h.settings().notifications() = false;
        if (when == QStringLiteral("canceled")) {
            h.default_attempt(
                QStringLiteral("echo '[download]  20.0% of 1MiB'\nsleep 30 &\nwait\n"));
            h.form().set_link(LINK);
            h.click("btn_download");
            QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running(), 10000);
            QTRY_VERIFY(h.button("btn_cancel")->isEnabled());
            h.click("btn_cancel");
            QVERIFY(h.wait_idle());
        } else {
            QVERIFY(download(h, QStringLiteral("exit 1\n")));
        }
        QVERIFY(settled());
        QCOMPARE(fake_.members(), QStringList{"Barrier"});
        // The same window notifies again once the reason is gone.
        if (when == QStringLiteral("off")) {
            h.settings().notifications() = true;
            QVERIFY(download(h, QStringLiteral("exit 1\n")));
            QTRY_VERIFY(fake_.notify());
        }
    }

    // Only the default action of a notice of ours, from the service that showed it, brings the
    // window to the front: the signal reaches every program on the bus.
    void click_brings_the_window_to_front() {
        // The program hands on the signals of each sender in the order sent: once a later one
        // from each sender has come, those before it have too. (The match is in place on the
        // bus before the barrier of settled() below is through.)
        later_count_ = 0;
        QVERIFY(QDBusConnection::sessionBus().connect(QString(), NOTIFICATIONS_PATH, NOTIFICATIONS,
                                                      QStringLiteral("Later"), this,
                                                      SLOT(later_seen())));
        Harness h;
        QVERIFY(download(h, QStringLiteral("exit 1\n")));
        QTRY_VERIFY(fake_.notify());
        QVERIFY(settled());
        const uint id = fake_.last_id;

        QDBusConnection third =
            QDBusConnection::connectToBus(bus_under_test->address(), QStringLiteral("third"));
        QVERIFY(third.isConnected());
        emit_from(fake_bus_, QStringLiteral("ActionInvoked"), {id + 1, QStringLiteral("default")});
        emit_from(fake_bus_, QStringLiteral("ActionInvoked"), {id, QStringLiteral("other")});
        emit_from(third, QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
        emit_from(fake_bus_, QStringLiteral("Later"), {});
        emit_from(third, QStringLiteral("Later"), {});
        QTRY_COMPARE(later_count_, 2);
        QVERIFY(!h.window().isVisible());
        QVERIFY(!QApplication::activeWindow());

        emit_from(fake_bus_, QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
        QTRY_COMPARE(QApplication::activeWindow(), &h.window());
        QVERIFY(h.boxes().empty());
        QDBusConnection::sessionBus().disconnect(QString(), NOTIFICATIONS_PATH, NOTIFICATIONS,
                                                 QStringLiteral("Later"), this, SLOT(later_seen()));
        QDBusConnection::disconnectFromBus(QStringLiteral("third"));
    }

    // Without the service nothing is shown and nothing is said; a service that turns up later
    // is asked again. A service that never answers holds nothing up.
    void absent_or_silent_service() {
        QVERIFY(fake_bus_.unregisterService(NOTIFICATIONS));
        Harness h;
        QVERIFY(download(h, QStringLiteral("exit 1\n")));
        QVERIFY(settled());
        QVERIFY(!fake_.notify());
        QVERIFY(fake_bus_.registerService(NOTIFICATIONS));
        QVERIFY(download(h, QStringLiteral("exit 1\n")));
        QTRY_VERIFY(fake_.notify());

        fake_.calls.clear();
        fake_.answering = false;
        Harness silent;
        QVERIFY(download(silent, QStringLiteral("exit 1\n")));
        QTRY_COMPARE(fake_.members(), QStringList{"GetCapabilities"});
        QVERIFY(download(silent, QStringLiteral("exit 1\n")));
        QVERIFY(h.boxes().empty());
    }

    // The LauncherEntry's Update: the desktop entry's URI, the progress as a fraction while the
    // download runs, and its end.
    void launcher_entry_follows_a_download() {
        Harness h;
        QVERIFY(
            download(h, QStringLiteral("echo '[download]  10.0% of 1MiB'\nsleep 0.4\n"
                                       "echo '[download]  45.2% of 1MiB'\nsleep 0.4\nexit 0\n")));
        QTRY_VERIFY(!launcher_.seen.empty() &&
                    launcher_.seen.back().properties.value("progress-visible") == false);
        QStringList told;
        for (const auto& update : launcher_.seen) {
            QCOMPARE(update.uri, QStringLiteral("application://%1.desktop").arg(DESKTOP_FILE_NAME));
            QCOMPARE(update.signature, QStringLiteral("sa{sv}"));
            const QVariant progress = update.properties.value(QStringLiteral("progress"));
            const QVariant visible = update.properties.value(QStringLiteral("progress-visible"));
            QCOMPARE(visible.typeId(), QMetaType::Bool);
            if (visible.toBool()) {
                QCOMPARE(progress.typeId(), QMetaType::Double);
                told << QString::number(progress.toDouble());
            } else {
                told << QStringLiteral("hidden");
            }
        }
        QCOMPARE(told, (QStringList{"0", "0.1", "0.45", "hidden"}));
    }

    void launcher_entry_data() {
        QTest::addColumn<QString>("job");
        QTest::newRow("a canceled download ends it") << "cancel";
        QTest::newRow("a listing shows none") << "list";
    }

    void launcher_entry() {
        QFETCH(QString, job);
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download]  20.0% of 1MiB'\nsleep 30 &\nwait\n"));
        h.form().set_link(LINK);
        h.click(job == QStringLiteral("cancel") ? "btn_download" : "btn_list");
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running(), 10000);
        QTRY_VERIFY(h.button("btn_cancel")->isEnabled());
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
        QVERIFY(settled());
        if (job == QStringLiteral("list")) {
            QVERIFY(launcher_.seen.empty());
        } else {
            QVERIFY(launcher_.seen.size() >= 2);
            QCOMPARE(launcher_.seen.front().properties.value("progress-visible"), QVariant(true));
            QCOMPARE(launcher_.seen.back().properties.value("progress-visible"), QVariant(false));
        }
    }

  public Q_SLOTS:
    void later_seen() { ++later_count_; }

  private:
    int later_count_ = 0;
};

int main(int argc, char** argv) {
    // The bus comes first: the program's connection to the session bus is made once, to the
    // address it finds then; without the daemon it finds none.
    PrivateBus bus;
    bus_under_test = &bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().isEmpty()
                                            ? QByteArray("unix:path=/nonexistent/orbek-bus")
                                            : bus.address().toUtf8());
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(DESKTOP_FILE_NAME);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_dbus_test.moc"
