#include "window/program.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

#include "common/fs_paths.h"
#include "look/font_warmup.h"
#include "settings/tools_folder.h"
#include "tool_locations.h"
#include "window/edition.h"
#include "window/main_window.h"

namespace orbek {

void run_program(int argc, char** argv, std::unique_ptr<Edition> edition) {
    // The start path exactly as given; Qt may drop its own options from argv, never argv[0].
    const std::string start_path = program_start_path(argc > 0 && argv[0] ? argv[0] : "");
    FontWarmup fonts;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(edition->name());
    QApplication::setApplicationVersion(edition->version());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orbek/orbek-256.png")));
    init_tool_locations(start_path, edition->init_imaging());
    set_tools_folder(tools_folder_path(qstr(PROGRAM_DIR), user_data_folder()).toStdString());
    fonts.wait();

    // Both live until the process ends: nothing is torn down (run_loop_and_end).
    auto* window = new MainWindow(*edition.release());
    window->check_tools_after_first_paint();
    window->show();
    run_loop_and_end();
}

void run_loop_and_end() {
    // A worker may still be blocked on a tool's output, and the tool is left running: ending
    // without destructors keeps the window and its objects valid for such a worker to the end.
    const int code = QApplication::exec();
    std::fflush(nullptr);
#ifdef _WIN32
    // The MinGW runtime has no quick_exit, and ExitProcess would run the destructors of the
    // DLLs' globals (Qt's among them) as it unloads them: the process ends here, as it is.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    std::_Exit(code);
#else
    std::quick_exit(code);
#endif
}

}  // namespace orbek
