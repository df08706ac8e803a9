// The desktop on Linux and the other freedesktop systems, over the session bus: notices through
// org.freedesktop.Notifications, the progress through the com.canonical.Unity.LauncherEntry
// signal that KDE Plasma's task manager and the common docks read. Every call is asynchronous;
// without a session bus or a service nothing is shown and nothing is said.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>

#include "desktop/desktop.h"

namespace orbek {

namespace {

const QString NOTIFICATIONS = QStringLiteral("org.freedesktop.Notifications");
const QString NOTIFICATIONS_PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString LAUNCHER_ENTRY = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString LAUNCHER_ENTRY_PATH = QStringLiteral("/io/github/orbek/LauncherEntry");
const QString DEFAULT_ACTION = QStringLiteral("default");
// A service that does not answer within this time is taken as absent.
constexpr int CALL_TIMEOUT_MS = 5000;

// The bus, or nothing when the session has none (it is looked for once, on first use).
std::optional<QDBusConnection> session_bus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

class BusNotices : public DesktopNotices {
    Q_OBJECT
  public:
    using DesktopNotices::DesktopNotices;

    void show(const QString& title, const QString& body) override {
        const std::optional<QDBusConnection> bus = session_bus();
        if (!bus) return;
        listen(*bus);
        if (markup_) return notify(*bus, title, body);
        // The body is read as markup where the service says so: it is asked once, before the
        // first notice.
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            NOTIFICATIONS, NOTIFICATIONS_PATH, NOTIFICATIONS, QStringLiteral("GetCapabilities"));
        auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(ask, CALL_TIMEOUT_MS), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, bus = *bus, title, body](QDBusPendingCallWatcher* call) {
                    call->deleteLater();
                    const QDBusPendingReply<QStringList> reply = *call;
                    if (reply.isError()) return;  // no service: the notice is lost
                    markup_ = reply.value().contains(QStringLiteral("body-markup"));
                    notify(bus, title, body);
                });
    }

  private Q_SLOTS:
    void action_invoked(const QDBusMessage& signal) {
        const QVariantList args = signal.arguments();
        if (args.size() < 2 || args[1].toString() != DEFAULT_ACTION) return;
        // The signal goes to every program on the bus: only a notice of ours counts.
        if (ours_.contains({signal.service(), args[0].toUInt()})) Q_EMIT clicked();
    }

    void closed(const QDBusMessage& signal) {
        const QVariantList args = signal.arguments();
        if (!args.isEmpty()) ours_.remove({signal.service(), args[0].toUInt()});
    }

  private:
    void listen(QDBusConnection bus) {
        if (listening_) return;
        listening_ = true;
        // From any sender: the notices are told apart by the sender and the id of each.
        bus.connect(QString(), NOTIFICATIONS_PATH, NOTIFICATIONS, QStringLiteral("ActionInvoked"),
                    this, SLOT(action_invoked(QDBusMessage)));
        bus.connect(QString(), NOTIFICATIONS_PATH, NOTIFICATIONS,
                    QStringLiteral("NotificationClosed"), this, SLOT(closed(QDBusMessage)));
    }

    void notify(QDBusConnection bus, const QString& title, const QString& body) {
        const QString entry = QGuiApplication::desktopFileName();
        QVariantMap hints;
        if (!entry.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), entry);
        QDBusMessage call = QDBusMessage::createMethodCall(NOTIFICATIONS, NOTIFICATIONS_PATH,
                                                           NOTIFICATIONS, QStringLiteral("Notify"));
        // app_name, replaces_id, app_icon (the icon is installed under the entry's name),
        // summary, body, actions, hints, expire_timeout (the service's own)
        call << QCoreApplication::applicationName() << 0u << entry << title
             << (*markup_ ? body.toHtmlEscaped() : body)
             << QStringList{DEFAULT_ACTION, QStringLiteral("Show")} << hints << -1;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CALL_TIMEOUT_MS), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* pending) {
                    pending->deleteLater();
                    const QDBusPendingReply<uint> reply = *pending;
                    if (!reply.isError()) ours_.insert({reply.reply().service(), reply.value()});
                });
    }

    bool listening_ = false;
    std::optional<bool> markup_;
    // The notices shown and not yet closed: the service's name on the bus and the id it gave.
    QSet<std::pair<QString, uint>> ours_;
};

// The progress of the program's desktop entry. The entry's name is the one the packages install
// (QGuiApplication::desktopFileName); a program without one has no entry to show it on.
class LauncherEntry : public TaskbarProgress {
  public:
    void set(double fraction) override {
        update(
            {{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), true}});
    }
    void clear() override { update({{QStringLiteral("progress-visible"), false}}); }

  private:
    static void update(const QVariantMap& properties) {
        const QString entry = QGuiApplication::desktopFileName();
        if (entry.isEmpty()) return;
        const std::optional<QDBusConnection> bus = session_bus();
        if (!bus) return;
        QDBusMessage signal = QDBusMessage::createSignal(LAUNCHER_ENTRY_PATH, LAUNCHER_ENTRY,
                                                         QStringLiteral("Update"));
        signal << QStringLiteral("application://%1.desktop").arg(entry) << properties;
        bus->send(signal);
    }
};

}  // namespace

std::unique_ptr<DesktopNotices> make_desktop_notices(QWidget*) {
    return std::make_unique<BusNotices>();
}

std::unique_ptr<TaskbarProgress> make_taskbar_progress(QWidget*) {
    return std::make_unique<LauncherEntry>();
}

}  // namespace orbek

#include "desktop_dbus.moc"
