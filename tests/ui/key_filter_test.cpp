// The key filters of the eleven numeric fields, typed with real key events.

#include "form_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace ui::test {
namespace {

class KeyFilterTest : public FormTest
{
protected:
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(name); }
};

// Starting from `text` with the caret at the end, typing `typed` gives `expected`.
struct TypingCase
{
    const char *field;
    const char *text;
    const char *typed;
    const char *expected;
};

const TypingCase kTyping[] = {
    {"Edit1", "0", ".", "0,"},       {"Edit2", "0", ",", "0,"},
    {"Edit2", "", "101.5", "101,5"}, {"Edit5", "1,5", ".", "1,5"},
    {"Edit5", "1,5", ",", "1,5"},    {"Edit5", "1,5", "2.,3", "1,523"},
    {"Edit4", "12", "-", "12"},      {"Edit4", "12", "a", "12"},
    {"Edit4", "12", " ", "12"},      {"Edit4", "12", "+e*/", "12"},
    {"Edit6", "2", "é°", "2"},       {"Edit8", "20", "-", "20"},
    {"Edit9", "", ",", ","},         {"Edit11", "", ",", ","},
    {"Edit3", "12", "-", "-"},       {"Edit3", "12", "-5,2", "-5,2"},
    {"Edit3", "", "-.", "-,"},       {"Edit3", "3", "a ", "3"},
    {"Edit10", "-5,2", ".", "-5,2"}, {"Edit10", "-5,2", "-", "-"},
    {"Edit10", "7", "-3.5", "-3,5"},
};

TEST_F(KeyFilterTest, TypedCharactersAreFiltered)
{
    for (const TypingCase &c : kTyping) {
        SCOPED_TRACE(std::string(c.field) + " holding \"" + c.text + "\", typing \"" + c.typed
                     + "\"");
        QLineEdit *edit = field(c.field);
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.text));
        type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(KeyFilterTest, BackspaceDeletesExceptInTheTemperatureFields)
{
    const struct
    {
        const char *field;
        const char *expected;
    } cases[] = {{"Edit1", "12"},  {"Edit2", "12"},  {"Edit4", "12"},  {"Edit5", "12"},
                 {"Edit6", "12"},  {"Edit7", "12"},  {"Edit8", "12"},  {"Edit9", "12"},
                 {"Edit11", "12"}, {"Edit3", "123"}, {"Edit10", "123"}};
    for (const auto &[name, expected] : cases) {
        SCOPED_TRACE(name);
        QLineEdit *edit = field(name);
        edit->setText("123");
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), expected);
    }
}

TEST_F(KeyFilterTest, KeysThatTypeNothingKeepTheirEffect)
{
    for (QLineEdit *edit : {form->Edit3, form->Edit10, form->Edit7}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText("-5,2");
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), "5,2");
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, '7');
        EXPECT_EQ(edit->text(), "57,2");
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), "57,");
    }
}

TEST_F(KeyFilterTest, CommaIsJudgedOnTheWholeText)
{
    QLineEdit *edit = form->Edit5;
    edit->setText("1,5");
    edit->selectAll();
    QTest::keyClick(edit, '.');
    EXPECT_EQ(edit->text(), "1,5");
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), "1,5");
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), "7");

    edit->setText("1,5");
    edit->setCursorPosition(0);
    QTest::keyClick(edit, '.');
    EXPECT_EQ(edit->text(), "1,5");

    form->Edit3->setText("25");
    form->Edit3->setSelection(0, 1);
    QTest::keyClick(form->Edit3, '.');
    EXPECT_EQ(form->Edit3->text(), ",5") << "a replaced point replaces the selection";
}

TEST_F(KeyFilterTest, KeypadPointBecomesComma)
{
    form->Edit2->setText("101");
    QTest::keyClick(form->Edit2, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(form->Edit2, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(form->Edit2->text(), "101,5");
}

TEST_F(KeyFilterTest, MinusTypedInFrontOfTheTextStartsAfresh)
{
    form->Edit3->setText("12");
    form->Edit3->setCursorPosition(1);
    QTest::keyClick(form->Edit3, '-');
    QTest::keyClick(form->Edit3, '4');
    EXPECT_EQ(form->Edit3->text(), "-4");
    form->Edit3->setCursorPosition(0);
    QTest::keyClick(form->Edit3, '9');
    EXPECT_EQ(form->Edit3->text(), "9-4") << "only the conversion judges where the sign stands";
}

TEST_F(KeyFilterTest, PastedTextIsNotFiltered)
{
    QApplication::clipboard()->setText("1.5");
    form->Edit5->selectAll();
    QTest::keyClick(form->Edit5, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit5->text(), "1.5");
    click(form->Button2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QString::fromUtf8("'1.5' n'est pas une valeur en virgule flottante correcte."));
    EXPECT_EQ(form->Button2->text(), "Calculer Pression au niveau de la mer");
}

TEST_F(KeyFilterTest, MemosTakeNoTyping)
{
    const std::pair<int, ReferenceMemo *> memos[]
        = {{1, form->Memo1}, {2, form->Memo5}, {6, form->Memo10}};
    for (const auto &[tab, memo] : memos) {
        SCOPED_TRACE(memo->objectName().toStdString());
        clickTab(tab);
        const QString before = memo->toPlainText();
        ASSERT_FALSE(before.isEmpty());
        QTest::keyClicks(memo, "abc 12,5");
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), before);
    }
}

} // namespace
} // namespace ui::test
