#include <QGuiApplication>

#include "window/edition.h"
#include "window/program.h"

int main(int argc, char** argv) {
#ifdef ORBEK_DESKTOP_FILE_NAME
    // The desktop entry the packages install, set by the build where it has one.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBEK_DESKTOP_FILE_NAME));
#endif
    orbek::run_program(argc, argv, orbek::make_edition());
}
