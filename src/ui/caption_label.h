#pragma once

// A label as the window's design knows it: its caption is one string whose lines are separated
// by carriage returns, and the label takes the size of its caption.
//   setCaption("Ennuagement\r\rTemps Incertain conditions variables") shows "Ennuagement", an
//   empty line, then "Temps Incertain conditions variables"; caption() gives the string back
//   unchanged, carriage returns included.

#include <QLabel>

namespace ui {

class CaptionLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit CaptionLabel(QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QString m_caption;
};

} // namespace ui
