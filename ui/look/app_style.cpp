#include "look/app_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <memory>
#include <optional>

namespace orbek {

namespace {

// An icon of the named style, fetched on first use; the same pixels as the style's own icon. The
// style it comes from is made for the purpose: like the style's own icon, this one outlives the
// style in force when it was made (a bar keeps its arrow across a change of look).
class DeferredIcon : public QIconEngine {
  public:
    DeferredIcon(QString style, QStyle::StandardPixmap which)
        : style_(std::move(style)), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("orbek.deferred"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

  private:
    const QIcon& icon() {
        if (!icon_) {
            const std::unique_ptr<QStyle> style(QStyleFactory::create(style_));
            icon_ = style ? style->standardIcon(which_) : QIcon();
        }
        return *icon_;
    }

    QString style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

class DeferredIconsStyle : public QProxyStyle {
  public:
    DeferredIconsStyle(QStyle* base, QString name) : QProxyStyle(base), name_(std::move(name)) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Asked without an option, the base style's answer is the same for every bar; the menu
        // bar and the tool bar ask for their arrow so.
        if ((which == SP_ToolBarHorizontalExtensionButton ||
             which == SP_ToolBarVerticalExtensionButton) &&
            !option && !QApplication::isRightToLeft())
            return QIcon(new DeferredIcon(name_, which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

  private:
    QString name_;
};

}  // namespace

bool use_style(const QString& name) {
    QStyle* base = QStyleFactory::create(name);
    if (!base) return false;
    QApplication::setStyle(new DeferredIconsStyle(base, name));
    return true;
}

void keep_style() {
    QStyle* style = QApplication::style();
    // Under an application style sheet the style in force wraps the one it draws with.
    for (QStyle* s = style; s; s = s->findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<DeferredIconsStyle*>(s)) return;
        if (!s->name().isEmpty()) {
            use_style(s->name());
            return;
        }
    }
}

}  // namespace orbek
