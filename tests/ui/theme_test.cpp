// The two looks as they show on screen: the window, the themed widget classes, the log pane, the
// gallery with its cards, separators and scrollbar, the menus, and other windows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "harness.h"
#include "look/theme.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

QColor pixel(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool has_style(const char* name) {
    return QStyleFactory::keys().contains(QLatin1String(name), Qt::CaseInsensitive);
}

// The name of the widget style in force. Under an application style sheet the style is a wrapper
// that owns the style it draws with.
QString style_in_force() {
    QStyle* style = QApplication::style();
    if (style->name().isEmpty())
        if (auto* base = style->findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly))
            style = base;
    return style->name().toLower();
}

template <class W = QWidget>
W* find(QWidget* parent, const char* name) {
    auto* found = parent->findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no widget %s", name);
    return found;
}

QAction* dark_theme_item(Harness& h) {
    auto* item = h.window().findChild<QAction*>(QStringLiteral("item_dark_theme"));
    if (!item) qFatal("no Dark Theme item");
    return item;
}

// The look the user picks from View › Dark Theme.
void choose_look(Harness& h, bool dark) {
    if (dark_theme_item(h)->isChecked() != dark) dark_theme_item(h)->trigger();
}

// The Preferences window on screen now, if any.
PreferencesDialog* shown_prefs(Harness& h) {
    for (auto* prefs : h.window().findChildren<PreferencesDialog*>())
        if (!prefs->isHidden()) return prefs;
    return nullptr;
}

void show(Harness& h) {
    h.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
}

QWidget* card(Harness& h, int index, const char* part) {
    const QString name = QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(part));
    auto* found = h.window().findChild<QWidget*>(name);
    if (!found) qFatal("no widget %s", qPrintable(name));
    return found;
}

void add_card(Harness& h) {
    const int n = h.gallery().count();
    h.recent().append(QStringLiteral("/media/Clip %1 [abcdefghij%1].mp4").arg(n), std::nullopt);
}

// Cards until the gallery overflows and shows its scrollbar.
void add_cards_until_scrollable(Harness& h) {
    for (int i = 0; i < 60 && !h.gallery().scrollbar_shown(); ++i) {
        add_card(h);
        QCoreApplication::processEvents();
    }
    QVERIFY(h.gallery().scrollbar_shown());
}

QString expected_stripe(Harness& h, const Palette& pal, int index) {
    if (h.gallery().selected() == index) return pal.row_sel;
    return index % 2 ? pal.row_alt : pal.row_base;
}

// The sheet that a widget carrying the custom style has in this look.
QString custom_sheet(const char* style_name, bool dark) {
    QWidget probe;
    apply_custom_style(&probe, style_name, palette_for(dark), dark);
    return probe.styleSheet();
}

