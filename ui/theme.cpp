// The two looks: a widget style, an application palette built from the look's colours, the two
// custom styles, and the colours of the widgets the window paints itself.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include "app.h"

namespace orbek {

namespace {

constexpr const char* STYLE_PROPERTY = "orbek_style";
constexpr const char* LIGHT_STYLE = "windowsvista";
constexpr const char* DARK_STYLE = "Fusion";

// A style that this platform lacks is skipped: the style in force stays.
void use_style_if_present(const QString& name) {
    if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) QApplication::setStyle(name);
}

QColor blend(const QString& from, const QString& to, double share_of_to) {
    const QColor a(from), b(to);
    auto mix = [share_of_to](int x, int y) { return qRound(x + (y - x) * share_of_to); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Only the given roles become the widget's own; the rest still follows the application palette.
void set_roles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
               const QString& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles) palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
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

App::CustomStyles custom_styles_of(const Palette& pal, bool dark) {
    if (dark) return {pal.row_alt, QString::fromLatin1(DARK_SLIDER), pal.sep};
    return {QString::fromLatin1(LIGHT_TROUGH), QString::fromLatin1(LIGHT_SLIDER), pal.sep};
}

QString style_sheet_of(const App::CustomStyles& styles, const QString& style_name) {
    if (style_name == QLatin1String(SCROLL_STYLE)) {
        return QStringLiteral(
                   "QScrollBar:vertical { background: %1; border: none; width: 12px; margin: 0; }"
                   "QScrollBar::handle:vertical { background: %2; border: none; min-height: 24px; }"
                   "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
                   " { height: 0; border: none; background: none; }"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                   " { background: none; }")
            .arg(styles.trough, styles.slider);
    }
    if (style_name == QLatin1String(SEP_STYLE)) {
        // No native border: the whole line is the separator colour.
        return QStringLiteral("background-color: %1; color: %1; border: none;").arg(styles.sep);
    }
    return {};
}

}  // namespace

Palette App::_palette() const {
    return dark_mode.get() ? dark_palette() : light_palette();
}

void App::_apply_custom_style(QWidget* widget, const QString& style_name) {
    // Widgets made before the first theme application take the colours of the look now due.
    if (_custom_styles.sep.isEmpty()) _custom_styles = custom_styles_of(_palette(), dark_mode);
    widget->setProperty(STYLE_PROPERTY, style_name);
    const QString sheet = style_sheet_of(_custom_styles, style_name);
    // Setting a sheet re-polishes the widget even when it is unchanged; the gallery re-applies
    // the separator style at every re-colouring.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

void App::toggle_theme() {
    const Palette pal = _palette();
    const bool dark = dark_mode.get();
    // Otherwise every re-polish under a style sheet (the menu rules, the custom styles) puts back
    // the palette a widget had at its previous polish, undoing the colours set below.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);

    // A new style brings its own standard palette, so the style goes first and colours follow.
    use_style_if_present(QLatin1String(dark ? DARK_STYLE : LIGHT_STYLE));

    set_roles(this, {QPalette::Window}, pal.bg);
    if (gallery_canvas)
        set_roles(gallery_canvas->viewport(), {QPalette::Window, QPalette::Base}, pal.canvas);
    if (gallery_inner) set_roles(gallery_inner, {QPalette::Window}, pal.row_base);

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

    _custom_styles = custom_styles_of(pal, dark);
    if (gallery_scroll && !gallery_scroll->property(STYLE_PROPERTY).isValid())
        _apply_custom_style(gallery_scroll, scroll_style);
    for (const GalleryRow& row : _rows)
        if (row.sep && !row.sep->property(STYLE_PROPERTY).isValid())
            _apply_custom_style(row.sep, sep_style);
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant style_name = widget->property(STYLE_PROPERTY);
        if (style_name.isValid()) _apply_custom_style(widget, style_name.toString());
    }

    if (log) {
        // The insertion cursor is drawn in the text colour.
        set_roles(log, {QPalette::Base}, pal.entrybg);
        set_roles(log, {QPalette::Text}, pal.fg);
    }
    _color_menus(pal);
    _refresh_row_styles();
    _update_scrollbar_visibility();
}

}  // namespace orbek
