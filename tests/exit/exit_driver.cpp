// Starts a download whose tool never ends, then leaves the program the way the user would:
// "exit" through File > Exit, "close" by closing the window. The program must end at once with
// status 0 and leave the tool running. Expects the tool folder in ORBEK_EXIT_TOOLS.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "log/log_pane.h"
#include "tool_locations.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/main_window.h"
#include "window/program.h"

using namespace orbek;

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("exit");
    const QByteArray tools = qgetenv("ORBEK_EXIT_TOOLS");
    if (tools.isEmpty()) {
        std::fprintf(stderr, "ORBEK_EXIT_TOOLS is not set\n");
        return 2;
    }
    Edition* edition = make_edition().release();
    init_tool_locations((tools + "/orbek_exit").toStdString(), edition->init_imaging());

    auto* window = new MainWindow(*edition);
    window->findChild<DownloadForm*>()->set_link(
        QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
    window->settings().out_dir() = QString::fromLocal8Bit(tools + "/out");
    window->show();

    const LogPane* log = window->findChild<LogPane*>();
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, log, poll, how] {
        // The tool says "ready" once it has recorded its pid.
        if (!log->lines().contains(QStringLiteral("ready"))) return;
        poll->stop();
        if (how == QLatin1String("close")) {
            window->close();
            return;
        }
        window->findChild<QAction*>(QStringLiteral("item_exit"))->trigger();
    });
    poll->start(10);
    QTimer::singleShot(0, window, [window] {
        window->findChild<QPushButton*>(QStringLiteral("btn_download"))->click();
    });
    run_loop_and_end();
}
