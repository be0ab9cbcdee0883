#include "ui/tform1.h"

#include "ui/design_style.h"
#include "ui/guard.h"
#include "ui/radio_button.h"
#include "ui/reference_memo.h"
#include "ui/tab_control.h"

#include "click/click.h"
#include "content/memos.h"
#include "numtext/key_filter.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ui {

namespace {

const QFont &sans11()
{
    static const QFont font = designFont(kSansSerifFamily, 11);
    return font;
}

const QFont &sans13()
{
    static const QFont font = designFont(kSansSerifFamily, 13);
    return font;
}

const QFont &serif16()
{
    static const QFont font = designFont(kSerifFamily, 16);
    return font;
}

QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string textOf(const QLineEdit *field)
{
    return field->text().toStdString();
}

// Sets the field's text when the core rewrote it, compared as the core read it: a field the core
// left alone keeps its caret, and its text even where it does not survive the trip through UTF-8
// (a lone surrogate).
void writeBack(QLineEdit *field, const std::string &text)
{
    if (textOf(field) != text)
        field->setText(toQString(text));
}

// The body of a button handler: runs its click on the texts of its fields, writes back every text
// the click changed, also when it failed, then hands the failure on or returns the new caption.
std::optional<QString> runClick(click::Handler handler, std::initializer_list<QLineEdit *> fields,
                                forecast::ForecastState &state,
                                forecast::ForecastRegion region
                                = forecast::ForecastRegion::NorthAmerica)
{
    std::vector<std::string> texts;
    for (const QLineEdit *field : fields)
        texts.push_back(textOf(field));
    const click::Outcome outcome = click::run(handler, std::move(texts), state, region);
    std::size_t i = 0;
    for (QLineEdit *field : fields)
        writeBack(field, outcome.fields[i++]);
    if (outcome.failure)
        outcome.failure->raise();
    if (!outcome.caption)
        return std::nullopt;
    return toQString(*outcome.caption);
}

template<typename Widget> Widget *place(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Labels size themselves to their caption: only the position is the design's.
CaptionLabel *makeLabel(QWidget *parent, const char *name, QPoint position, const QString &caption,
                        const QFont &font = sans13())
{
    auto *label = new CaptionLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(position);
    label->setCaption(caption);
    return label;
}

// A numeric field has no length limit: Qt's default of 32767 characters would cut a long paste.
QLineEdit *makeEdit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edit = place(new QLineEdit(QStringLiteral("0"), parent), name, geometry);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
                        const QString &caption, const std::optional<QFont> &font = {})
{
    auto *button = place(new QPushButton(caption, parent), name, geometry);
    if (font)
        button->setFont(*font);
    button->setAutoDefault(false);
    return button;
}

RadioButton *makeRadio(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &caption, bool checked = false)
{
    auto *radio = place(new RadioButton(parent), name, geometry);
    radio->setText(caption);
    radio->setChecked(checked);
    return radio;
}

QWidget *makePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = place(new QFrame(parent), name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

enum class ScrollBars { Vertical, None };
enum class Wrap { AtRightEdge, None };
enum class Border { Sunken, Flat };

struct MemoLook
{
    ScrollBars scrollBars = ScrollBars::Vertical;
    Wrap wrap = Wrap::AtRightEdge;
    Border border = Border::Sunken;
    // Between the border and the text, in pixels.
    int margin = 2;
};

// What each memo is about, for screen readers.
QString memoSubject(int number)
{
    static const char *const subjects[content::kMemoCount] = {
        "Pour en savoir plus : pression, vents, nuages et signes du temps",
        "Clé de prévision pour l'Amérique du Nord : mode d'emploi",
        "Légende : variation de pression",
        "Légende : codes de prévision",
        "Clé de prévision pour l'Amérique du Nord, en codes",
        "Méthode Moreux pour l'Europe : présentation",
        "Tables de la méthode Moreux pour l'Europe",
        "Humidex et humidité relative : formules et psychromètre",
        "Refroidissement éolien et échelle de Beaufort",
        "Dictons",
    };
    return QString::fromUtf8(subjects[number - 1]);
}

// Memo number `number`, with the look of the design.
ReferenceMemo *makeMemo(QWidget *parent, int number, const QRect &geometry,
                        const std::optional<QFont> &font, MemoLook look = {})
{
    auto *memo = new ReferenceMemo(number, parent);
    memo->setGeometry(geometry);
    if (font)
        memo->setFont(*font);
    memo->setVerticalScrollBarPolicy(
        look.scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(look.wrap == Wrap::AtRightEdge ? QPlainTextEdit::WidgetWidth
                                                         : QPlainTextEdit::NoWrap);
    if (look.border == Border::Flat) {
        memo->setFrameStyle(QFrame::Box | QFrame::Plain);
        memo->setLineWidth(1);
    }
    memo->document()->setDocumentMargin(look.margin);
    memo->setAccessibleName(memoSubject(number));
    return memo;
}

// The characters a key event types, or nothing for a key that types none: Delete, the arrows,
// Home, End, Tab and the shortcuts (Ctrl or Ctrl+Shift held) keep their usual effect. Backspace
// types code 8. The text alone does not decide: X11 gives Delete the text "\x7f" and Ctrl+V
// "\x16", Qt's test events give them "" and "v". Any other modifier types: a line edit inserts
// the text of Alt+a, Meta+5, Ctrl+Alt+E (AltGr) or Ctrl with a keypad key, as it does on X11.
std::optional<std::u32string> typedCharacters(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return std::u32string(1, numtext::kBackspace);
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    if (event.text().isEmpty())
        return std::nullopt;
    return event.text().toStdU32String();
}

// Acts on a key as a field does when a filter hands it back changed.
void applyKey(QLineEdit *field, char32_t key)
{
    if (key == numtext::kBackspace)
        field->backspace();
    else if (key != numtext::kDiscard)
        field->insert(QString::fromUcs4(&key, 1));
}

} // namespace

QString TForm1::windowCaption()
{
    return QStringLiteral("Barolune") + QString(32, QLatin1Char(' '))
        + QString::fromUtf8("L'équipe Barolune, 2026");
}

TForm1::TForm1(Clock clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(windowCaption());
    setFont(sans11());
    move(288, 125);
    resize(596, 509);

    createWindowControls();
    createForecastPage();
    createReadingPanels();
    createHumidityPage();
    createWindPage();
    setTabOrder();

    m_pageSet = {Button1,      Button2,      Edit1,        Edit2,        Edit3,        Edit4,
                 Edit5,        GroupBox1,    Label1,       Label2,       Label3,       Label4,
                 Label5,       Label6,       Label7,       Label8,       Label9,       Label11,
                 RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                 RadioButton7, RadioButton8, Memo1,        Panel1,       Panel2,       Panel3,
                 Panel4,       Panel5};

    bindEvents();
    guarded([this] { FormCreate(); })();
}

TForm1::~TForm1() = default;

void TForm1::createWindowControls()
{
    Label10 = makeLabel(this, "Label10", {410, 455}, QStringLiteral("barolune@example.org"));

    TabControl1 = place(new TabControl(this), "TabControl1", {15, 5, 551, 446});
    for (const char *caption : {"Prévision", "Pour en savoir plus", "Prévision Amérique du Nord",
                                "Prévision Europe", "Humidité", "Vent", "Dictons"})
        TabControl1->addTab(QString::fromUtf8(caption));
    TabControl1->setCurrentIndex(0);

    Memo1 = makeMemo(this, 1, {20, 30, 536, 411}, sans13(), {.wrap = Wrap::None});
    Memo1->hide();
    Panel1 = makePanel(this, "Panel1", {10, 25, 571, 421});
    Panel2 = makePanel(this, "Panel2", {10, 25, 571, 421});
    Panel3 = makePanel(this, "Panel3", {10, 25, 571, 426});
    Panel4 = makePanel(this, "Panel4", {10, 25, 571, 426});
    Panel5 = makePanel(this, "Panel5", {10, 25, 571, 426});
    Panel5->setFont(sans13());
}

void TForm1::createForecastPage()
{
    QWidget *page = TabControl1;
    Label9 = makeLabel(page, "Label9", {19, 400}, "Pression en hPa");
    Label8 = makeLabel(page, "Label8", {104, 294}, "Pression au niveau de la station en hPa");
    Label7 = makeLabel(page, "Label7", {19, 369}, "Altitude en mètre");
    Label6 = makeLabel(page, "Label6", {19, 333}, "Températute °C");
    Label5 = makeLabel(page, "Label5", {15, 215}, "Dans quelques heures ....");
    Label4 = makeLabel(page, "Label4", {231, 93}, "Observation 12 h plus tard");
    Label3 = makeLabel(page, "Label3", {251, 61}, "Première observation");
    Label2 = makeLabel(page, "Label2", {218, 31}, "Pression réduite au niveau de la mer en kPa");
    Label1 = makeLabel(page, "Label1", {62, 32}, "Vent direction ");
    Label11 = makeLabel(page, "Label11", {249, 129}, "C'est la saison");
    QPalette activeCaption = Label11->palette();
    activeCaption.setColor(QPalette::WindowText, activeCaption.color(QPalette::Highlight));
    Label11->setPalette(activeCaption);

    Label2->setToolTip("C'est la pression à l'altitude où est situé le barométre ramenée au "
                       "niveau de la mer");
    Label3->setToolTip("en kPa");
    Label4->setToolTip("en kPa");
    Label8->setToolTip("C'est la pression à l'altitude où est situé le baromètre non corrigée  ");

    RadioButton8 = makeRadio(page, "RadioButton8", {123, 75, 33, 25}, "NO");
    RadioButton7 = makeRadio(page, "RadioButton7", {85, 75, 33, 25}, "O");
    RadioButton6 = makeRadio(page, "RadioButton6", {45, 75, 33, 25}, "SO");
    RadioButton5 = makeRadio(page, "RadioButton5", {8, 75, 33, 25}, "S");
    RadioButton4 = makeRadio(page, "RadioButton4", {125, 52, 33, 25}, "SE");
    RadioButton3 = makeRadio(page, "RadioButton3", {85, 51, 33, 25}, "E");
    RadioButton2 = makeRadio(page, "RadioButton2", {45, 50, 33, 25}, "NE");
    RadioButton1 = makeRadio(page, "RadioButton1", {8, 50, 33, 25}, "N", true);

    GroupBox1 = place(new QGroupBox(page), "GroupBox1", {4, 118, 207, 33});
    RadioButton9 = makeRadio(GroupBox1, "RadioButton9", {4, 10, 125, 18}, "Amérique du Nord", true);
    RadioButton10 = makeRadio(GroupBox1, "RadioButton10", {126, 10, 70, 18}, "Europe");
    RadioButton::exclusiveByParent(page);
    RadioButton::exclusiveByParent(GroupBox1);

    Edit5 = makeEdit(page, "Edit5", {131, 397, 105, 21});
    Edit4 = makeEdit(page, "Edit4", {131, 365, 105, 21});
    Edit3 = makeEdit(page, "Edit3", {131, 328, 105, 21});
    Edit1 = makeEdit(page, "Edit1", {397, 61, 105, 21});
    Button2 = makeButton(page, "Button2", {254, 360, 247, 25},
                         "Calculer Pression au niveau de la mer", serif16());
    Button1 = makeButton(page, "Button1", {163, 174, 248, 25},
                         "Prévision pour les prochaines heures", serif16());
    Edit2 = makeEdit(page, "Edit2", {397, 93, 105, 21});

    Label3->setBuddy(Edit1);
    Label4->setBuddy(Edit2);
    Label6->setBuddy(Edit3);
    Label7->setBuddy(Edit4);
    Label9->setBuddy(Edit5);
}

void TForm1::createReadingPanels()
{
    Memo2 = makeMemo(Panel1, 2, {5, 15, 556, 71}, sans13());
    // Memo3 has no scroll bar: its text runs to the border, so that each of its ten lines fits
    // the width on one row and all ten fit the height.
    Memo3 = makeMemo(Panel1, 3, {10, 105, 281, 131}, sans11(),
                     {.scrollBars = ScrollBars::None, .margin = 0});
    Memo4 = makeMemo(Panel1, 4, {10, 245, 286, 166}, sans11(), {.border = Border::Flat});
    Memo5 = makeMemo(Panel1, 5, {300, 105, 266, 306}, std::nullopt);
    Memo6 = makeMemo(Panel2, 6, {5, 10, 556, 106}, sans13());
    Memo7 = makeMemo(Panel2, 7, {5, 135, 556, 276}, sans11());
    Memo10 = makeMemo(Panel5, 10, {0, 5, 571, 421}, std::nullopt);
}

void TForm1::createHumidityPage()
{
    QWidget *page = Panel3;
    Label13 = makeLabel(page, "Label13", {10, 45}, "Température en °C");
    Label14 = makeLabel(page, "Label14", {265, 45}, "Humidité Relative en %");
    Label12 = makeLabel(page, "Label12", {10, 125}, "Température en °C");
    Label15 = makeLabel(page, "Label15", {260, 125}, "Point de rosée °C");
    Edit6 = makeEdit(page, "Edit6", {140, 45, 101, 21});
    Edit7 = makeEdit(page, "Edit7", {410, 45, 101, 21});
    Button3 = makeButton(page, "Button3", {225, 10, 75, 25}, "Humidex", sans13());
    Memo8 = makeMemo(page, 8, {15, 170, 546, 241}, sans13());
    Button4 = makeButton(page, "Button4", {155, 90, 121, 25}, "Humidité Relative", sans13());
    Edit8 = makeEdit(page, "Edit8", {135, 125, 101, 21});
    Edit9 = makeEdit(page, "Edit9", {375, 125, 101, 21});
    Button5 = makeButton(page, "Button5", {295, 90, 75, 25}, "Humidex", sans13());

    Label13->setBuddy(Edit6);
    Label14->setBuddy(Edit7);
    Label12->setBuddy(Edit8);
    Label15->setBuddy(Edit9);
}

void TForm1::createWindPage()
{
    QWidget *page = Panel4;
    Label16 = makeLabel(page, "Label16", {5, 35}, "Température en °C < 0°C");
    Label17 = makeLabel(page, "Label17", {5, 60}, "Vitesse du vent en km/h");
    Memo9 = makeMemo(page, 9, {10, 100, 551, 316}, sans13());
    Edit10 = makeEdit(page, "Edit10", {160, 30, 101, 21});
    Edit11 = makeEdit(page, "Edit11", {160, 55, 101, 21});
    Button6 = makeButton(page, "Button6", {290, 40, 171, 26}, "Calculer Refroidissement éolien");

    Label16->setBuddy(Edit10);
    Label17->setBuddy(Edit11);
}

// The design's TabOrder, parent before children: the tab row, the forecast page (direction
// buttons in reverse, the region, the fields from the bottom up, the two buttons), Memo1, then the
// controls of each panel. Hidden controls and unchecked radio buttons are skipped by Qt.
void TForm1::setTabOrder()
{
    const QWidget *const chain[]
        = {TabControl1,  RadioButton8, RadioButton7, RadioButton6, RadioButton5,  RadioButton4,
           RadioButton3, RadioButton2, RadioButton1, RadioButton9, RadioButton10, Edit5,
           Edit4,        Edit3,        Edit2,        Edit1,        Button2,       Button1,
           Memo1,        Memo2,        Memo3,        Memo4,        Memo5,         Memo6,
           Memo7,        Edit6,        Edit7,        Button3,      Memo8,         Button4,
           Edit8,        Edit9,        Button5,      Memo9,        Edit10,        Edit11,
           Button6,      Memo10};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(chain[i - 1]), const_cast<QWidget *>(chain[i]));
}

void TForm1::bindEvents()
{
    connect(TabControl1, &QTabBar::currentChanged, this, guarded([this] { TabControl1Change(); }));

    // A radio button's handler runs when it becomes checked: clicking the checked one runs none.
    using RadioHandler = void (TForm1::*)();
    const std::pair<RadioButton *, RadioHandler> radios[] = {
        {RadioButton1, &TForm1::RadioButton1Click}, {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton3, &TForm1::RadioButton3Click}, {RadioButton4, &TForm1::RadioButton4Click},
        {RadioButton5, &TForm1::RadioButton5Click}, {RadioButton6, &TForm1::RadioButton6Click},
        {RadioButton7, &TForm1::RadioButton7Click}, {RadioButton8, &TForm1::RadioButton8Click},
        {RadioButton9, &TForm1::RadioButton9Click}, {RadioButton10, &TForm1::RadioButton10Click}};
    for (const auto &[radio, handler] : radios) {
        connect(radio, &QAbstractButton::toggled, this,
                guarded([this, handler = handler](bool checked) {
                    if (checked)
                        (this->*handler)();
                }));
    }

    using ButtonHandler = void (TForm1::*)();
    const std::pair<QPushButton *, ButtonHandler> buttons[]
        = {{Button1, &TForm1::Button1Click}, {Button2, &TForm1::Button2Click},
           {Button3, &TForm1::Button3Click}, {Button4, &TForm1::Button4Click},
           {Button5, &TForm1::Button5Click}, {Button6, &TForm1::Button6Click}};
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                guarded([this, handler = handler] { (this->*handler)(); }));

