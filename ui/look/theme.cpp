#include "look/theme.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "common/widgets.h"
#include "look/app_style.h"

namespace orbek {

namespace {

constexpr const char* STYLE_PROPERTY = "orbek_style";
constexpr const char* LIGHT_STYLE = "windowsvista";
constexpr const char* DARK_STYLE = "Fusion";

QColor blend(const QString& from, const QString& to, double share_of_to) {
    const QColor a(from), b(to);
    auto mix = [share_of_to](int x, int y) { return qRound(x + (y - x) * share_of_to); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The look's colours for every widget class that has no colours of its own. Disabled text is
// dimmed halfway towards its background, which keeps it readable on both backgrounds.
QPalette themed_palette(const Palette& pal) {
    QPalette p(QColor(pal.bg), QColor(pal.bg));  // bevel shades derived from the background
    const QColor bg(pal.bg), fg(pal.fg), field(pal.entrybg);
    p.setColor(QPalette::Window, bg);
    p.setColor(QPalette::WindowText, fg);
    p.setColor(QPalette::Button, bg);
    p.setColor(QPalette::ButtonText, fg);
    p.setColor(QPalette::Base, field);
    p.setColor(QPalette::AlternateBase, QColor(pal.row_alt));
    p.setColor(QPalette::Text, fg);
    p.setColor(QPalette::ToolTipBase, field);
    p.setColor(QPalette::ToolTipText, fg);
    p.setColor(QPalette::PlaceholderText, blend(pal.fg, pal.entrybg, 0.5));
    const QPalette standard = QApplication::style()->standardPalette();
    p.setColor(QPalette::Highlight, standard.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::HighlightedText,
               standard.color(QPalette::Active, QPalette::HighlightedText));

    const QColor dimmed = blend(pal.fg, pal.bg, 0.5);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dimmed);
    p.setColor(QPalette::Disabled, QPalette::Base, bg);
    p.setColor(QPalette::Disabled, QPalette::Button, bg);
    return p;
}

QString style_sheet_of(const QString& style_name, const Palette& pal, bool dark) {
    if (style_name == QLatin1String(SCROLL_STYLE)) {
        const QString trough = dark ? pal.row_alt : QString::fromLatin1(LIGHT_TROUGH);
        const QString slider = QString::fromLatin1(dark ? DARK_SLIDER : LIGHT_SLIDER);
        return QStringLiteral(
                   "QScrollBar:vertical { background: %1; border: none; width: 12px; margin: 0; }"
                   "QScrollBar::handle:vertical { background: %2; border: none; min-height: 24px; }"
                   "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
                   " { height: 0; border: none; background: none; }"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                   " { background: none; }")
            .arg(trough, slider);
    }
    if (style_name == QLatin1String(SEP_STYLE)) {
        // No native border: the whole line is the separator colour.
        return QStringLiteral("background-color: %1; color: %1; border: none;").arg(pal.sep);
    }
    return {};
}

void set_custom_style(QWidget* widget, const QString& style_name, const Palette& pal, bool dark) {
    widget->setProperty(STYLE_PROPERTY, style_name);
    const QString sheet = style_sheet_of(style_name, pal, dark);
    // Setting a sheet re-polishes the widget even when it is unchanged.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace

Palette palette_for(bool dark) {
    return dark ? dark_palette() : light_palette();
}

void apply_custom_style(QWidget* widget, const char* style_name, const Palette& pal, bool dark) {
    set_custom_style(widget, QLatin1String(style_name), pal, dark);
}

void apply_theme(const ThemeTargets& targets, bool dark) {
    const Palette pal = palette_for(dark);
    // Otherwise every re-polish under a style sheet (the menu rules, the custom styles) puts back
    // the palette a widget had at its previous polish, undoing the colours set below.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);

    // A new style brings its own standard palette, so the style goes first and colours follow.
    // A style that this platform lacks is skipped: the style in force stays.
    use_style(QLatin1String(dark ? DARK_STYLE : LIGHT_STYLE));

    if (targets.window) set_roles(targets.window, {QPalette::Window}, pal.bg);
    if (targets.backgrounds) targets.backgrounds(pal);

    // Setting the application palette drops every class palette, so the list's comes after it.
    const QPalette themed = themed_palette(pal);
    QApplication::setPalette(themed);
    // A read-only list draws its field as a button; it gets the field colour.
    QPalette list_field = themed;
    list_field.setColor(QPalette::Active, QPalette::Button, QColor(pal.entrybg));
    list_field.setColor(QPalette::Inactive, QPalette::Button, QColor(pal.entrybg));
    QApplication::setPalette(list_field, "QComboBox");
    // Widgets learn of a new application palette through posted events; deliver them now, so
    // that the look is complete when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);

    if (targets.window) {
        const QList<QWidget*> widgets = targets.window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            const QVariant style_name = widget->property(STYLE_PROPERTY);
            if (style_name.isValid()) set_custom_style(widget, style_name.toString(), pal, dark);
        }
    }

    if (targets.log_colours) targets.log_colours(pal);
    if (targets.color_menus) targets.color_menus(targets.menus, pal);
    if (targets.cards) targets.cards(pal, dark);
}

}  // namespace orbek
