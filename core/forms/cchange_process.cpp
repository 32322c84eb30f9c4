/*
 * Finds the visits of the service table that stand in one state and moves the chosen one to
 * another. search() builds its statement from the kind of search, the text and the state filter,
 * and Query1 then feeds both the grid and the read-only fields below it. BitBtn2Click changes the
 * visit that is current in Query1 and searches again, so the list always shows what the database
 * holds. The ids of the three button groups carry meaning: one picks the where clause, the other
 * two are state numbers.
 */
#include "core/forms/cchange_process.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/Shell.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;
using chrome::radioGroup;

// The order of the steps counts: each button group exists before its box is filled, the grid has
// its columns before its width is measured, and the signals are connected last, so setting the
// first choices runs no slot.
Tchange_process::Tchange_process(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("change_process"))
{
    setObjectName(QStringLiteral("change_process"));
    setWindowTitle(QStringLiteral(" แก้สถานะการรักษา"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));

    // search() reads the checked id of this group: 0 is the visit number, 1 the patient's name, 2
    // the doctor's name, and any other id searches by state alone. The captions must keep this
    // order.
    searchKind = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("  ค้นหาโดย  "),
                             {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ชื่อลูกค้า"),
                              QStringLiteral("ชื่อแพทย์"), QStringLiteral("ทั้งหมด")},
                             searchKind, 0, 4);
    Edit1 = named(new QLineEdit, "Edit1");
    // The checked id is bound as the value of the process column without any mapping, so each
    // button's position must equal its state number.
    stateFilter = new QButtonGroup(this);
    RadioGroup2 = radioGroup(
        "RadioGroup2", QStringLiteral("  สถานะ  "),
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
        stateFilter, 0, 4);
    BitBtn1 = named(new QPushButton(QStringLiteral("ค้นหา")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("ดำเนินการแก้ไขสถานะ")), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("เลิก")), "BitBtn3");
    // The long caption's last vowel needs more room than the style's measure gives it.
    BitBtn2->setMinimumWidth(BitBtn2->sizeHint().width() + 16);
    DBGrid1 = named(new QTableView, "DBGrid1");
    m_model = new db::QueryModel(Query1, this);
    m_model->setColumns({{QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ")},
                         {QStringLiteral("SERV_DATE"), QStringLiteral("วันที่")},
                         {QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า")},
                         {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")},
                         {QStringLiteral("CUST_CARD"), QStringLiteral("เลขประชาชน")},
                         {QStringLiteral("ROOM_NO"), QStringLiteral("ห้อง")},
                         {QStringLiteral("MAKER_NAME"), QStringLiteral("ชื่อแพทย์")},
                         {QStringLiteral("PROCESS"), QStringLiteral("สถานะ")}});
    m_model->attachView(DBGrid1);
    DBEdit1 = named(new QLineEdit, "DBEdit1");
    DBEdit2 = named(new QLineEdit, "DBEdit2");
    DBEdit3 = named(new QLineEdit, "DBEdit3");
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
        e->setReadOnly(true);
    Label5 = named(new QLabel, "Label5");
    // As with the filter, the checked id is the number itself, here the one written to the visit.
    targetState = new QButtonGroup(this);
    RadioGroup3 =
        radioGroup("RadioGroup3", QStringLiteral("  แก้ไขให้เป็น  สถานะ  "),
                   {QStringLiteral("0 = คัดกรองแล้ว"), QStringLiteral("1 = รักษาแล้ว"),
                    QStringLiteral("2 = จัดยาแล้ว"), QStringLiteral("3 = จ่ายเงิน - รับยาแล้ว")},
                   targetState, 0, 4);
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    // Without a checked button checkedId() is -1, and a search would then look for visits in state
    // -1.
    for (QButtonGroup *g : {searchKind, stateFilter, targetState})
        chrome::setChoice(g, 0);

    // The choices side by side and each in one row, so the result grid gets the width of all
    // its columns and the height for more than a handful of visits.
    auto *choices = new QHBoxLayout;
    choices->addWidget(RadioGroup1, 1);
    choices->addWidget(RadioGroup2);
    auto *searchRow = new QFormLayout;
    searchRow->addRow(choices);
    searchRow->addRow(QStringLiteral("ข้อมูลที่ต้องการค้นหา"), Edit1);
    // The header's length is the sum of the column widths, so the columns must be set and the view
    // attached before this. With columns of 800 pixels and a row header of 20 the grid is at least
    // 844 wide.
    DBGrid1->setMinimumSize(DBGrid1->horizontalHeader()->length() +
                                DBGrid1->verticalHeader()->sizeHint().width() + 24,
                            260);
    QHBoxLayout *buttons = chrome::row({BitBtn1, BitBtn2, BitBtn3, Image1});
    QHBoxLayout *current = chrome::row({DBEdit1, DBEdit2, DBEdit3, Label5});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1);
    layout->addLayout(current);
    layout->addWidget(RadioGroup3);

    connect(BitBtn1, &QPushButton::clicked, this, &Tchange_process::BitBtn1Click);
    BitBtn1->setAutoDefault(true); // Enter reaches it from the search text and presses it
    connect(BitBtn2, &QPushButton::clicked, this, &Tchange_process::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tchange_process::BitBtn3Click);
    connect(Image1, &QToolButton::clicked, this, &Tchange_process::Image1Click);
    connect(searchKind, &QButtonGroup::idClicked, this, &Tchange_process::RadioGroup1Click);
    connect(stateFilter, &QButtonGroup::idClicked, this, &Tchange_process::RadioGroup2Click);
    connect(Query1, &db::Query::currentChanged, this, &Tchange_process::Query1AfterScroll);
    // Enter in the text only moves the focus; the search starts with the next Enter, on the
    // button.
    connect(Edit1, &QLineEdit::returnPressed, BitBtn1, [this] { BitBtn1->setFocus(); });
}

// Text that is no number and numbers outside 0 to 3 give an empty name. The ok flag is needed
// because toInt() returns 0 on failure, so empty text would otherwise be named as state 0.
QString Tchange_process::stateName(const QString &process)
{
    static const QStringList names = {QStringLiteral("คัดกรองแล้ว"), QStringLiteral("ตรวจรักษาแล้ว"),
                                      QStringLiteral("จ่ายเงินแล้ว"), QStringLiteral("รับยาแล้ว")};
    bool ok = false;
    const int n = process.toInt(&ok);
    return ok && n >= 0 && n < names.size() ? names.at(n) : QString();
}

// Every branch of the switch leaves a :pprocess in the statement, which is why that value is bound
// once after it. Errors are not caught here; the callers wrap the call in ui::guard.
void Tchange_process::search()
{
    Query1->clearSql();
    // The last branch has no :ptext, so the value of an earlier search must not stay behind.
    Query1->clearParams();
    Query1->addSql(QStringLiteral(" select * from service "));
    switch (searchKind->checkedId()) {
    case 0:
        // A visit number has to match in full, while the two name searches find the text anywhere:
        // "som" becomes "%som%".
        Query1->addSql(QStringLiteral(" where serv_no = :ptext and process = :pprocess "));
        Query1->setParam(QStringLiteral("ptext"), Edit1->text());
        break;
    case 1:
        Query1->addSql(QStringLiteral(" where cust_name like :ptext and process = :pprocess "));
        Query1->setParam(QStringLiteral("ptext"),
                         QStringLiteral("%") + Edit1->text() + QStringLiteral("%"));
        break;
    case 2:
        Query1->addSql(QStringLiteral(" where maker_name like :ptext and process = :pprocess "));
        Query1->setParam(QStringLiteral("ptext"),
                         QStringLiteral("%") + Edit1->text() + QStringLiteral("%"));
        break;
    default:
        Query1->addSql(QStringLiteral(" where process = :pprocess "));
        break;
    }
    Query1->addSql(QStringLiteral(" order by serv_no "));
    Query1->setParam(QStringLiteral("pprocess"), stateFilter->checkedId());
    Query1->open();
    if (!Query1->isEmpty()) {
        // The where clause lets only one state through, so the first row speaks for all. The
        // target is set to that same state, which means a new target must be picked after each
        // search.
        const int state = Query1->value(0, QStringLiteral("process")).toInt();
        chrome::setChoice(stateFilter, state);
        chrome::setChoice(targetState, state);
        // Called directly, so the fields show the first row without depending on a signal from
        // open().
        Query1AfterScroll();
    }
    Edit1->setFocus();
}

void Tchange_process::BitBtn1Click()
{
    ui::guard([this] { search(); });
}

// Runs when the current row of Query1 changes and at the end of a search with results.
void Tchange_process::Query1AfterScroll()
{
    if (Query1->isEmpty())
        return; // an empty result leaves the fields as they were
    DBEdit1->setText(Query1->text(QStringLiteral("SERV_NO")));
    DBEdit2->setText(Query1->text(QStringLiteral("CUST_NAME")));
    DBEdit3->setText(Query1->text(QStringLiteral("PROCESS")));
    Label5->setText(stateName(DBEdit3->text()));
}

// A new kind of search starts with empty text. In the name searches that gives "%%", which matches
// every name that is not NULL.
void Tchange_process::RadioGroup1Click()
{
    Edit1->clear();
}

// No search runs here: the grid keeps the visits of the last search until BitBtn1 is pressed. The
// target follows the filter, so a target picked before is lost.
void Tchange_process::RadioGroup2Click()
{
    const int state = stateFilter->checkedId();
    chrome::setChoice(targetState, state);
    Label5->setText(stateName(QString::number(state)));
}

void Tchange_process::BitBtn2Click()
{
    const QString failed = QStringLiteral("ไม่สามารถดำเนินการได้ ");
    // Only the visit the list shows now can be changed: after an empty search nothing is.
    if (Query1->isEmpty()) {
        ui::message(failed);
        return;
    }
    // The number and both states are taken before the update, so the statement and the closing
    // message speak of the same visit even if the current row moves.
    const QString servNo = Query1->text(QStringLiteral("SERV_NO"));
    const QString oldState = Query1->text(QStringLiteral("PROCESS"));
    const int newState = targetState->checkedId();
    // Stays false unless the update reports exactly one row, so a visit that is gone, a database
    // failure and an error shown by the guard all end in the same message below.
    bool changed = false;
    ui::guard([&] {
        try {
            changed =
                db::Query::execute(m_conn.db(),
                                   QStringLiteral(" update service ") + QStringLiteral(" set ") +
                                       QStringLiteral(" process=:pprocess  ") +
                                       QStringLiteral(" where serv_no =:pserv_no "),
                                   {{QStringLiteral("pprocess"), newState},
                                    {QStringLiteral("pserv_no"), servNo}}) == 1;
        } catch (const platform::Failure &e) {
            // A database failure is logged here and goes no further; other errors pass on to the
            // guard.
            qCWarning(lcSettings).noquote() << "visit state change failed:" << e.message();
            changed = false;
        }
    });
    if (!changed) {
        ui::message(failed);
        return;
    }
    ui::message(QStringLiteral("ดำเนินการปรับ Process สถานะการรักษา ระดับ ") + oldState +
                QStringLiteral(" ให้กลับมาอยู่ที่ระดับ ") + QString::number(newState) +
                QStringLiteral(" แล้ว... "));
    // The filter is used as it stands: with filter 1, a visit moved from 1 to 0 drops out of the
    // list. If it was the last one, the fields keep its old data, but the empty result stops a
    // second change.
    ui::guard([this] { search(); });
}

void Tchange_process::BitBtn3Click()
{
    close();
}

void Tchange_process::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_edit_process.mp4"));
}