    for (QLineEdit *field : {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit11})
        bindKeyPress(field, &TForm1::Edit1KeyPress);
    for (QLineEdit *field : {Edit3, Edit10})
        bindKeyPress(field, &TForm1::Edit3KeyPress);
}

void TForm1::bindKeyPress(QLineEdit *field, KeyPressHandler handler)
{
    m_keyPressHandlers.emplace_back(field, handler);
    field->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    return guarded([this](QObject *object, QEvent *e) { return filterKey(object, e); })(watched,
                                                                                        event);
}

// The OnKeyPress of the numeric fields: each typed character goes to the field's handler before
// the field sees it. An unchanged character goes on to the field, which inserts it (or, for
// Backspace, deletes as usual); a replaced one is inserted here; a discarded one goes nowhere.
bool TForm1::filterKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto bound
        = std::find_if(m_keyPressHandlers.begin(), m_keyPressHandlers.end(),
                       [watched](const auto &entry) { return entry.first == watched; });
    if (bound == m_keyPressHandlers.end())
        return false;
    auto *field = static_cast<QLineEdit *>(watched);
    const std::optional<std::u32string> typed = typedCharacters(*static_cast<QKeyEvent *>(event));
    if (!typed)
        return false;
    const KeyPressHandler handler = bound->second;
    if (typed->size() == 1) {
        char32_t key = typed->front();
        (this->*handler)(field, key);
        if (key == typed->front())
            return false;
        applyKey(field, key);
        return true;
    }
    for (char32_t key : *typed) {
        (this->*handler)(field, key);
        applyKey(field, key);
    }
    return true;
}

