#include "fetch/fetcher_api.h"

#include <QCoreApplication>

namespace orbek::fetch {

FetchResult canceled_result(bool had_old) {
    FetchResult result;
    result.outcome = FetchResult::Outcome::Canceled;
    result.words =
        had_old
            ? QCoreApplication::translate("orbek::ToolFetcher",
                                          "Canceled: what was installed before is unchanged.")
            : QCoreApplication::translate("orbek::ToolFetcher", "Canceled: nothing was installed.");
    return result;
}

}  // namespace orbek::fetch
