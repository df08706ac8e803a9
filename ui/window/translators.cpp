/*
 * Keeps at most one language in effect in the application, as a pair of translators, the number
 * words' locale and a code, all held in one static record. Both entry points load the new
 * translation first and then pass it to install, which clears the old set before adding the new
 * one. A failed load also clears it, leaving English and an empty code.
 */
#include "window/translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "jobs/number_words.h"

namespace orbek {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString code;
};

Installed& installed() {
    static Installed translators;
    return translators;
}

void remove_translators() {
    Installed& in = installed();
    if (in.own) QCoreApplication::removeTranslator(in.own.get());
    if (in.qt) QCoreApplication::removeTranslator(in.qt.get());
    in.own.reset();
    in.qt.reset();
    in.code.clear();
    set_words_locale(std::nullopt);
}

// Qt's own texts: beside the program first (the Windows zip and installer put them there), then
// Qt's translations folder (Debian's qt6-translations-l10n).
std::unique_ptr<QTranslator> qt_translator(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + code;
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // load itself drops suffixes: for "pt_BR" it tries qtbase_pt_BR, then qtbase_pt, so a shorter
    // match in the first folder wins over an exact one in the second.
    for (const QString& folder : folders)
        if (translator->load(name, folder)) return translator;
    return nullptr;
}

bool install(std::unique_ptr<QTranslator> own, const QString& qt_code, const QString& code) {
    remove_translators();
    if (!own) return false;
    Installed& in = installed();
    // Must precede installTranslator, whose LanguageChange makes texts again, numbers included.
    if (!qt_code.isEmpty()) set_words_locale(QLocale(qt_code));
    // Qt's first, so that ours has the last word where both know a text.
    if (!qt_code.isEmpty()) in.qt = qt_translator(qt_code);
    if (in.qt) QCoreApplication::installTranslator(in.qt.get());
    in.own = std::move(own);
    QCoreApplication::installTranslator(in.own.get());
    in.code = code;
    return true;
}

}  // namespace

bool use_language(const QString& code) {
    if (code.isEmpty()) {
        if (!installed().code.isEmpty()) remove_translators();
        return true;
    }
    // Choosing the current language again reloads nothing and sends no LanguageChange.
    if (code == installed().code) return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/orbek_") + code)) {
        remove_translators();
        return false;
    }
    return install(std::move(own), code, code);
}

bool use_translation_file(const QString& qm_path, const QString& qt_code) {
    auto own = std::make_unique<QTranslator>();
    if (!own->load(qm_path)) {
        remove_translators();
        return false;
    }
    // The path becomes the code, so a later use_language("de") doesn't match it and replaces the
    // file.
    return install(std::move(own), qt_code, qm_path);
}

QString language_in_use() {
    return installed().code;
}

}  // namespace orbek
