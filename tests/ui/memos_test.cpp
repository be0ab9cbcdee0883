// The ten memos: their texts, read-only, their scroll bars, wrapping and borders.

#include "form_fixture.h"

#include "content/memos.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace ui::test {
namespace {

using MemosTest = FormTest;

TEST_F(MemosTest, EachMemoHoldsItsReferenceText)
{
    for (int n = 1; n <= content::kMemoCount; ++n) {
        SCOPED_TRACE(n);
        auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo%1").arg(n));
        ASSERT_NE(memo, nullptr);
        const std::string_view stored = content::memoText(n);
        QString expected = QString::fromUtf8(stored.data(), qsizetype(stored.size()));
        ASSERT_TRUE(expected.endsWith('\n'));
        expected.chop(1);
        // toPlainText() would turn the non-breaking spaces of the texts into blanks.
        QString shownText = memo->document()->toRawText();
        shownText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        EXPECT_EQ(shownText, expected);
        EXPECT_EQ(memo->document()->blockCount(), expected.count('\n') + 1);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);
    }
}

TEST_F(MemosTest, ScrollBarsWrappingAndBorders)
{
    const struct
    {
        QPlainTextEdit *memo;
        Qt::ScrollBarPolicy vertical;
        QPlainTextEdit::LineWrapMode wrap;
        bool flat;
    } cases[] = {
        {form->Memo1, Qt::ScrollBarAlwaysOn, QPlainTextEdit::NoWrap, false},
        {form->Memo2, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo3, Qt::ScrollBarAlwaysOff, QPlainTextEdit::WidgetWidth, false},
        {form->Memo4, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, true},
        {form->Memo5, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo6, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo7, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo8, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo9, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
        {form->Memo10, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth, false},
    };
    for (const auto &[memo, vertical, wrap, flat] : cases) {
        SCOPED_TRACE(memo->objectName().toStdString());
        EXPECT_EQ(memo->verticalScrollBarPolicy(), vertical);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->lineWrapMode(), wrap);
        EXPECT_EQ(memo->frameShape() == QFrame::Box && memo->frameShadow() == QFrame::Plain, flat);
        if (flat) {
            EXPECT_EQ(memo->lineWidth(), 1);
        }
    }
}

TEST_F(MemosTest, LegendOfThePressureTrendFitsWithoutScrollBar)
{
    clickTab(2);
    QPlainTextEdit *memo = form->Memo3;
    EXPECT_EQ(memo->document()->blockCount(), 10);
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
    // Every line shows on one row, and every row that holds text lies within the memo; the last
    // stored line is empty.
    qreal bottom = memo->document()->documentMargin();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        bottom += memo->document()->documentLayout()->blockBoundingRect(block).height();
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        if (!block.text().isEmpty()) {
            EXPECT_LE(bottom, memo->viewport()->height()) << block.text().toStdString();
        }
    }
}

TEST_F(MemosTest, MemoOneDoesNotWrap)
{
    clickTab(1);
    QPlainTextEdit *memo = form->Memo1;
    int longest = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        memo->document()->documentLayout()->blockBoundingRect(block);
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        longest = std::max(longest, memo->fontMetrics().horizontalAdvance(block.text()));
    }
    EXPECT_GT(longest, memo->viewport()->width()) << "some lines run past the right edge";
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
}

TEST_F(MemosTest, MemosOfAPageScrollIndependentlyAndKeepTheirPlace)
{
    clickTab(2);
    form->Memo5->verticalScrollBar()->setValue(40);
    EXPECT_EQ(form->Memo4->verticalScrollBar()->value(), 0);
    clickTab(6);
    clickTab(2);
    EXPECT_EQ(form->Memo5->verticalScrollBar()->value(), 40);
}

} // namespace
} // namespace ui::test
