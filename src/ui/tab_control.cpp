#include "ui/tab_control.h"

#include <QKeyEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QWheelEvent>

namespace ui {

TabControl::TabControl(QWidget *parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

void TabControl::paintEvent(QPaintEvent *event)
{
    {
        // The frame of the page area, from the bottom of the tab row down; the tabs are drawn over
        // its top line.
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        const int rowHeight = count() > 0 ? tabRect(0).height() : 0;
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        frame.rect = rect().adjusted(0, rowHeight - overlap, 0, 0);
        frame.shape = shape();
        frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    }
    QTabBar::paintEvent(event);
}

void TabControl::keyPressEvent(QKeyEvent *event)
{
    if (hasFocus())
        QTabBar::keyPressEvent(event);
    else
        event->ignore();
}

void TabControl::wheelEvent(QWheelEvent *event)
{
    if (tabAt(event->position().toPoint()) >= 0)
        QTabBar::wheelEvent(event);
    else
        event->ignore();
}

} // namespace ui
