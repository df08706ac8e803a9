#include "settings/languages.h"

#include <QLocale>

namespace orbek {


const std::vector<Language>& languages() {
    static const std::vector<Language> list{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return list;
}

QStringList language_choices() {
    QStringList choices{QString::fromUtf16(language_english), QString::fromUtf16(language_system)};
    for (const Language& language : languages()) choices << language.code;
    return choices;
}

QString system_language() {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        // The first of the user's languages decides; English is ours too.
        if (locale.language() == QLocale::English) return {};
        for (const Language& language : languages()) {
            const QLocale ours(language.code);
            // Chinese in the simplified script only; any Portuguese reads Brazilian.
            if (locale.language() == ours.language() && locale.script() == ours.script())
                return language.code;
        }
    }
    return {};
}

QString chosen_language(const QString& choice) {
    if (choice == QStringView(language_system)) return system_language();
    for (const Language& language : languages())
        if (language.code == choice) return language.code;
    return {};
}

}  // namespace orbek
