#include "platform/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// The style's icon, asked of the style the first time it is drawn or sized.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QProxyStyle& style, QStyle::StandardPixmap which, const QWidget* widget)
        // Only read through: the pointers are not const for QPointer's sake.
        : style_(const_cast<QProxyStyle*>(&style)), which_(which), widget_(const_cast<QWidget*>(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!icon_)
            icon_ = style_ ? style_->baseStyle()->standardIcon(which_, nullptr, widget_)
                           : QIcon();
        return *icon_;
    }

    QPointer<QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> icon_;
};

class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Icons the style draws for an option are not files.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIconEngine(*this, which, widget));
    }
};

} // namespace

void DeferStyleIcons()
{
    if (dynamic_cast<DeferredIconStyle*>(QApplication::style()))
        return;
    // By name, not the style itself: the application deletes its old style.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
}

} // namespace platform
