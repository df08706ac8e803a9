// The program in another language: every text a user sees or hears goes through a translation
// (a pseudo-language made from the .ts files, and German), nothing is clipped when the texts grow,
// the switch takes effect at once in open windows, plurals and numbers follow the language, and a
// right-to-left run mirrors the window.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "gallery/recent_downloads.h"
#include "harness.h"
#include "jobs/advice.h"
#include "jobs/number_words.h"
#include "jobs/progress_details.h"
#include "playlist/playlist_dialog.h"
#include "queue/download_queue.h"
#include "settings/languages.h"
#include "settings/settings.h"
#include "tools/tools_dialog.h"
#include "window/main_window.h"
#include "window/preferences_dialog.h"
#include "window/translators.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

// Each text of a window's widgets, menus, lists and accessible names, by where it is shown:
// "<object name or class>/<what>".
using Texts = std::multimap<QString, QString>;

QString where(const QObject* o, const char* what) {
    const QString name =
        o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName();
    return name + u'/' + QLatin1String(what);
}

// Qt's own widgets inside ours (a tab bar's scroll buttons, a line edit's clear button) speak
// Qt's words, which come from Qt's translations.
// So is the menu bar's extension, the menu of its "»" button holding the menus that do not fit:
// which they are depends on how wide their titles are in the font.
bool qt_own(const QWidget* w) {
    for (const QObject* o = w; o; o = o->parent()) {
        if (o->objectName().startsWith(QLatin1String("qt_"))) return true;
        if (auto* bar = qobject_cast<const QMenuBar*>(o->parent()))
            for (const QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
                if (b->objectName().startsWith(QLatin1String("qt_")) && b->menu() == o) return true;
    }
    return false;
}

void add(Texts& texts, const QObject* o, const char* what, const QString& text) {
    if (!text.trimmed().isEmpty()) texts.emplace(where(o, what), text);
}

void collect_model(Texts& texts, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    for (int c = 0; c < model->columnCount(); ++c)
        add(texts, view, "header", model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r)
        add(texts, view, "row", model->index(r, 0).data(Qt::AccessibleTextRole).toString());
}

Texts texts_of(QWidget* root) {
    Texts texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (qt_own(w)) continue;
        if (w->isWindow()) add(texts, w, "title", w->windowTitle());
        add(texts, w, "tooltip", w->toolTip());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            // A label's name is its text, which is collected as such.
            if (!qobject_cast<QLabel*>(w)) add(texts, w, "name", a->text(QAccessible::Name));
            add(texts, w, "description", a->text(QAccessible::Description));
        }
        if (auto* label = qobject_cast<QLabel*>(w)) add(texts, w, "text", label->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(texts, w, "text", b->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(texts, w, "title", box->title());
        if (auto* line = qobject_cast<QLineEdit*>(w))
            add(texts, w, "placeholder", line->placeholderText());
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i) add(texts, w, "item", list->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(texts, w, "tab", tabs->tabText(i));
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(texts, w, "menu", menu->title());
            for (QAction* action : menu->actions()) add(texts, w, "item", action->text());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) collect_model(texts, view);
    }
    return texts;
}

// What comes from outside and stays as it is in every language: the tools' and browsers' names,
// the languages' own names, formats and qualities, the program's name, paths and links.
QString without_outside(QString text, const QStringList& more = {}) {
    static const QRegularExpression paths(QStringLiteral(R"((https?://|[A-Za-z]:\\|/)\S*)"));
    text.remove(paths);
    QStringList outside{
        QApplication::applicationName(), QStringLiteral("yt-dlp"),     QStringLiteral("ffmpeg"),
        QStringLiteral("ffprobe"),       QStringLiteral("deno"),       QStringLiteral("firefox"),
        QStringLiteral("chrome"),        QStringLiteral("edge"),       QStringLiteral("safari"),
        QStringLiteral("English"),       QStringLiteral("4K (2160p)"), QStringLiteral("1080p"),
        QStringLiteral("M4A"),           QStringLiteral("MP3"),        QStringLiteral("Opus"),
        QStringLiteral("FLAC"),          QStringLiteral("(Playlist)")};
    outside = more + outside;
    for (const Language& language : languages()) outside << language.own_name;
    for (const QString& word : outside) text.remove(word, Qt::CaseInsensitive);
    return text;
}

