/*
 * Finds a patient in the customer table and shows that patient's rows of service as text, grid or
 * print preview. Q_List_Cust feeds both patient lists, and its current row together with m_chosen
 * says whose record is meant; openHistory then fills q_history_sv for the report pages. Typing,
 * clicking and changing the mode work on that shared state, which openHistory reads through
 * hasPatient. A report page is shown after openHistory has succeeded; it hides the report buttons,
 * and Button3Click brings them back.
 */
#include "reports/history/cHistory_Sv.h"

#include "core/FormChrome.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;
using reports::gridColumn;

namespace
{
// The values serve as the button ids of searchMode and as positions in searchCaptions(), so this
// order, the captions and the radio buttons must change together: ByCard is 3, the fourth entry in
// both lists.
enum Mode { ByCode, ByName, ByPartOfName, ByCard };

// The captions of the search box by search mode.
const QStringList &searchCaptions()
{
    static const QStringList captions = {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"),
                                         QStringLiteral("ส่วนหนึ่งชื่อ-สกุล"),
                                         QStringLiteral("เลขบัตรประชาชน")};
    return captions;
}

} // namespace

THistory_Sv::THistory_Sv(QWidget *parent)
    : LookupWindow(QStringLiteral("History_Sv"), QStringLiteral("  เวชระเบียน  "), parent)
{
    Q_List_Cust = new db::Query(&connection(), this);
    Q_List_Cust->setObjectName(QStringLiteral("Q_List_Cust"));
    q_history_sv = new db::Query(&connection(), this);
    q_history_sv->setObjectName(QStringLiteral("q_history_sv"));

    // Search page.
    Label12 = named(new QLabel(QStringLiteral("ชื่อ")), "Label12");
    chrome::reserveWidth(Label12, searchCaptions()); // the box beside it stays where it is
    Edit6 = named(new QLineEdit, "Edit6");
    Edit6->setMinimumWidth(260);
    searchMode = new QButtonGroup(this);
    RadioGroup3 = chrome::radioGroup("RadioGroup3", QStringLiteral("  ค้นหาโดย  "),
                                     {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"),
                                      QStringLiteral("ส่วนของชื่อ"), QStringLiteral("เลขประชาชน")},
                                     searchMode, 0, 4);
    chrome::setChoice(searchMode, ByName);
    Button9 = named(new QPushButton(QStringLiteral("เปิดหน้าต่างค้นหา")), "Button9");
    DBGrid4 =
        grid("DBGrid4", Q_List_Cust,
             {gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า"), 100),
              gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), 320),
              gridColumn(QStringLiteral("CUST_CARD"), QStringLiteral("เลขประจำตัวประชาชน"), 160)});
    DBGrid4->setMinimumSize(700, 320);
    Panel14 = named(new QWidget, "Panel14");
    Edit1 = named(new QLineEdit, "Edit1");
    Button1 = named(new QPushButton(QStringLiteral("&ตกลง")), "Button1");
    // Reads the same query as DBGrid4, so a patient found in the panel is already the current one
    // of the search page when the panel closes.
    DBGrid7 = grid("DBGrid7", Q_List_Cust,
                   {gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ - สกุล"), 300)});
    auto *panel14 = new QVBoxLayout(Panel14);
    panel14->addLayout(
        chrome::row({new QLabel(QStringLiteral("ส่วนหนึ่งของชื่อ - สกุล")), Edit1, Button1}));
    panel14->addWidget(DBGrid7);
    DBGrid7->setMaximumHeight(200);
    Panel14->setVisible(false);
    Button9->setVisible(false);
    Panel1 = named(new QWidget, "Panel1");
    Button6 = named(new QPushButton(QStringLiteral("รายงาน 1")), "Button6");
    Button5 = named(new QPushButton(QStringLiteral("รายงาน 2")), "Button5");
    Button4 = named(new QPushButton(QStringLiteral("เลิก")), "Button4");
    auto *panel1 = new QHBoxLayout(Panel1);
    panel1->addWidget(Button6);
    panel1->addWidget(Button5);
    panel1->addStretch();
    panel1->addWidget(Button4);
    auto *search = new QWidget;
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(RadioGroup3);
    searchLayout->addLayout(chrome::row({Label12, Edit6, Button9}));
    searchLayout->addWidget(DBGrid4);
    // The part-of-name button and panel come and go without moving the list below them.
    chrome::keepPlaceWhenHidden(Button9);
    chrome::overlay(Panel14, DBGrid4);

    // Text page.
    auto *text = new QWidget;
    Label3 = named(new QLabel, "Label3");
    Label4 = named(new QLabel, "Label4");
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);
    Button3 = named(new QPushButton(QStringLiteral("กลับ")), "Button3");
    auto *textLayout = new QVBoxLayout(text);
    textLayout->addLayout(chrome::row({Label3, Label4, Button3}));
    textLayout->addWidget(Memo1);

    // Grid page.
    auto *gridPage = new QWidget;
    DBGrid1 = grid("DBGrid1", q_history_sv,
                   {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
                    gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่รักษา"), 90),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า - คนไข้"), 180),
                    gridColumn(QStringLiteral("REM"), QStringLiteral("การวินิจฉัย"), 200),
                    gridColumn(QStringLiteral("REM2"), QStringLiteral("การตรวจรักษา"), 200)});
    Button7 = named(new QPushButton(QStringLiteral("กลับ")), "Button7");
    Button8 = named(new QPushButton(QStringLiteral("พิมพ์")), "Button8");
    auto *gridLayout = new QVBoxLayout(gridPage);
    gridLayout->addLayout(chrome::row({Button7, Button8}));
    gridLayout->addWidget(DBGrid1);

    // The order of these calls gives the indices used with setCurrentIndex: 0 search, 1 text, 2
    // grid.
    PageControl1->addWidget(search);
    PageControl1->addWidget(text);
    PageControl1->addWidget(gridPage);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(Panel1);

    connect(searchMode, &QButtonGroup::idClicked, this, &THistory_Sv::RadioGroup3Click);
    connect(Edit6, &QLineEdit::returnPressed, this, &THistory_Sv::Edit6KeyPress);
    connect(DBGrid4, &QTableView::clicked, this, &THistory_Sv::DBGrid4CellClick);
    connect(DBGrid4, &QTableView::activated, this, [this] {
        DBGrid4CellClick();
        Edit6->setFocus();
    });
    connect(Button9, &QPushButton::clicked, this, &THistory_Sv::Button9Click);
    // textEdited is not sent for setText or clear, so completing the name in Edit1KeyPress or
    // emptying it in RadioGroup3Click starts no search.
    connect(Edit1, &QLineEdit::textEdited, this, &THistory_Sv::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &THistory_Sv::Edit1KeyPress);
    connect(DBGrid7, &QTableView::clicked, this, &THistory_Sv::DBGrid7CellClick);
    connect(DBGrid7, &QTableView::activated, this, [this] {
        DBGrid7CellClick();
        Edit1->setFocus();
    });
    connect(Button1, &QPushButton::clicked, this, &THistory_Sv::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &THistory_Sv::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &THistory_Sv::Button6Click);
    connect(Button3, &QPushButton::clicked, this, &THistory_Sv::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &THistory_Sv::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &THistory_Sv::Button8Click);
    connect(Button4, &QPushButton::clicked, this, &THistory_Sv::Button4Click);
}