// The run-time rules need no setting here: the decimal separator of numtext is the comma, always.
void TForm1::FormCreate()
{
    m_state.windDirection = forecast::WindDirection::N;
    TrouverSaison();
    if (const auto caption = forecast::seasonCaption(m_state.season))
        Label11->setCaption(toQString(std::string(*caption)));
}

void TForm1::TrouverSaison()
{
    const QDate today = m_clock();
    m_state.season = forecast::seasonOf(today.month(), today.day());
}

// Index 0 shows the 26 controls of the forecast page, index 1 Memo1, 2 to 6 Panel1 to Panel5;
// every other control of the page set is hidden. An index outside 0 to 6 changes nothing.
void TForm1::TabControl1Change()
{
    const int index = TabControl1->currentIndex();
    if (index < 0 || index > 6)
        return;
    for (int i = 0; i < kPageSetSize; ++i) {
        const int pageOfControl = i < kForecastPageSize ? 0 : i - kForecastPageSize + 1;
        m_pageSet[std::size_t(i)]->setVisible(pageOfControl == index);
    }
}

void TForm1::RadioButton1Click()
{
    m_state.windDirection = forecast::WindDirection::N;
}

void TForm1::RadioButton2Click()
{
    m_state.windDirection = forecast::WindDirection::NE;
}