// Everything the theme colours, against the palette of the look expected now.
void check_look(Harness& h, bool dark) {
    const Palette pal = dark ? dark_palette() : light_palette();
    const QColor bg(pal.bg), fg(pal.fg), field(pal.entrybg);
    MainWindow* w = &h.window();
    QCOMPARE(h.settings().dark_mode().get(), dark);
    QCOMPARE(dark_theme_item(h)->isChecked(), dark);

    // The window and the themed widget classes.
    auto* status_label = find<QLabel>(w, "status_label");
    auto* download = find<QPushButton>(w, "btn_download");
    auto* url_entry = find<QLineEdit>(w, "url_entry");
    auto* quality_list = find<QComboBox>(w, "quality_list");
    QCOMPARE(w->palette().color(QPalette::Window), bg);
    QCOMPARE(pixel(w, QPoint(w->width() - 3, status_label->mapTo(w, QPoint(0, 0)).y())), bg);
    QCOMPARE(status_label->palette().color(QPalette::WindowText), fg);
    QCOMPARE(find(w, "radio_video")->palette().color(QPalette::WindowText), fg);
    QCOMPARE(download->palette().color(QPalette::ButtonText), fg);
    QCOMPARE(download->palette().color(QPalette::Button), bg);
    QCOMPARE(url_entry->palette().color(QPalette::Base), field);
    QCOMPARE(url_entry->palette().color(QPalette::Text), fg);
    QCOMPARE(quality_list->palette().color(QPalette::Button), field);
    QCOMPARE(quality_list->palette().color(QPalette::ButtonText), fg);

    // The log pane.
    auto* log = find<LineView>(w, "log");
    QCOMPARE(log->palette().color(QPalette::Base), field);
    QCOMPARE(log->palette().color(QPalette::Text), fg);

    // The gallery: the canvas, the hosted frame above the first separator, every card.
    QWidget* viewport = find<QScrollArea>(w, "gallery_view")->viewport();
    QWidget* inner = find(w, "gallery_inner");
    QCOMPARE(viewport->palette().color(viewport->backgroundRole()), QColor(pal.canvas));
    QCOMPARE(pixel(inner, QPoint(inner->width() / 2, 1)), QColor(pal.row_base));
    for (int i = 0; i < h.gallery().count(); ++i) {
        const QColor stripe(expected_stripe(h, pal, i));
        QWidget* frame = card(h, i, "frame");
        QWidget* title = card(h, i, "title");
        QWidget* sep = card(h, i, "sep");
        QCOMPARE(pixel(frame, QPoint(frame->width() - 4, frame->height() - 3)), stripe);
        QCOMPARE(title->palette().color(QPalette::Window), stripe);
        QCOMPARE(title->palette().color(QPalette::WindowText), fg);
        QCOMPARE(pixel(sep, QPoint(sep->width() / 2, sep->height() / 2)), QColor(pal.sep));
        QCOMPARE(sep->styleSheet(), custom_sheet(SEP_STYLE, dark));
    }

    // The custom styles, as carried and as drawn by the gallery's scrollbar.
    const QString trough = dark ? pal.row_alt : QStringLiteral("#e6e6e6");
    const QString slider = dark ? QStringLiteral("#3a3a3a") : QStringLiteral("#c0c0c0");
    const QString scroll_sheet = custom_sheet(SCROLL_STYLE, dark);
    QVERIFY(scroll_sheet.contains(QStringLiteral("QScrollBar:vertical { background: ") + trough));
    QVERIFY(scroll_sheet.contains(QStringLiteral("QScrollBar::handle:vertical { background: ") +
                                  slider));
    QVERIFY(custom_sheet(SEP_STYLE, dark).contains(pal.sep));
    QTRY_VERIFY(h.gallery().scrollbar_shown());
    auto* bar = find<QScrollBar>(w, "gallery_scroll");
    QCOMPARE(bar->styleSheet(), scroll_sheet);
    QCOMPARE(bar->value(), 0);  // the thumb sits at the top, the trough shows below it
    QCOMPARE(pixel(bar, QPoint(bar->width() / 2, 2)), QColor(slider));
    QCOMPARE(pixel(bar, QPoint(bar->width() / 2, bar->height() - 3)), QColor(trough));

    // The menus.
    auto* menubar = find<QMenuBar>(w, "menubar");
    QCOMPARE(pixel(menubar, QPoint(menubar->width() - 3, menubar->height() / 2)),
             QColor(pal.menu_bg));
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void light_look_at_start() {
        Harness h;
        show(h);
        MainWindow* w = &h.window();
        const QColor window(QStringLiteral("#f0f0f0"));
        QCOMPARE(w->palette().color(QPalette::Window), window);
        QCOMPARE(pixel(w, QPoint(w->width() - 3, w->height() - 3)), window);
        auto* log = find<LineView>(w, "log");
        QCOMPARE(log->palette().color(QPalette::Base), QColor(QStringLiteral("#ffffff")));
        QCOMPARE(log->palette().color(QPalette::Text), QColor(QStringLiteral("#000000")));
        QVERIFY(!dark_theme_item(h)->isChecked());
        // The scrollbar was styled before the first theme application: light colours too.
        auto* bar = find<QScrollBar>(w, "gallery_scroll");
        QCOMPARE(bar->property("orbek_style").toString(),
                 QStringLiteral("Orbek.Vertical.TScrollbar"));
        QVERIFY(bar->styleSheet().contains(QStringLiteral("#e6e6e6")));
        QVERIFY(bar->styleSheet().contains(QStringLiteral("#c0c0c0")));
    }

    // Cards made in either look, a selection that survives every switch, and a scrollbar shown
    // throughout: each switch recolours all of it.
    void dark_and_back_restores_every_colour() {
        Harness h;
        show(h);
        add_cards_until_scrollable(h);
        QTest::mouseClick(card(h, 1, "title"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(h.gallery().selected(), std::optional<int>(1));
        check_look(h, false);
        if (QTest::currentTestFailed()) return;

        dark_theme_item(h)->trigger();
        const int first_dark = h.gallery().count();
        add_card(h);
        add_card(h);
        check_look(h, true);
        if (QTest::currentTestFailed()) return;
        const Palette dark = dark_palette();
        QCOMPARE(card(h, first_dark + 1, "frame")->palette().color(QPalette::Window),
                 QColor((first_dark + 1) % 2 ? dark.row_alt : dark.row_base));

        dark_theme_item(h)->trigger();
        check_look(h, false);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(h.gallery().selected(), std::optional<int>(1));
        const Palette light = light_palette();
        QCOMPARE(card(h, 1, "frame")->palette().color(QPalette::Window), QColor(light.row_sel));
        for (int i : {first_dark, first_dark + 1})
            QCOMPARE(card(h, i, "frame")->palette().color(QPalette::Window),
                     QColor(i % 2 ? light.row_alt : light.row_base));
    }

    // The arrow a menu bar shows when its menus overflow is read when first drawn; it is the
    // picture of the style in force when the bar was made, and stays so when the look (and with
    // it the style) changes before it is drawn.
    void menu_bar_overflow_arrow_is_the_styles_own() {
        Harness h;
        auto* arrow =
            h.window().menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow);
        const std::unique_ptr<QStyle> made_with(QStyleFactory::create(style_in_force()));
        QVERIFY(made_with);
        const QImage want = made_with->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                .pixmap(16)
                                .toImage();
        QVERIFY(!want.isNull());
        for (bool dark : {true, false}) {
            choose_look(h, dark);
            QCOMPARE(arrow->icon().pixmap(16).toImage(), want);
        }
    }

    void dark_uses_fusion_and_light_keeps_it_where_the_native_style_is_missing() {
        Harness h;
        dark_theme_item(h)->trigger();
        QCOMPARE(style_in_force(), QStringLiteral("fusion"));
        dark_theme_item(h)->trigger();
        if (has_style("windowsvista"))
            QCOMPARE(style_in_force(), QStringLiteral("windowsvista"));
        else
            QCOMPARE(style_in_force(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(light_palette().bg));
    }

    // Disabled controls (Cancel at rest), hints in empty fields, the Preferences window and
    // message boxes stay readable in both looks.
    void every_text_stays_readable_in_both_looks() {
        Harness h;
        auto* cancel = find<QPushButton>(&h.window(), "btn_cancel");
        auto* preferences = h.window().findChild<QAction*>(QStringLiteral("item_preferences"));
        QVERIFY(preferences);
        for (bool dark : {false, true}) {
            choose_look(h, dark);
            QCOMPARE(h.settings().dark_mode().get(), dark);
            const QPalette p = QApplication::palette();
            const char* look = dark ? "dark" : "light";
            for (auto [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window},
                                        std::pair{QPalette::ButtonText, QPalette::Button},
                                        std::pair{QPalette::Text, QPalette::Base}}) {
                QVERIFY2(contrast(p.color(QPalette::Disabled, text),
                                  p.color(QPalette::Disabled, ground)) >= 3.0,
                         look);
                QVERIFY2(contrast(p.color(QPalette::Active, text),
                                  p.color(QPalette::Active, ground)) >= 7.0,
                         look);
            }
            QVERIFY2(contrast(p.color(QPalette::PlaceholderText), p.color(QPalette::Base)) >= 3.0,
                     look);
            QVERIFY(!cancel->isEnabled());
            QVERIFY2(contrast(cancel->palette().color(QPalette::Disabled, QPalette::ButtonText),
                              cancel->palette().color(QPalette::Disabled, QPalette::Button)) >= 3.0,
                     look);

            preferences->trigger();
            QDialog* prefs = shown_prefs(h);
            QVERIFY(prefs);
            QCOMPARE(prefs->palette().color(QPalette::Window), QColor(palette_for(dark).bg));
            QVERIFY2(contrast(prefs->palette().color(QPalette::WindowText),
                              prefs->palette().color(QPalette::Window)) >= 7.0,
                     look);
            prefs->close();
            QMessageBox box(QMessageBox::Information, QStringLiteral("About"),
                            QStringLiteral("text"));
            QVERIFY2(contrast(box.palette().color(QPalette::WindowText),
                              box.palette().color(QPalette::Window)) >= 7.0,
                     look);
        }
    }

    void custom_style_is_recorded_on_the_widget() {
        Harness h;
        QScrollBar bar(Qt::Vertical);
        QFrame line;
        apply_custom_style(&bar, SCROLL_STYLE, palette_for(false), false);
        apply_custom_style(&line, SEP_STYLE, palette_for(false), false);
        QCOMPARE(bar.property("orbek_style").toString(), QLatin1String(SCROLL_STYLE));
        QCOMPARE(line.property("orbek_style").toString(), QLatin1String(SEP_STYLE));
        QVERIFY(line.styleSheet().contains(QStringLiteral("#d9d9d9")));
        // Whatever carries a custom style inside the window follows the look.
        auto* inside = new QFrame(&h.gallery());
        apply_custom_style(inside, SEP_STYLE, palette_for(false), false);
        dark_theme_item(h)->trigger();
        QVERIFY(inside->styleSheet().contains(QStringLiteral("#444444")));
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
