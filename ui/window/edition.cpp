/*
 * Gives the front end the program's name and version constants as QStrings, decoded from UTF-8.
 */
#include "window/edition.h"

#include "tool_locations.h"

namespace orbek {

QString Edition::name() const {
    return QString::fromUtf8(APP_NAME.data(), APP_NAME.size());
}

QString Edition::version() const {
    return QString::fromUtf8(VERSION.data(), VERSION.size());
}

}  // namespace orbek
