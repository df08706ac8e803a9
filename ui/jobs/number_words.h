#pragma once
// Numbers in the texts the user reads: English's "1,384" while the program speaks English (its
// source texts), the language's own form ("1.384") while a translation is in effect.
#include <QLocale>
#include <QString>
#include <optional>

namespace orbek {

// The locale of the language in effect; none for English. Set on the UI thread with the
// translators, before the texts are made again.
void set_words_locale(const std::optional<QLocale>& locale);
// A count with its thousands grouped.
QString grouped_number(long long n);
// A number with that many decimals: "4.2" in English, "4,2" in German.
QString decimal_number(double x, int decimals);

}  // namespace orbek
