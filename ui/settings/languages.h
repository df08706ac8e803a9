#pragma once
// The languages the program speaks besides English (its source texts), and the choice of one
// (window/translators puts it into effect).
#include <QString>
#include <vector>

namespace orbek {

struct Language {
    QString code;      // "de", "pt_BR": the file names' part and the settings file's value
    QString own_name;  // "Deutsch": as its speakers write it, never translated
};

// The translated languages, in the order the Preferences list shows them.
const std::vector<Language>& languages();

// The settings' values besides a language's code.
inline constexpr char16_t language_english[] = u"en";
inline constexpr char16_t language_system[] = u"system";
// Every value the setting may take: English, System, then each language.
QStringList language_choices();

// The translated language closest to the system's (its first UI language we have), or empty.
QString system_language();
// The language a choice stands for: empty for English (and for System on a system whose
// language we do not have).
QString chosen_language(const QString& choice);

}  // namespace orbek