void TForm1::RadioButton3Click()
{
    m_state.windDirection = forecast::WindDirection::E;
}

void TForm1::RadioButton4Click()
{
    m_state.windDirection = forecast::WindDirection::SE;
}

void TForm1::RadioButton5Click()
{
    m_state.windDirection = forecast::WindDirection::S;
}

void TForm1::RadioButton6Click()
{
    m_state.windDirection = forecast::WindDirection::SO;
}

void TForm1::RadioButton7Click()
{
    m_state.windDirection = forecast::WindDirection::O;
}

void TForm1::RadioButton8Click()
{
    m_state.windDirection = forecast::WindDirection::NO;
}

// North America: both readings count.
void TForm1::RadioButton9Click()
{
    Label3->setVisible(true);
    Edit1->setVisible(true);
    Label4->setCaption("Observation 12h plus tard");
}

// Europe: only the later reading counts; Edit1 is hidden but keeps its text and is still read.
void TForm1::RadioButton10Click()
{
    Label3->setVisible(false);
    Edit1->setVisible(false);
    Label4->setCaption("    Pression réduite en kPa");
}

void TForm1::Button1Click()
{
    const forecast::ForecastRegion region = RadioButton9->isChecked()
        ? forecast::ForecastRegion::NorthAmerica
        : forecast::ForecastRegion::Europe;
    if (const auto text = runClick(click::Handler::Button1Click, {Edit1, Edit2}, m_state, region))
        Label5->setCaption(*text);
}

