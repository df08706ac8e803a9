#include "desktop/tray_notices.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace orbek {

namespace {

// How long the message asks to stay; the system may keep it shorter. The icon goes a little
// after it, so that a click near the end still reaches the program.
constexpr int MESSAGE_MS = 10000;
constexpr int ICON_MS = MESSAGE_MS + 5000;

}  // namespace

TrayNotices::TrayNotices(QObject* parent) : DesktopNotices(parent) {
    shown_.setSingleShot(true);
    connect(&shown_, &QTimer::timeout, this, &TrayNotices::take_icon_away);
}

void TrayNotices::show(const QString& title, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!icon_) {
        icon_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        icon_->setToolTip(QApplication::applicationName());
        connect(icon_, &QSystemTrayIcon::messageClicked, this, [this] {
            take_icon_away();
            Q_EMIT clicked();
        });
        // A click on the icon itself while it is there says the same.
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason why) {
                    if (why != QSystemTrayIcon::Trigger && why != QSystemTrayIcon::DoubleClick)
                        return;
                    take_icon_away();
                    Q_EMIT clicked();
                });
    }
    icon_->show();
    icon_->showMessage(title, body, QSystemTrayIcon::Information, MESSAGE_MS);
    shown_.start(ICON_MS);
}

void TrayNotices::take_icon_away() {
    shown_.stop();
    if (icon_) icon_->hide();
}

}  // namespace orbek
