#pragma once

// A tab control without pages: a row of tabs over a framed area that holds the first page's
// controls as children. The other pages are widgets of the window laid over that area; the
// window shows and hides them when the selection changes.
//
// Only the user changes the tab: a click on a tab, the arrow keys while the tab row has the focus,
// the mouse wheel over the tab row. Keys and wheel turns that the page's controls leave unused
// do not reach the tab row.

#include <QTabBar>

namespace ui {

class TabControl : public QTabBar
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace ui
