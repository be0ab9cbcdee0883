#pragma once

// A read-only memo holding one of the reference texts (content::memoText). The user can scroll,
// select and copy, but not edit; Tab leaves the memo.
//
// The text belongs to the memo from its creation, but goes into the text widget the first time
// the memo is shown: building the documents of all ten texts (about 2,900 lines) would take a
// third of the window's start-up, while at start-up every memo is hidden. So:
//   ReferenceMemo memo(10, parent);   // memo.text() is memoText(10); the widget is still empty
//   memo.show();                      // now toPlainText() shows it, and keeps it from then on

#include <QPlainTextEdit>

namespace ui {

class ReferenceMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    ReferenceMemo(int number, QWidget *parent);

    int number() const { return m_number; }
    // The text as stored, one line per line; the last line has no line break of its own.
    QString text() const;
    bool isLoaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_number;
    bool m_loaded = false;
};

} // namespace ui
