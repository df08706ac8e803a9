// Takes the screenshots in docs/ of one edition under a real X display (Xvfb):
//   screenshots <output folder>
// The window is the real App; the gallery gets three cards (one without a thumbnail, the middle
// one selected) from pictures made here.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "app.h"
#include "dialogs.h"
#include "thumbnails.h"

using namespace orbek;

namespace {

QString edition_tag() { return QString::fromUtf8(APP_NAME.data(), APP_NAME.size()).section(u' ', 1).toLower(); }

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The screen area of the main window and anything over it (menus, Preferences).
void shoot(App& app, const QString& path, QRect extra = {}) {
    settle();
    QRect area = app.frameGeometry();
    if (!extra.isNull()) area = area.united(extra);
    const QPixmap shot = app.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
}

QString make_picture(const QString& folder, const QString& name, QColor colour, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(160));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(h / 6);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, name.section(u'[', 0, 0).trimmed());
    p.end();
    const QString path = folder + u'/' + name;
    image.save(path);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir media;
    qputenv("HOME", "/home/user");
    init_tool_locations("/opt/orbek/orbek", init_imaging());
    dialogs::testing::enable();  // no box may block the run

    const QString ed = edition_tag();
    auto* app = new App;
    app->move(0, 0);
    app->show();
    settle();
    shoot(*app, out + QStringLiteral("/%1-new-window.png").arg(ed));

    app->url = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    const QString folder = media.path();
    app->add_download_card(folder + QStringLiteral("/Mountain_Lake_Timelapse [a1B2c3D4e5F].mp4"),
                           make_picture(folder, QStringLiteral("Mountain_Lake [a1B2c3D4e5F].png"),
                                        QColor(0x3b7dd8), 1280, 720));
    app->add_download_card(folder + QStringLiteral("/Podcast_Episode_12 [Zz9_Yy8-Xx7].m4a"),
                           std::nullopt);
    app->add_download_card(folder + QStringLiteral("/City_Walk_at_Night [Q1w2E3r4T5y].mp4"),
                           make_picture(folder, QStringLiteral("City_Walk [Q1w2E3r4T5y].png"),
                                        QColor(0xd8843b), 1920, 1080));
    app->_select_row(1);
    app->set_status(QStringLiteral("✅ Done"), 100);
    shoot(*app, out + QStringLiteral("/%1-light.png").arg(ed));

    app->dark_mode = true;
    app->toggle_theme();
    shoot(*app, out + QStringLiteral("/%1-dark.png").arg(ed));

    // A menu open over the window.
    app->menu_view->popup(app->mapToGlobal(QPoint(60, app->menuBar()->height())));
    settle();
    shoot(*app, out + QStringLiteral("/%1-menu-dark.png").arg(ed), app->menu_view->geometry());
    app->menu_view->hide();

    app->open_prefs();
    settle();
    if (app->_prefs_win) {
        app->_prefs_win->move(app->geometry().center() - app->_prefs_win->rect().center());
        shoot(*app, out + QStringLiteral("/%1-prefs-dark.png").arg(ed), app->_prefs_win->frameGeometry());
    }

    app->dark_mode = false;
    app->toggle_theme();
    if (app->_prefs_win) {
        app->_prefs_win->raise();
        shoot(*app, out + QStringLiteral("/%1-prefs-light.png").arg(ed), app->_prefs_win->frameGeometry());
        app->_prefs_win->close();
    }
    app->menu_file->popup(app->mapToGlobal(QPoint(8, app->menuBar()->height())));
    settle();
    shoot(*app, out + QStringLiteral("/%1-menu-light.png").arg(ed), app->menu_file->geometry());
    return 0;
}
