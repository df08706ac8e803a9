#include "app_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <optional>

namespace orbek {

namespace {

// An icon of the base style, fetched on first use; the same pixels as the style's own icon.
class DeferredIcon : public QIconEngine {
  public:
    DeferredIcon(QPointer<QStyle> base, QStyle::StandardPixmap which)
        : base_(std::move(base)), which_(which) {}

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
        if (!icon_) icon_ = base_ ? base_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

class DeferredIconsStyle : public QProxyStyle {
  public:
    explicit DeferredIconsStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Asked without an option or a widget, the base style's answer is the same for every
        // bar; QToolButton asks for it so.
        if ((which == SP_ToolBarHorizontalExtensionButton ||
             which == SP_ToolBarVerticalExtensionButton) &&
            !option && !QApplication::isRightToLeft())
            return QIcon(new DeferredIcon(QPointer<QStyle>(baseStyle()), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

bool use_style(const QString& name) {
    QStyle* base = QStyleFactory::create(name);
    if (!base) return false;
    QApplication::setStyle(new DeferredIconsStyle(base));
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
