/*
 * Builds a visit report that can be narrowed by one text condition, with the differences between
 * its variants held in a Spec. The constructor lays out the filter bar, the buttons and the grid;
 * statement() then turns the radio choice and the editor's text into SQL and parameters, and
 * design() lays out the printed form. The groupColumn flag is read in all of these places, so the
 * group column appears in the query, the grid and the layout together. Derived classes supply the
 * editor widget and the two methods that read and write its text.
 */
#include "reports/visits/DiseaseFilterReport.h"

#include "core/FormChrome.h"
#include "db/Query.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace reports
{

// The Spec is copied into m_spec because statement() and design() read it long after the caller's
// temporary is gone. filterText() and setFilterText() are pure virtual and the derived part does
// not exist yet, so nothing in this constructor may call them.
DiseaseFilterReport::DiseaseFilterReport(const Spec &spec, QWidget *filterEdit, QWidget *parent)
    : VisitStateReport(spec.objectName, spec.caption, parent), m_edit(filterEdit), m_spec(spec)
{
    Label1->setText(QStringLiteral("วันที่รักษาตั้งแต่วันที่"));
    policies.csvThai = spec.csvThai;
    policies.csvEnglish = QStringLiteral("Report_Sale.csv");
    filterChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup("RadioGroup2", QStringLiteral("  กำหนดโดย  "),
                                     {spec.oneItem, QStringLiteral("ทั้งหมด")}, filterChoice, 0, 2);
    // Item 1 is "all", so the first run carries no filter. The choice is set before the connect
    // below, so RadioGroup2Click() cannot be entered from here.
    chrome::setChoice(filterChoice, 1);
    Label3 = chrome::named(new QLabel(spec.filterLabel), "Label3");
    m_edit->setMinimumWidth(220);
    filterBar()->addWidget(RadioGroup2);
    filterBar()->addWidget(Label3);
    filterBar()->addWidget(m_edit);
    Button1 = makeRunButton("Button1", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน 1"), 1);
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("&รายงาน 2"), 2);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    QVector<db::Column> columns{
        gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110, centred),
        gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90, centred),
        gridColumn(QStringLiteral("MAKER_NO"), QStringLiteral("แพทย์"), 80, centred),
        gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 220),
        gridColumn(QStringLiteral("SICKNESS"), QStringLiteral("อาการป่วย"), 200)};
    if (spec.groupColumn)
        columns << gridColumn(QStringLiteral("SICK_GROUP"), QStringLiteral("กลุ่มโรค"), 70, centred);
    columns << gridColumn(QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), 90, rightAligned)
            << gridColumn(QStringLiteral("PROCESS"), QStringLiteral("สถานะ"))
            << gridColumn(QStringLiteral("REM2"), QStringLiteral("อาการ"), 200);
    setGridColumns(columns, {QStringLiteral("PROCESS")});
    connect(filterChoice, &QButtonGroup::idClicked, this, &DiseaseFilterReport::RadioGroup2Click);
    connect(DBGrid1, &QTableView::clicked, this, &DiseaseFilterReport::DBGrid1CellClick);
}

QVector<Field> DiseaseFilterReport::fields() const
{
    QVector<Field> f = summaryFields();
    // The shared list has ten fields, SICKNESS at index 8 and REM2 at index 9, so inserting at 9
    // puts SICK_GROUP between them. A change to the order in summaryFields() has to be matched by
    // this index.
    if (m_spec.groupColumn)
        f.insert(9, {QStringLiteral("SICK_GROUP"), QStringLiteral("sick_group")});
    return f;
}

void DiseaseFilterReport::firstActivation()
{
    VisitStateReport::firstActivation();
    // The filter starts disabled to agree with the choice "all" made in the constructor; from then
    // on RadioGroup2Click() keeps the two in step.
    Label3->setEnabled(false);
    m_edit->setEnabled(false);
    Button1->setFocus();
}

// Switches the filter on or off and moves the focus to the next useful control. It does not run
// the report, so the rows on screen still belong to the earlier choice until the run button is
// used.
void DiseaseFilterReport::RadioGroup2Click()
{
    const bool one = filterChoice->checkedId() == 0;
    Label3->setEnabled(one);
    m_edit->setEnabled(one);
    if (one)
        m_edit->setFocus();
    else
        Button1->setFocus();
}

void DiseaseFilterReport::DBGrid1CellClick()
{
    // The value is copied whatever the radio choice is. Under "all" it only waits in the disabled
    // editor, since statement() does not read it then. The column read is the one the filter
    // compares, so a clicked row's value can serve as the next filter.
    if (!Query1->isEmpty())
        setFilterText(Query1->text(m_spec.groupColumn ? QStringLiteral("SICK_GROUP")
                                                      : QStringLiteral("SICKNESS")));
}

void DiseaseFilterReport::statement()
{
    Query1->addSql(QStringLiteral("select ") + selectList(fields()) +
                   QStringLiteral(" from service where ") + stateCondition());
    // With the column sickness, the parameter psickness and the typed text "flu", this adds " and
    // sickness like :psickness " and binds "flu%". Without prefixMatch the text is bound as typed,
    // so the comparison matches the whole value unless the user types a wildcard. With prefixMatch
    // and nothing typed the pattern is "%", which still leaves out rows whose column is null,
    // unlike the choice "all".
    if (filterChoice->checkedId() == 0) {
        Query1->addSql(QStringLiteral(" and ") + m_spec.column + QStringLiteral(" like :") +
                       m_spec.param + QLatin1Char(' '));
        Query1->setParam(m_spec.param,
                         filterText() + (m_spec.prefixMatch ? QStringLiteral("%") : QString()));
    }
    Query1->addSql(QStringLiteral(" and ") + rangeCondition(QStringLiteral("Serv_date")) +
                   QStringLiteral(" order by Serv_No "));
    // The states are bound under the same default stem that stateCondition() used above; a stem
    // passed to one must be passed to the other.
    bindStates(*Query1);
    bindRange(*Query1);
}

void DiseaseFilterReport::design(report::Report &report, int layout)
{
    ListLayout spec;
    spec.title = m_spec.title;
    spec.columns = {{QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
                    {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), 1.1},
                    {QStringLiteral("แพทย์"), QStringLiteral("maker_no"), 0.9},
                    {QStringLiteral("ผู้ป่วย / ลูกค้า"), QStringLiteral("cust_name"), 2.3},
                    {QStringLiteral("อาการป่วย"), QStringLiteral("sickness"), 2.1}};
    if (m_spec.groupColumn)
        spec.columns << LayoutColumn(QStringLiteral("กลุ่มโรค"), QStringLiteral("sick_group"), 0.7,
                                     centred);
    // TOTAL has to stay the last column: addMoneyFooter() below takes the last left edge as the
    // place of the total, so a column added after it would pull the total away from its amounts.
    spec.columns << LayoutColumn(QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), 1.1,
                                 rightAligned);
    const QVector<double> lefts = listLayout(report, spec);
    addRemarkLine(report, layout);
    addMoneyFooter(report, lefts.last());
}

} // namespace reports
