/*
 * Formats numbers from one shared optional locale: the setter replaces it, and both formatters
 * read it at each call, so text already made keeps its old form.
 */
#include "jobs/number_words.h"

#include "tool_versions.h"

namespace orbek {

namespace {
// No lock guards this, so read it on the thread that sets it.
std::optional<QLocale>& words_locale() {
    static std::optional<QLocale> locale;
    return locale;
}
}  // namespace

void set_words_locale(const std::optional<QLocale>& locale) {
    words_locale() = locale;
}

QString grouped_number(long long n) {
    if (const std::optional<QLocale>& locale = words_locale()) return locale->toString(n);
    return QString::fromStdString(with_thousands_separators(n));
}

QString decimal_number(double x, int decimals) {
    if (const std::optional<QLocale>& locale = words_locale())
        return locale->toString(x, 'f', decimals);
    // Never groups thousands: 1234.5 with one decimal gives "1234.5".
    return QString::number(x, 'f', decimals);
}

}  // namespace orbek