// The pseudo-language's letters are all accented: an ASCII word left is an English one.
QStringList untranslated(const Texts& texts, const QStringList& outside) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const auto& [place, text] : texts)
        if (without_outside(text, outside).contains(word))
            found << place + QStringLiteral(": ") + text;
    return found;
}

// Labels and buttons shown whole: each as wide as its text asks.
QStringList clipped(QWidget* root) {
    QStringList found;
    const auto check = [&](QWidget* w, const QString& text) {
        if (!w->isVisibleTo(root) || text.isEmpty()) return;
        if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) return;
        if (w->sizeHint().width() > w->width())
            found << QStringLiteral("%1 (%2 < %3): %4")
                         .arg(where(w, "width"))
                         .arg(w->width())
                         .arg(w->sizeHint().width())
                         .arg(text);
    };
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!label->wordWrap()) check(label, label->text());
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (!qt_own(b)) check(b, b->text());
    return found;
}

void settle() {
    // Installing a translator posts the change to the application, which posts it to each window.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// What the fixture's failed download was called and why it failed, as it was told then.
constexpr char TITLE[] = "First";
constexpr char REASON[] = "yt-dlp said: HTTP 403.";

// The Downloads list with a failed and a paused download, so that it shows with its rows.
void fill_downloads(Harness& h) {
    auto& queue = h.part<DownloadQueue>();
    const auto attempts = std::make_shared<const std::vector<Attempt>>(
        std::vector<Attempt>{{"yt-dlp", "-f", "best"}});
    std::vector<DownloadQueue::Item> items(2);
    items[0].link = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    items[0].title = QString::fromUtf8(TITLE);
    items[1].link = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
    for (auto& item : items) {
        item.attempts = attempts;
        item.out_dir = h.out_dir();
    }
    queue.append(std::move(items));
    queue.set_state(0, DownloadQueue::State::Failed, QString::fromUtf8(REASON));
    queue.set_state(1, DownloadQueue::State::Paused);
}

// Every window the walk looks at, open: the main window (with the Downloads list and a card),
// Preferences, the tools window and the playlist dialog.
struct OpenWindows {
    PreferencesDialog* prefs;
    ToolsDialog* tools;
    PlaylistDialog* playlist;
};

OpenWindows open_everything(Harness& h) {
    h.window().show();
    fill_downloads(h);
    h.recent().append(h.out_dir() + QStringLiteral("/clip.mp4"), std::nullopt);
    h.window().open_preferences();
    h.window().open_tools();
    auto* playlist = new PlaylistDialog(&h.window(), {}, {});
    playlist->setAttribute(Qt::WA_DeleteOnClose);
    playlist->show();
    QCoreApplication::processEvents();
    return {h.window().findChild<PreferencesDialog*>(), h.window().findChild<ToolsDialog*>(),
            playlist};
}

// The tools window's look-ups have ended: each row says why (no server listens), in the words of
// the language in effect when they ended.
bool looked_up(const OpenWindows& open) {
    return QTest::qWaitFor(
        [&] {
            for (const char* row :
                 {"tools_yt_dlp_release", "tools_ffmpeg_release", "tools_deno_release"}) {
                const auto* line = open.tools->findChild<QLabel*>(QLatin1String(row));
                if (!line || line->text().isEmpty() || line->text().contains(u'…')) return false;
            }
            return true;
        },
        10000);
}

// The texts of every open window, the Preferences' Downloads page included.
Texts all_texts(Harness& h, const OpenWindows& open) {
    Texts texts = texts_of(&h.window());
    for (QWidget* menu : h.window().menuBar()->findChildren<QMenu*>())
        if (!qt_own(menu)) texts.merge(texts_of(menu));
    for (QWidget* w : {static_cast<QWidget*>(open.prefs), static_cast<QWidget*>(open.tools),
                       static_cast<QWidget*>(open.playlist)}) {
        Texts more = texts_of(w);
        texts.merge(more);
    }
    return texts;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The tools window looks up releases when it opens: here at a port on this machine where no
    // server listens, so that nothing leaves it and the failure's words are the program's.
    void initTestCase() { qputenv("ORBEK_TOOLS_SERVER", "https://127.0.0.1:9"); }
    void cleanup() {
        use_language({});
        QApplication::setLayoutDirection(Qt::LeftToRight);
        settle();
    }

    // Switched at run time to the pseudo-language, every text of the open windows is one of its
    // texts, and no label or button is narrower than its text at the window's smallest.
    void pseudo_language_reaches_every_text() {
        Harness h;
        // Switched before the windows open: what they find and keep (a failed look-up's words)
        // is then in the language too. The switch with open windows is the German walk's.
        h.window().show();
        QVERIFY(use_translation_file(QStringLiteral(ORBEK_PSEUDO_QM)));
        settle();
        const OpenWindows open = open_everything(h);
        QVERIFY(open.prefs && open.tools && open.playlist);
        // The program's name and version, the titles and reasons the list was given.
        const QStringList outside{h.edition().title(), QString::fromUtf8(TITLE),
                                  QString::fromUtf8(REASON)};
        // The look-ups of the tools window fail (no server listens) in the language's words.
        QVERIFY(looked_up(open));
        auto* pages = open.prefs->findChild<QTabWidget*>(QStringLiteral("prefs_pages"));
        QVERIFY(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QStringList left = untranslated(all_texts(h, open), outside);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        }
        // The boxes: About, and Download without a link.
        h.boxes().clear();
        h.window().show_about();
        h.form().set_link({});
        QGuiApplication::clipboard()->clear();
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(2));
        Texts boxes;
        for (const auto& box : h.boxes()) {
            boxes.emplace(QStringLiteral("box/title"), box.title);
            boxes.emplace(QStringLiteral("box/text"), box.text);
        }
        const QStringList in_boxes = untranslated(boxes, outside);
        QVERIFY2(in_boxes.isEmpty(), qPrintable(in_boxes.join(u'\n')));

        h.window().resize(h.window().minimumSizeHint());
        for (QWidget* w :
             {static_cast<QWidget*>(&h.window()), static_cast<QWidget*>(open.prefs),
              static_cast<QWidget*>(open.tools), static_cast<QWidget*>(open.playlist)}) {
            w->layout()->activate();
            QCoreApplication::processEvents();
            const QStringList cut = clipped(w);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
    }

    // In a language every text differs from the English one but for the few words the languages
    // share; back in English every text is as it was.
    void a_language_changes_every_text_and_english_comes_back_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same");
        // Words German takes as they are: loanwords of the trade and a filter that is one.
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{
                                   QStringLiteral("Downloads"), QStringLiteral("Downloads (2):"),
                                   QStringLiteral("Video"),     QStringLiteral("Status"),
                                   QStringLiteral("Format:"),   QStringLiteral("&Filter:"),
                                   QStringLiteral("Filter"),    QStringLiteral("Browser:"),
                                   QStringLiteral("Sponsor"),   QStringLiteral("Intro"),
                                   QStringLiteral("Outro"),     QStringLiteral("SponsorBlock")};
        // French says "stable" as English does.
        QTest::newRow("fr") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("Stable"),
                                           QStringLiteral("SponsorBlock")};
        QTest::newRow("ru") << QStringLiteral("ru") << QStringList{QStringLiteral("SponsorBlock")};
        // Spanish writes "general" and "video" as English does.
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringList{QStringLiteral("General"), QStringLiteral("Video"),
                                           QStringLiteral("SponsorBlock")};
        // Chinese keeps the names of programs and formats as they are.
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN")
                               << QStringList{QStringLiteral("SponsorBlock")};
        // Portuguese takes "download", "playlist" and "status" as they are.
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                               << QStringList{
                                      QStringLiteral("Downloads"), QStringLiteral("Downloads (2):"),
                                      QStringLiteral("Status"), QStringLiteral("SponsorBlock")};
    }
    void a_language_changes_every_text_and_english_comes_back() {
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        Harness h;
        const OpenWindows open = open_everything(h);
        QVERIFY(looked_up(open));
        const Texts english = all_texts(h, open);
        h.settings().language() = language;
        settle();
        QCOMPARE(language_in_use(), language);
        const Texts translated = all_texts(h, open);
        QCOMPARE(translated.size(), english.size());
        // What a look-up said when it ended stays in the words of that moment.
        const auto said_before = [](const QString& place) {
            return place.startsWith(QLatin1String("tools_")) &&
                   place.endsWith(QLatin1String("_release/text"));
        };
        QStringList unchanged;
        for (auto e = english.begin(), g = translated.begin(); e != english.end(); ++e, ++g) {
            QCOMPARE(g->first, e->first);
            static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
            if (g->second == e->second && !same.contains(e->second) && !said_before(e->first) &&
                without_outside(e->second, {h.edition().title()}).contains(word))
                unchanged << e->first + QStringLiteral(": ") + e->second;
        }
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(u'\n')));

        h.settings().language() = QStringLiteral("en");
        settle();
        QCOMPARE(language_in_use(), QString());
        const Texts back = all_texts(h, open);
        QStringList differ;
        for (const auto& text : back)
            if (std::find(english.begin(), english.end(), text) == english.end())
                differ << text.first + QStringLiteral(": ") + text.second;
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u'\n')));
        QCOMPARE(back.size(), english.size());
    }

    // The choice in the open Preferences window changes the main window's menus and the
    // Preferences window itself at once; it keeps its page and the focus on the list.
    void switch_in_preferences_retranslates_open_windows() {
        Harness h;
        h.window().show();
        PreferencesDialog* prefs = [&] {
            h.window().open_preferences();
            return h.window().findChild<PreferencesDialog*>();
        }();
        QVERIFY(prefs);
        auto* list = prefs->findChild<QComboBox*>(QStringLiteral("prefs_language"));
        QVERIFY(list);
        QCOMPARE(list->currentText(), QStringLiteral("English"));
        list->setFocus();
        list->setCurrentIndex(list->findData(QStringLiteral("de")));
        settle();
        QCOMPARE(h.settings().language().get(), QStringLiteral("de"));
        QCOMPARE(h.window().findChild<QMenu*>(QStringLiteral("menu_file"))->title(),
                 QStringLiteral("Datei"));
        QCOMPARE(prefs->windowTitle(), QStringLiteral("Optionen"));
        auto* again = prefs->findChild<QComboBox*>(QStringLiteral("prefs_language"));
        QVERIFY(again);
        QCOMPARE(again->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(prefs->focusWidget(), again);
        auto* close = prefs->findChild<QPushButton*>(QStringLiteral("prefs_close"));
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        again->setCurrentIndex(again->findData(QStringLiteral("en")));
        settle();
        QCOMPARE(h.window().findChild<QMenu*>(QStringLiteral("menu_file"))->title(),
                 QStringLiteral("File"));
        QCOMPARE(prefs->windowTitle(), QStringLiteral("Preferences"));
    }

    // What the tool check found is said again in the new language; a download's failure is not
    // a finding of the check and stays as it was said.
    void the_tool_check_hint_follows_the_language() {
        orbek::test::HarnessOptions no_yt_dlp;
        no_yt_dlp.with_yt_dlp = false;
        Harness h(no_yt_dlp);
        h.window().show();
        QVERIFY(h.check_tools());
        auto* hint = h.window().findChild<QLabel*>(QStringLiteral("hint_label"));
        QVERIFY2(hint->text().startsWith(QStringLiteral("yt-dlp.exe was not found in ")),
                 qPrintable(hint->text()));
        h.settings().language() = QStringLiteral("de");
        settle();
        QVERIFY2(hint->text().startsWith(QStringLiteral("yt-dlp.exe wurde in ")),
                 qPrintable(hint->text()));
        h.settings().language() = QStringLiteral("en");
        settle();
        QVERIFY2(hint->text().startsWith(QStringLiteral("yt-dlp.exe was not found in ")),
                 qPrintable(hint->text()));
    }

    // Plural forms and numbers in each language's own way.
    void plurals_and_numbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("waiting");
        QTest::addColumn<QString>("age");
        QTest::newRow("de 1") << "de" << 1 << "1 wartet"
                              << "1 Tag alt";
        QTest::newRow("de 2") << "de" << 2 << "2 warten"
                              << "2 Tage alt";
        QTest::newRow("de 1384") << "de" << 1384 << "1384 warten"
                                 << "1.384 Tage alt";
        QTest::newRow("zh_CN 1") << "zh_CN" << 1 << "1 个等待中"
                                 << "已发布 1 天";
        QTest::newRow("zh_CN 5") << "zh_CN" << 5 << "5 个等待中"
                                 << "已发布 5 天";
        QTest::newRow("zh_CN 1384") << "zh_CN" << 1384 << "1384 个等待中"
                                    << "已发布 1,384 天";
        QTest::newRow("pt_BR 1") << "pt_BR" << 1 << "1 na fila"
                                 << "lançado há 1 dia";
        QTest::newRow("pt_BR 2") << "pt_BR" << 2 << "2 na fila"
                                 << "lançado há 2 dias";
        QTest::newRow("pt_BR 1384") << "pt_BR" << 1384 << "1384 na fila"
                                    << "lançado há 1.384 dias";
        QTest::newRow("es 1") << "es" << 1 << "1 en espera"
                              << "1 día de antigüedad";
        QTest::newRow("es 2") << "es" << 2 << "2 en espera"
                              << "2 días de antigüedad";
        QTest::newRow("es 1384") << "es" << 1384 << "1384 en espera"
                                 << "1384 días de antigüedad";
        QTest::newRow("fr 1") << "fr" << 1 << "1 en attente"
                              << "publié il y a 1 jour";
        QTest::newRow("fr 2") << "fr" << 2 << "2 en attente"
                              << "publié il y a 2 jours";
        QTest::newRow("fr 1384") << "fr" << 1384 << "1384 en attente"
                                 << "publié il y a 1\u202f384 jours";
        QTest::newRow("ru 1") << "ru" << 1 << "1 загрузка ждёт"
                              << "выпущен 1 день назад";
        QTest::newRow("ru 2") << "ru" << 2 << "2 загрузки ждут"
                              << "выпущен 2 дня назад";
        QTest::newRow("ru 5") << "ru" << 5 << "5 загрузок ждут"
                              << "выпущен 5 дней назад";
        QTest::newRow("ru 1384") << "ru" << 1384 << "1384 загрузки ждут"
                                 << "выпущен 1\u00a0384 дня назад";
    }
    void plurals_and_numbers() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, waiting);
        QFETCH(QString, age);
        QVERIFY(use_language(language));
        QCOMPARE(QCoreApplication::translate("orbek::StatusPanel", "%n waiting", nullptr, n),
                 waiting);
        const QString days =
            n == 1
                ? QCoreApplication::translate("orbek::PreferencesDialog", "1 day old")
                : QCoreApplication::translate("orbek::PreferencesDialog", "%1 days old", nullptr, n)
                      .arg(grouped_number(n));
        QCOMPARE(days, age);
        use_language({});
        QCOMPARE(grouped_number(1384), QStringLiteral("1,384"));
    }

    // Qt's own texts (the boxes' standard buttons) come from Qt's translations: beside the
    // program (the Windows packages) or Qt's folder (Debian's qt6-translations-l10n).
    void qt_own_texts_follow_the_language() {
        const QString file = QStringLiteral("qtbase_de.qm");
        if (!QFile::exists(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/translations/") + file) &&
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + file))
            QSKIP("Qt's translations are not installed here");
        QVERIFY(use_language(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        use_language({});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The reasons a download option cannot be used, and the progress's sizes, in the window's
    // language; back in English as they were.
    void option_problems_and_sizes_follow_the_language() {
        Harness h;
        h.settings().audio_quality() = QStringLiteral("x");
        const std::optional<QString> english = download_options_problem(h.settings());
        QCOMPARE(english,
                 QStringLiteral("Audio quality: give 0 (best) to 10, or a bit rate such as 192K"));
        QVERIFY(use_language(QStringLiteral("de")));
        QCOMPARE(download_options_problem(h.settings()),
                 QStringLiteral(
                     "Audioqualität: Geben Sie 0 (beste) bis 10 an oder eine Bitrate wie 192K"));
        h.settings().audio_quality() = QStringLiteral("0");
        h.settings().sponsorblock() = QStringLiteral("mark");
        h.settings().sponsor_categories() = QString();
        QCOMPARE(download_options_problem(h.settings()),
                 QStringLiteral("SponsorBlock: Wählen Sie mindestens eine Kategorie"));
        QCOMPARE(describe_bytes(1.5 * 1024 * 1024), QStringLiteral("1,5 MiB"));
        use_language({});
        QCOMPARE(describe_bytes(1.5 * 1024 * 1024), QStringLiteral("1.5 MiB"));
    }

    // With right to left (as -reverse gives it) the window is mirrored: the form's buttons stand
    // left of the link field, Download at the right end of its row.
    void right_to_left_mirrors_the_window() {
        Harness h;
        QApplication::setLayoutDirection(Qt::RightToLeft);
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        h.window().layout()->activate();
        QCoreApplication::processEvents();
        auto* link = h.window().findChild<QLineEdit*>(QStringLiteral("url_entry"));
        auto* paste = h.button("btn_paste");
        auto* download = h.button("btn_download");
        auto* list = h.button("btn_list");
        const auto x = [&](QWidget* w) { return w->mapTo(&h.window(), QPoint(0, 0)).x(); };
        QVERIFY(x(paste) < x(link));
        QVERIFY(x(download) > x(list));
        QVERIFY(x(download) > h.window().width() / 2);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
