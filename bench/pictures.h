#pragma once
// The pictures the thumbnail and gallery benchmarks feed the program.
#include <QImage>
#include <QString>

namespace orbek::bench {

// A picture with smooth areas, edges and text, like a video's thumbnail.
QImage picture(int w, int h);

// picture(w, h) written into dir as "WxH.FORMAT"; returns its path.
QString write_picture(const QString& dir, int w, int h, const char* format);

}  // namespace orbek::bench