// The field the search text is compared with and completed from. ByName and ByPartOfName share the
// default branch, as does no checked button, for which checkedId() is -1.
QString THistory_Sv::modeField() const
{
    switch (searchMode->checkedId()) {
    case ByCode:
        return QStringLiteral("CUST_NO");
    case ByCard:
        return QStringLiteral("CUST_CARD");
    default:
        return QStringLiteral("CUST_NAME");
    }
}

// Loads the whole register in the order of the mode (ByCard ends in order by cust_card) and starts
// m_chosen afresh: if there are rows, the one the query stands on counts as chosen without a
// search.
void THistory_Sv::openList()
{
    const int mode = searchMode->checkedId();
    Q_List_Cust->setSql(QStringLiteral("select cust_no, cust_name, cust_card from customer") +
                        (mode == ByCode   ? QStringLiteral(" order by cust_no ")
                         : mode == ByCard ? QStringLiteral(" order by cust_card ")
                                          : QStringLiteral(" order by cust_name ")));
    Q_List_Cust->open();
    m_chosen = !Q_List_Cust->isEmpty();
}

// Both tests are needed: m_chosen turns false after a failed search although the list has rows,
// and an empty list has no current row to read.
bool THistory_Sv::hasPatient() const
{
    return m_chosen && !Q_List_Cust->isEmpty();
}

