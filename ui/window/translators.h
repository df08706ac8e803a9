#pragma once
// Putting a language into effect: the program's translation from the resources (:/i18n) and Qt's
// own (standard buttons, file dialogs) from the translations folder beside the program (the
// Windows zip and installer) or Qt's (Debian's qt6-translations-l10n). Installing a translator
// sends every widget QEvent::LanguageChange, and each part makes its texts again.
#include <QString>

namespace orbek {

// Puts a language into effect (empty: English, the translators removed). False when its
// translation could not be loaded; English is in effect then.
bool use_language(const QString& code);
// Puts a translation file into effect in place of the program's own (the tests' pseudo-language),
// with Qt's own texts and the numbers of qt_code (empty: Qt's English, English numbers).
bool use_translation_file(const QString& qm_path, const QString& qt_code = {});
// The language in effect: empty for English; a file's path for use_translation_file.
QString language_in_use();

}  // namespace orbek
