#pragma once

// Form1, the one window of Barolune, and its handlers.
//
// How an event flows. A widget emits a Qt signal (QPushButton::clicked, QAbstractButton::toggled,
// QTabBar::currentChanged) or a key reaches a numeric field, where the window's event filter sees
// it first. The connection, or the filter, runs the handler of the design inside guarded(), so
// that nothing it throws crosses Qt's frames. The handler reads the texts of its widgets, calls
// the core (click::run for a button, numtext's key filters for a key), writes back the field texts
// the core rewrote, also when the core then failed, and finally sets its result: a label's
// caption, a button's caption, the typed key. A failure of the core propagates out of the handler
// to guarded(), which hands it to Application::handleFailure(): the error box shows its message,
// nothing is rolled back, and the event loop goes on.
//
// The window is built from its design in the constructor: every control under its own name, with
// its parent, creation order, position, size, caption, font, hint and tab order. Nothing is
// connected until every design value is set, so no handler runs meanwhile; then FormCreate runs
// once. Controls keep their place and size when the window is resized: there is no layout.

#include "ui/caption_label.h"

#include "forecast/forecast_state.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {

class RadioButton;
class ReferenceMemo;
class TabControl;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Today's local date; only the month and the day are used.
    using Clock = std::function<QDate()>;

    // The caption of the window: the title, 32 blanks, the author line.
    static QString windowCaption();

    explicit TForm1(Clock clock = &QDate::currentDate, QWidget *parent = nullptr);
    ~TForm1() override;

    const forecast::ForecastState &forecastState() const { return m_state; }

    // The 32 controls whose visibility a tab change sets, in the order it sets them: the 26 of
    // the forecast page, then Memo1 and Panel1 to Panel5.
    static constexpr int kPageSetSize = 32;
    static constexpr int kForecastPageSize = 26;
    const std::array<QWidget *, kPageSetSize> &pageSet() const { return m_pageSet; }

    // Children of the window, in creation order.
    CaptionLabel *Label10;
    TabControl *TabControl1;
    ReferenceMemo *Memo1;
    QWidget *Panel1;
    QWidget *Panel2;
    QWidget *Panel3;
    QWidget *Panel4;
    QWidget *Panel5;

    // Children of TabControl1: the forecast page.
    CaptionLabel *Label9;
    CaptionLabel *Label8;
    CaptionLabel *Label7;
    CaptionLabel *Label6;
    CaptionLabel *Label5;
    CaptionLabel *Label4;
    CaptionLabel *Label3;
    CaptionLabel *Label2;
    CaptionLabel *Label1;
    CaptionLabel *Label11;
    RadioButton *RadioButton8;
    RadioButton *RadioButton7;
    RadioButton *RadioButton6;
    RadioButton *RadioButton5;
    RadioButton *RadioButton4;
    RadioButton *RadioButton3;
    RadioButton *RadioButton2;
    RadioButton *RadioButton1;
    QGroupBox *GroupBox1;
    QLineEdit *Edit5;
    QLineEdit *Edit4;
    QLineEdit *Edit3;
    QLineEdit *Edit1;
    QPushButton *Button2;
    QPushButton *Button1;
    QLineEdit *Edit2;

    // Children of GroupBox1: the region switch.
    RadioButton *RadioButton9;
    RadioButton *RadioButton10;

    // Children of Panel1 and Panel2.
    ReferenceMemo *Memo2;
    ReferenceMemo *Memo3;
    ReferenceMemo *Memo4;
    ReferenceMemo *Memo5;
    ReferenceMemo *Memo6;
    ReferenceMemo *Memo7;

    // Children of Panel3: the humidity calculators.
    CaptionLabel *Label13;
    CaptionLabel *Label14;
    CaptionLabel *Label12;
    CaptionLabel *Label15;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QPushButton *Button3;
    ReferenceMemo *Memo8;
    QPushButton *Button4;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QPushButton *Button5;

    // Children of Panel4: the wind chill.
    CaptionLabel *Label16;
    CaptionLabel *Label17;
    ReferenceMemo *Memo9;
    QLineEdit *Edit10;
    QLineEdit *Edit11;
    QPushButton *Button6;

    // Child of Panel5: the sayings.
    ReferenceMemo *Memo10;

    // The handlers of the design. Each runs inside guarded() and may throw a numtext::Failure.
    void FormCreate();
    void TrouverSaison();
    void TabControl1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    // key is the typed character (Backspace is 8); the handler may replace it, or set it to 0 to
    // discard the keystroke. Edit3KeyPress may also empty the field.
    void Edit1KeyPress(QLineEdit *sender, char32_t &key);
    void Edit3KeyPress(QLineEdit *sender, char32_t &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using KeyPressHandler = void (TForm1::*)(QLineEdit *, char32_t &);

    void createWindowControls();
    void createForecastPage();
    void createReadingPanels();
    void createHumidityPage();
    void createWindPage();
    void setTabOrder();
    void bindEvents();
    void bindKeyPress(QLineEdit *field, KeyPressHandler handler);
    bool filterKey(QObject *watched, QEvent *event);

    Clock m_clock;
    forecast::ForecastState m_state;
    std::array<QWidget *, kPageSetSize> m_pageSet{};
    std::vector<std::pair<const QObject *, KeyPressHandler>> m_keyPressHandlers;
};

} // namespace ui
