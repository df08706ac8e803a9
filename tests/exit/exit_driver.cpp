// Starts a download whose tool never ends, then leaves the program the way the user would:
// "exit" through File > Exit, "close" by closing the window. The program must end at once with
// status 0 and leave the tool running. Expects the tool folder in ORBEK_EXIT_TOOLS.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <cstdio>

#include "app.h"
#include "program.h"
#include "thumbnails.h"

using namespace orbek;

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("exit");
    const QByteArray tools = qgetenv("ORBEK_EXIT_TOOLS");
    if (tools.isEmpty()) {
        std::fprintf(stderr, "ORBEK_EXIT_TOOLS is not set\n");
        return 2;
    }
    init_tool_locations((tools + "/orbek_exit").toStdString(), init_imaging());

    auto* app = new App;
    app->url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
    app->out_dir = QString::fromLocal8Bit(tools + "/out");
    app->show();

    auto* poll = new QTimer(app);
    QObject::connect(poll, &QTimer::timeout, app, [app, poll, how] {
        // The tool says "ready" once it has recorded its pid.
        if (!app->_log_buf.contains(QStringLiteral("ready"))) return;
        poll->stop();
        if (how == QLatin1String("close")) {
            app->close();
            return;
        }
        for (QAction* item : app->menu_file->actions()) {
            if (item->text() == QLatin1String("Exit")) item->trigger();
        }
    });
    poll->start(10);
    QTimer::singleShot(0, app, [app] { app->on_download(); });
    run_loop_and_end();
}
