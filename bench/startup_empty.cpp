// The reference of the start-up benchmark: a minimal Qt program showing one empty window of the
// main window's size.
#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QWidget window;
    window.resize(1000, 760);
    orbek::bench::FirstFrameProbe probe(&window);
    window.show();
    return QApplication::exec();
}
