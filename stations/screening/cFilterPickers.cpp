/*
 * Looks up a patient or a doctor and copies the pick into the main page's boxes. Loading a list
 * opens its query in the order of the chosen search mode, searching moves the query's current row,
 * and the take buttons read that row rather than the search text. QueryCust and QueryMaker
 * therefore carry the selection between the calls, and a list has to be loaded before it can be
 * searched.
 */
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stations/screening/ScreeningPatientModes.h"
#include "stations/screening/cFilter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

// The screening desk's patient pick page and doctor list.

using screening::nameMode;
using screening::partOfNameMode;
using screening::PatientMode;
using screening::patientModes;

namespace
{

// The position in the list is the search mode; with no button checked the result is -1, which
// callers test before indexing patientModes.
int checkedIndex(const QList<QRadioButton *> &items)
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

} // namespace

// ---------------------------------------------------------------- patient pick page

void TFilter::SpeedButton6Click()
{
    ui::guard([this] {
        PageControl1->setCurrentWidget(find_rent_cust);
        Panel2->hide();
        // Checking an unchecked button emits toggled, which runs RadioGroup3Click; a button that
        // is already checked emits nothing, so the list has to be reloaded by a direct call.
        if (m_patientModes.at(nameMode)->isChecked())
            RadioGroup3Click();
        else
            m_patientModes.at(nameMode)->setChecked(true);
        Edit6->setFocus();
    });
}

// orderColumn is pasted into the SQL text, so it must be a column name from patientModes and never
// typed text. For cust_name the order becomes "cust_name, cust_no".
void TFilter::loadPatientList(const QString &orderColumn)
{
    // Rows are read a page at a time as the grid shows them; locating asks the database.
    // Patients of one name or ID number follow their codes, so every page reads in one order.
    QueryCust->setSql(" select cust_no, cust_name, cust_card from customer order by " +
                      orderColumn + (orderColumn == QLatin1String("cust_no") ? "" : ", cust_no"));
    QueryCust->setWindow(orderColumn);
    QueryCust->open();
}

void TFilter::RadioGroup3Click()
{
    ui::guard([this] {
        const int m = checkedIndex(m_patientModes);
        if (m < 0)
            return;
        const PatientMode &mode = patientModes[m];
        Label12->setText(QString::fromUtf8(mode.boxCaption));
        loadPatientList(QString::fromLatin1(mode.orderColumn));
        Edit6->setText(m == partOfNameMode ? QString() : QueryCust->text("cust_name"));
        Edit6->setFocus();
    });
}

void TFilter::Edit6Exit()
{
    ui::guard([this] {
        const int m = checkedIndex(m_patientModes);
        if (m < 0 || !QueryCust->isOpen())
            return;
        const PatientMode &mode = patientModes[m];
        if (m == partOfNameMode) {
            // The fragment may stand anywhere in the name: "som" is searched as "%som%". The first
            // match in name order replaces the typed text and is then located in the list; without
            // a match the box is emptied and the list stays where it was.
            const QSqlRecord r = db::Query::selectOne(
                m_conn.db(),
                " select cust_name from customer where cust_name like :pname order by cust_name ",
                {{"pname", "%" + Edit6->text() + "%"}});
            const QString name = r.isEmpty() ? QString() : r.value(0).toString();
            Edit6->setText(name);
            if (!name.isEmpty())
                QueryCust->locate("cust_name", name, db::Query::Exact);
            return;
        }
        // A match on the leading characters completes the box from the found row; without one the
        // typed text stays.
        if (QueryCust->locate(QString::fromLatin1(mode.locateColumn), Edit6->text(),
                              db::Query::PartialKey))
            Edit6->setText(QueryCust->text(QString::fromLatin1(mode.shownColumn)));
    });
}

void TFilter::DBGrid4CellClick()
{
    const int m = checkedIndex(m_patientModes);
    if (m >= 0)
        Edit6->setText(QueryCust->text(QString::fromLatin1(patientModes[m].copiedColumn)));
}

void TFilter::takePatientFromList()
{
    const QString custNo = QueryCust->text("cust_no");
    if (custNo.isEmpty())
        return;
    showPatient(custNo);
    Label20->setText(custNo + ".jpg");
    const QSqlRecord r = db::Query::selectOne(
        m_conn.db(), " select cust_cre, cust_rem from customer where cust_no =:pcust_no ",
        {{"pcust_no", custNo}});
    // findText gives -1 for a term that is not in the list, which leaves the box without a
    // selection. Setting the index from code does not emit activated, so the due date has to be
    // refreshed by the call below.
    ComboBox3->setCurrentIndex(ComboBox3->findText(r.value("cust_cre").toString()));
    DueDateFromTerm();
    Memo1->setPlainText(r.value("cust_rem").toString());
    clearScreeningFields();
}

void TFilter::Button5Click()
{
    ui::guard([this] {
        showMainPage();
        takePatientFromList();
        Edit33->setFocus();
    });
}

void TFilter::Button4Click()
{
    showMainPage();
    Edit5->clear();
    Edit3->clear();
    Edit1->clear();
}

// ---------------------------------------------------------------- doctor list and room

void TFilter::Button1Click()
{
    ui::guard([this] {
        loadDoctorList();
        Panel15->show();
        Panel15->raise();
        Edit42->setFocus();
    });
}

void TFilter::loadDoctorList()
{
    const bool byCode = m_doctorModes.at(0)->isChecked();
    QueryMaker->setSql(QStringLiteral(" select mak_no, mak_name from maker order by ") +
                       (byCode ? "mak_no" : "mak_name"));
    QueryMaker->open();
}

void TFilter::Edit42Change()
{
    ui::guard([this] {
        const bool byCode = m_doctorModes.at(0)->isChecked();
        QueryMaker->locate(byCode ? "mak_no" : "mak_name", Edit42->text(), db::Query::PartialKey);
    });
}

void TFilter::DBGrid10CellClick()
{
    const bool byCode = m_doctorModes.at(0)->isChecked();
    Edit42->setText(QueryMaker->text(byCode ? "mak_no" : "mak_name"));
}

void TFilter::Button32Click()
{
    Panel15->hide();
    // With the list closed or empty the doctor already typed is kept. Setting the text emits
    // editTextChanged, so ComboBox2Change refreshes the department as well.
    if (QueryMaker->isOpen() && !QueryMaker->isEmpty())
        ComboBox2->setEditText(QueryMaker->text("mak_name"));
    ComboBox2->setFocus();
}

void TFilter::Edit25Change()
{
    ui::guard([this] {
        showDepartment();
        Edit126->setFocus();
    });
}

void TFilter::ComboBox2Change()
{
    // The text can also change from code while the desk is still being set up, before there is a
    // connection to look the department up with.
    if (m_setUpDone && m_conn.isOpen())
        ui::guard([this] { showDepartment(); });
}