void THistory_Sv::firstActivation()
{
    Panel14->setVisible(false);
    Button9->setVisible(false);
    PageControl1->setCurrentIndex(0);
    // Has to come before the search text is set, which is taken from the row the freshly opened
    // list stands on.
    openList();
    Edit6->setText(searchMode->checkedId() == ByPartOfName
                       ? QString()
                       : Q_List_Cust->text(QStringLiteral("CUST_NAME")));
    Edit6->setFocus();
}

// Reopens the list for the new mode and empties both search texts, so nothing typed as a code is
// left to be looked up as a name. A failed search before the change no longer counts, as openList
// sets m_chosen again.
void THistory_Sv::RadioGroup3Click()
{
    ui::guard([this] {
        openList();
        const int mode = searchMode->checkedId();
        Label12->setText(searchCaptions().value(mode));
        Edit1->clear();
        Edit6->clear();
        if (mode == ByPartOfName) {
            Button9->setVisible(true);
            Label12->setEnabled(false);
        } else {
            Button9->setVisible(false);
            // Leaving the part-of-name mode also closes the panel, which would otherwise go on
            // covering DBGrid4 while the search runs through Edit6.
            Panel14->setVisible(false);
            Label12->setEnabled(true);
            Edit6->setEnabled(true);
            Edit6->setFocus();
        }
    });
}

// Looks the text up in the field of the mode and, on a hit, replaces it by the full value: 12
// typed as a code becomes 1205 if that patient is the match. The part-of-name mode leaves at once
// because its search runs through Edit1.
void THistory_Sv::Edit6KeyPress()
{
    if (searchMode->checkedId() == ByPartOfName)
        return;
    // A text that begins nobody's code, name or number chooses nobody: the reports then show
    // no record instead of the one the list happened to stand on.
    m_chosen = Q_List_Cust->locate(modeField(), Edit6->text(), db::Query::PartialKey);
    if (!m_chosen) {
        DBGrid4->clearSelection();
        return;
    }
    Edit6->setText(Q_List_Cust->text(modeField()));
    Button5->setFocus();
}

void THistory_Sv::DBGrid4CellClick()
{
    if (Q_List_Cust->isEmpty())
        return;
    // A click after a failed search has to set this again, or the reports would still show no
    // record although a row is marked.
    m_chosen = true;
    Edit6->setText(Q_List_Cust->text(modeField()));
}

void THistory_Sv::Button9Click()
{
    Panel14->setVisible(true);
    Edit1->setFocus();
}

// Runs on each edit and keeps m_chosen in step with the text: one letter too many makes it false,
// deleting that letter finds the patient again.
void THistory_Sv::Edit1Change()
{
    m_chosen =
        Q_List_Cust->locate(QStringLiteral("CUST_NAME"), Edit1->text(), db::Query::PartialKey);
    if (!m_chosen)
        DBGrid7->clearSelection();
}

void THistory_Sv::Edit1KeyPress()
{
    if (hasPatient())
        Edit1->setText(Q_List_Cust->text(QStringLiteral("CUST_NAME")));
    Button1->setFocus();
}

void THistory_Sv::DBGrid7CellClick()
{
    if (Q_List_Cust->isEmpty())
        return;
    m_chosen = true;
    Edit1->setText(Q_List_Cust->text(QStringLiteral("CUST_NAME")));
}

// Nothing is searched here: the shared query already stands on the row chosen in the panel, and
// setText on Edit6 does not send returnPressed.
void THistory_Sv::Button1Click()
{
    Panel14->setVisible(false);
    Edit6->setText(Edit1->text());
}

