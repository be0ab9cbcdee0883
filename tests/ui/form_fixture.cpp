#include "form_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

namespace ui::test {

void FormTest::SetUp()
{
    m_previousPresenter = Application::instance()->setPresenter(
        [this](const QString &caption, const QString &text) {
            boxes.push_back({caption, text});
        });
    recreateForm(defaultDate());
}

void FormTest::TearDown()
{
    form.reset();
    Application::instance()->setPresenter(m_previousPresenter);
    EXPECT_EQ(Application::instance()->unguardedFailures(), 0);
}

void FormTest::recreateForm(QDate today)
{
    form.reset();
    form = std::make_unique<TForm1>([today] { return today; });
    form->show();
}

bool FormTest::activated()
{
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

void FormTest::click(QAbstractButton *button)
{
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void FormTest::click(RadioButton *radio)
{
    ASSERT_TRUE(radio->isVisible()) << radio->objectName().toStdString();
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator
        = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, indicator.center());
}

void FormTest::clickTab(int index)
{
    QTest::mouseClick(form->TabControl1->tabBar(), Qt::LeftButton, {},
                      form->TabControl1->tabBar()->tabRect(index).center());
}

void FormTest::type(QLineEdit *field, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

void FormTest::retype(QLineEdit *field, const QString &text)
{
    field->setCursorPosition(0);
    while (!field->text().isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    type(field, text);
}

} // namespace ui::test
