#include "look/font_warmup.h"

#include <system_error>

#ifdef ORBEK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orbek {

FontWarmup::FontWarmup() {
#ifdef ORBEK_HAVE_FONTCONFIG
    // The configuration it loads is the one Qt's own call then finds in place. Started while
    // the main thread starts the application, not while it lays out text: two threads loading
    // it at once would each load all of it.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, as it would without this.
    }
#endif
}

}  // namespace orbek