void TForm1::Button2Click()
{
    if (const auto text = runClick(click::Handler::Button2Click, {Edit3, Edit4, Edit5}, m_state))
        Button2->setText(*text);
}

void TForm1::Button3Click()
{
    if (const auto text = runClick(click::Handler::Button3Click, {Edit6, Edit7}, m_state))
        Button3->setText(*text);
}

void TForm1::Button4Click()
{
    if (const auto text = runClick(click::Handler::Button4Click, {Edit8, Edit9}, m_state))
        Button4->setText(*text);
}

void TForm1::Button5Click()
{
    if (const auto text = runClick(click::Handler::Button5Click, {Edit8, Edit9}, m_state))
        Button5->setText(*text);
}

void TForm1::Button6Click()
{
    if (const auto text = runClick(click::Handler::Button6Click, {Edit10, Edit11}, m_state))
        Button6->setText(*text);
}

void TForm1::Edit1KeyPress(QLineEdit *sender, char32_t &key)
{
    key = numtext::nonNegativeKeyFilter(textOf(sender), key);
}

void TForm1::Edit3KeyPress(QLineEdit *sender, char32_t &key)
{
    std::string text = textOf(sender);
    key = numtext::signedKeyFilter(text, key);
    writeBack(sender, text);
}

} // namespace ui
