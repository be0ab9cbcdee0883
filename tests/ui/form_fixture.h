#pragma once

// A shown Form1 with a fixed date and an error box that records instead of blocking, and the
// gestures of a user: clicks on buttons, radio buttons and tabs, typed keys.

#include "ui/application.h"
#include "ui/radio_button.h"
#include "ui/reference_memo.h"
#include "ui/tab_control.h"
#include "ui/tform1.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace ui::test {

// What the error box was asked to show.
struct ShownBox
{
    QString caption;
    QString text;
};

class FormTest : public testing::Test
{
protected:
    // A summer day: the European forecast reads its summer table.
    static QDate defaultDate() { return {2026, 7, 14}; }

    void SetUp() override;
    void TearDown() override;

    // Replaces the window by one created on `today`.
    void recreateForm(QDate today);

    void click(QAbstractButton *button);
    // Clicks the round indicator: the centre of a wide radio button is blank caption area.
    void click(RadioButton *radio);
    void clickTab(int index);
    // Types each character as a key of its own, accented letters included.
    void type(QLineEdit *field, const QString &text);
    // Types `text` into `field` after emptying it with Delete keys (no key filter sees them).
    void retype(QLineEdit *field, const QString &text);

    // Makes the window the active one, so that keys sent to it go to its focus widget.
    bool activated();

    // Whether the widget would show if the window were on screen.
    bool shown(const QWidget *widget) const { return widget->isVisibleTo(form.get()); }

    std::unique_ptr<TForm1> form;
    std::vector<ShownBox> boxes;

private:
    Application::Presenter m_previousPresenter;
};

} // namespace ui::test
