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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>

#include "harness.h"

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

void show(App& app) {
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
}

void add_card(App& app) {
    const int n = static_cast<int>(app._rows.size());
    app.add_download_card(QStringLiteral("/media/Clip %1 [abcdefghij%1].mp4").arg(n), std::nullopt);
}

// Cards until the gallery overflows and shows its scrollbar.
void add_cards_until_scrollable(App& app) {
    for (int i = 0; i < 60 && !app._scrollbar_visible; ++i) {
        add_card(app);
        QCoreApplication::processEvents();
    }
    QVERIFY(app._scrollbar_visible);
}

QString expected_stripe(const App& app, const Palette& pal, int index) {
    if (app._selected_row == index) return pal.row_sel;
    return index % 2 ? pal.row_alt : pal.row_base;
}

// Everything the theme colours, against the palette of the look expected now.
void check_look(App& app, bool dark) {
    const Palette pal = dark ? dark_palette() : light_palette();
    const QColor bg(pal.bg), fg(pal.fg), field(pal.entrybg);
    QCOMPARE(app.dark_mode.get(), dark);
    QCOMPARE(app.dark_theme_item->isChecked(), dark);

    // The window and the themed widget classes.
    QCOMPARE(app.palette().color(QPalette::Window), bg);
    QCOMPARE(pixel(&app, QPoint(app.width() - 3, app.status_label->mapTo(&app, QPoint(0, 0)).y())),
             bg);
    QCOMPARE(app.status_label->palette().color(QPalette::WindowText), fg);
    QCOMPARE(app.radio_video->palette().color(QPalette::WindowText), fg);
    QCOMPARE(app.btn_download->palette().color(QPalette::ButtonText), fg);
    QCOMPARE(app.btn_download->palette().color(QPalette::Button), bg);
    QCOMPARE(app.url_entry->palette().color(QPalette::Base), field);
    QCOMPARE(app.url_entry->palette().color(QPalette::Text), fg);
    QCOMPARE(app.quality_list->palette().color(QPalette::Button), field);
    QCOMPARE(app.quality_list->palette().color(QPalette::ButtonText), fg);

    // The log pane.
    QCOMPARE(app.log->palette().color(QPalette::Base), field);
    QCOMPARE(app.log->palette().color(QPalette::Text), fg);

    // The gallery: the canvas, the hosted frame above the first separator, every card.
    QWidget* viewport = app.gallery_canvas->viewport();
    QCOMPARE(viewport->palette().color(viewport->backgroundRole()), QColor(pal.canvas));
    QCOMPARE(pixel(app.gallery_inner, QPoint(app.gallery_inner->width() / 2, 1)),
             QColor(pal.row_base));
    for (int i = 0; i < static_cast<int>(app._rows.size()); ++i) {
        const GalleryRow& row = app._rows[i];
        const QColor stripe(expected_stripe(app, pal, i));
        QWidget* frame = row.frame;
        QCOMPARE(pixel(frame, QPoint(frame->width() - 4, frame->height() - 3)), stripe);
        QCOMPARE(row.title->palette().color(QPalette::Window), stripe);
        QCOMPARE(row.title->palette().color(QPalette::WindowText), fg);
        QCOMPARE(pixel(row.sep, QPoint(row.sep->width() / 2, row.sep->height() / 2)),
                 QColor(pal.sep));
    }

    // The custom styles, as stored and as drawn by the gallery's scrollbar.
    const QString trough = dark ? pal.row_alt : QStringLiteral("#e6e6e6");
    const QString slider = dark ? QStringLiteral("#3a3a3a") : QStringLiteral("#c0c0c0");
    QCOMPARE(app._custom_styles.trough, trough);
    QCOMPARE(app._custom_styles.slider, slider);
    QCOMPARE(app._custom_styles.sep, pal.sep);
    QTRY_VERIFY(app._scrollbar_visible);
    QScrollBar* bar = app.gallery_scroll;
    QCOMPARE(bar->value(), 0);  // the thumb sits at the top, the trough shows below it
    QCOMPARE(pixel(bar, QPoint(bar->width() / 2, 2)), QColor(slider));
    QCOMPARE(pixel(bar, QPoint(bar->width() / 2, bar->height() - 3)), QColor(trough));

    // The menus.
    QCOMPARE(pixel(app.menubar, QPoint(app.menubar->width() - 3, app.menubar->height() / 2)),
             QColor(pal.menu_bg));
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void light_look_at_start() {
        Harness h;
        App& app = h.app();
        show(app);
        const QColor window(QStringLiteral("#f0f0f0"));
        QCOMPARE(app.palette().color(QPalette::Window), window);
        QCOMPARE(pixel(&app, QPoint(app.width() - 3, app.height() - 3)), window);
        QCOMPARE(app.log->palette().color(QPalette::Base), QColor(QStringLiteral("#ffffff")));
        QCOMPARE(app.log->palette().color(QPalette::Text), QColor(QStringLiteral("#000000")));
        QVERIFY(!app.dark_theme_item->isChecked());
        QCOMPARE(app._custom_styles.trough, QStringLiteral("#e6e6e6"));
        // The scrollbar was styled before the first theme application: light colours too.
        QCOMPARE(app.gallery_scroll->property("orbek_style").toString(),
                 QStringLiteral("Orbek.Vertical.TScrollbar"));
        QVERIFY(app.gallery_scroll->styleSheet().contains(QStringLiteral("#c0c0c0")));
    }

    // Cards made in either look, a selection that survives every switch, and a scrollbar shown
    // throughout: each switch recolours all of it.
    void dark_and_back_restores_every_colour() {
        Harness h;
        App& app = h.app();
        show(app);
        add_cards_until_scrollable(app);
        app._select_row(1);
        check_look(app, false);
        if (QTest::currentTestFailed()) return;

        app.dark_theme_item->trigger();
        const int first_dark = static_cast<int>(app._rows.size());
        add_card(app);
        add_card(app);
        check_look(app, true);
        if (QTest::currentTestFailed()) return;
        const Palette dark = dark_palette();
        QCOMPARE(app._rows[first_dark + 1].frame->palette().color(QPalette::Window),
                 QColor((first_dark + 1) % 2 ? dark.row_alt : dark.row_base));

        app.dark_theme_item->trigger();
        check_look(app, false);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(*app._selected_row, 1);
        const Palette light = light_palette();
        QCOMPARE(app._rows[1].frame->palette().color(QPalette::Window), QColor(light.row_sel));
        for (int i : {first_dark, first_dark + 1})
            QCOMPARE(app._rows[i].frame->palette().color(QPalette::Window),
                     QColor(i % 2 ? light.row_alt : light.row_base));
    }

    void dark_uses_fusion_and_light_keeps_it_where_the_native_style_is_missing() {
        Harness h;
        App& app = h.app();
        app.dark_theme_item->trigger();
        QCOMPARE(style_in_force(), QStringLiteral("fusion"));
        app.dark_theme_item->trigger();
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
        App& app = h.app();
        for (bool dark : {false, true}) {
            app.dark_mode = dark;
            app.toggle_theme();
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
            QVERIFY(!app.btn_cancel->isEnabled());
            QVERIFY2(
                contrast(app.btn_cancel->palette().color(QPalette::Disabled, QPalette::ButtonText),
                         app.btn_cancel->palette().color(QPalette::Disabled, QPalette::Button)) >=
                    3.0,
                look);

            app.open_prefs();
            QDialog* prefs = app._prefs_win;
            QVERIFY(prefs);
            QCOMPARE(prefs->palette().color(QPalette::Window), QColor(dark_mode_bg(dark)));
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
        App& app = h.app();
        QScrollBar bar(Qt::Vertical);
        QFrame line;
        app._apply_custom_style(&bar, app.scroll_style);
        app._apply_custom_style(&line, app.sep_style);
        QCOMPARE(bar.property("orbek_style").toString(), app.scroll_style);
        QCOMPARE(line.property("orbek_style").toString(), app.sep_style);
        QVERIFY(line.styleSheet().contains(QStringLiteral("#d9d9d9")));
        // Whatever carries a custom style inside the window follows the look.
        auto* inside = new QFrame(app.gallery_frame);
        app._apply_custom_style(inside, app.sep_style);
        app.dark_mode = true;
        app.toggle_theme();
        QVERIFY(inside->styleSheet().contains(QStringLiteral("#444444")));
    }

  private:
    static QString dark_mode_bg(bool dark) { return dark ? dark_palette().bg : light_palette().bg; }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