// Fills q_history_sv for the chosen patient. On false the message has been given and the buttons
// stay visible, so callers must not switch the page.
bool THistory_Sv::openHistory()
{
    q_history_sv->setSql(QStringLiteral("select serv_no, serv_date, cust_no, cust_name, rem, rem2 "
                                        "from service") +
                         QStringLiteral(" where cust_no =:p_cust_no "));
    // Without a chosen patient an invalid QVariant takes the place of the code. As SQL null it
    // equals no cust_no, so the empty result goes the same way out as a patient without visits.
    q_history_sv->setParam(QStringLiteral("p_cust_no"),
                           hasPatient() ? Q_List_Cust->field(QStringLiteral("CUST_NO"))
                                        : QVariant());
    q_history_sv->open();
    if (q_history_sv->isEmpty()) {
        ui::message(QStringLiteral("ไม่พบรายการ..."));
        return false;
    }
    // Panel1 lies outside the pages, so changing the page alone would leave the report buttons
    // usable below a report.
    Panel1->setVisible(false);
    return true;
}

// Needs openHistory to have returned true. Name and code come from the patient list, the visits
// from q_history_sv by row number.
void THistory_Sv::fillMemo()
{
    Label3->setText(Q_List_Cust->text(QStringLiteral("CUST_NAME")));
    Label4->setText(QStringLiteral("รหัสผู้ป่วย / ลูกค้า  ") +
                    Q_List_Cust->text(QStringLiteral("CUST_NO")));
    QStringList lines;
    const QString rule = QStringLiteral("-----------------------");
    for (int row = 0; row < q_history_sv->recordCount(); ++row) {
        auto value = [&](const char *f) {
            return q_history_sv->value(row, QLatin1String(f)).toString();
        };
        // Ten entries for a visit: date, rule, heading, rule, diagnosis, blank, then heading,
        // rule, treatment, blank. With the four closing ones two visits make 24; a text with line
        // breaks of its own takes more lines.
        lines << QStringLiteral("วันที่  ") + value("serv_date") << rule
              << QStringLiteral("การวินิจฉัย...") << rule << value("rem") << QString()
              << QStringLiteral("การตรวจ-รักษา...") << rule << value("rem2") << QString();
    }
    lines << QString() << QStringLiteral("---จบ---") << QString() << QString();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void THistory_Sv::Button5Click()
{
    ui::guard([this] {
        if (!openHistory())
            return;
        fillMemo();
        PageControl1->setCurrentIndex(1);
    });
}

void THistory_Sv::Button6Click()
{
    ui::guard([this] {
        if (openHistory())
            PageControl1->setCurrentIndex(2);
    });
}

// Button7Click calls this too, so both report pages restore Panel1 on the way back.
void THistory_Sv::Button3Click()
{
    PageControl1->setCurrentIndex(0);
    Panel1->setVisible(true);
}

void THistory_Sv::Button7Click()
{
    Button3Click();
}

void THistory_Sv::Button8Click()
{
    ui::guard([this] {
        const QString patient = q_history_sv->text(QStringLiteral("CUST_NO")) +
                                QStringLiteral("  ") +
                                q_history_sv->text(QStringLiteral("CUST_NAME"));
        // patient is captured by reference, so the layout function has to run before this block
        // ends and must not be kept for later.
        previewRows(q_history_sv, [&](report::Report &r) {
            reports::ListLayout spec;
            spec.title = QStringLiteral("เวชระเบียน");
            spec.subtitle = patient;
            spec.columns = {{QStringLiteral("วันที่"), QStringLiteral("serv_date"), 1},
                            {QStringLiteral("การวินิจฉัย"), QStringLiteral("rem"), 3.5},
                            {QStringLiteral("การตรวจรักษา"), QStringLiteral("rem2"), 3.5}};
            // These indices mean the two long text columns, diagnosis and treatment; a column
            // inserted before them shifts both.
            spec.columns[1].wrap = true;
            spec.columns[2].wrap = true;
            spec.footerHeight = 4;
            listLayout(r, spec);
        });
    });
}

void THistory_Sv::Button4Click()
{
    close();
}
