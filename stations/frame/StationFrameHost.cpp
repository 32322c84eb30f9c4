// What the frame offers the pages and panels built on it, so that they need none of its
// controls.
#include "db/Query.h"
#include "db/QueryModel.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/VisitLines.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace stations
{

void StationFrame::addPage(QWidget *page)
{
    PageControl1->addWidget(page);
}

void StationFrame::showPage(QWidget *page)
{
    PageControl1->setCurrentWidget(page);
}

// The toolbar goes with the visit page, so it is hidden before another page comes up.
// backToVisitPage or backToListedVisit brings it back; showPage alone leaves it as it was.
void StationFrame::openPage(QWidget *page)
{
    setToolbarShown(false);
    showPage(page);
}

void StationFrame::setToolbarShown(bool shown)
{
    Panel2->setVisible(shown);
}

void StationFrame::backToVisitPage()
{
    showPage(TabSheet1);
    setToolbarShown(true);
}

bool StationFrame::isOnVisitPage() const
{
    return PageControl1->currentWidget() == TabSheet1;
}

// While a new visit is being entered this returns the placeholder TempX000000, because
// startNewVisit puts it in the box until the first save.
QString StationFrame::visitNumber() const
{
    return Edit18->text();
}

QString StationFrame::patientName() const
{
    return Edit120->text();
}

QDate StationFrame::queueFrom() const
{
    return DateTimePicker1->date();
}

QDate StationFrame::queueTo() const
{
    return DateTimePicker2->date();
}

QString StationFrame::diseaseText() const
{
    return Edit30->text();
}

QString StationFrame::diseaseGroup() const
{
    return Edit32->text();
}

void StationFrame::setDisease(const QString &disease, const QString &group)
{
    Edit30->setText(disease);
    Edit32->setText(group);
}

// Changes only the typed text and picks no list entry. The doctor's code and share are looked up
// from this text when the header is saved.
void StationFrame::setDoctorName(const QString &name)
{
    ComboBox2->setEditText(name);
}

void StationFrame::setScreeningRemark(const QString &remark)
{
    Memo8->setPlainText(remark);
}

// The signal goes out after all three labels are set, so a listener that calls shownTotalText gets
// the new total.
void StationFrame::showLineTotals(double sum, double vat, double total)
{
    Label20->setText(moneyText(sum));
    Label25->setText(moneyText(vat));
    Label28->setText(moneyText(total));
    emit totalsShown();
}

void StationFrame::takePatient(const db::Query &patient)
{
    patientBlock().fill(patient, MaskEdit2->text());
    const QString credit = patient.text(QStringLiteral("cust_cre"));
    const int i = ComboBox3->findText(credit);
    // A credit missing from the list is kept as typed text if the box is editable. Otherwise index
    // -1 clears the choice, so the previous patient's credit does not stay on show.
    if (i >= 0 || !ComboBox3->isEditable())
        ComboBox3->setCurrentIndex(i);
    else
        ComboBox3->setEditText(credit);
    DueDateFromTerm();
    ComboBox2->setFocus();
}

void StationFrame::setDiseaseGroup(const QString &group)
{
    Edit32->setText(group);
}

// Unlike backToVisitPage, this also enables SpeedButton8 and has m_lines return to the lines
// before the page is shown.
void StationFrame::backToListedVisit()
{
    SpeedButton8->setEnabled(true);
    setToolbarShown(true);
    m_lines->backToLines();
    showPage(TabSheet1);
}

// The text as it stands in the entry box, not a QDate. An unfilled date can still hold its
// slashes, which the header save strips before testing for empty.
QString StationFrame::visitDate() const
{
    return MaskEdit2->text();
}

QString StationFrame::doctorName() const
{
    return ComboBox2->currentText();
}

QString StationFrame::patientCode() const
{
    return Edit119->text();
}

QString StationFrame::screeningRemark() const
{
    return Memo8->toPlainText();
}

void StationFrame::goToVisit(const QString &servNo)
{
    Table1->locate(QStringLiteral("serv_no"), servNo, db::Query::Exact);
}

// Each call adds a connection and replaces none, so registering twice for one command runs both
// handlers on a click. The connections end with the frame. A new Command value needs its own case,
// since button starts out null.
void StationFrame::onCommand(Command command, const std::function<void()> &handler)
{
    QAbstractButton *button = nullptr;
    switch (command) {
    case Command::Add:
        button = SpeedButton26;
        break;
    case Command::Cancel:
        button = SpeedButton30;
        break;
    case Command::Receipt:
        button = SpeedButton9;
        break;
    case Command::Search:
        button = SpeedButton1;
        break;
    case Command::Lab:
        button = SpeedButton7;
        break;
    case Command::Pictures:
        button = SpeedButton14;
        break;
    }
    connect(button, &QAbstractButton::clicked, this, handler);
}

void StationFrame::setLineCommandsShown(bool shown)
{
    Panel5->setVisible(shown);
}

QString StationFrame::shownTotalText() const
{
    return Label28->text();
}

QWidget *StationFrame::visitPagePanel() const
{
    return Panel15;
}

// Panel15 must already have a layout, as its size comes from there. The position is worked out in
// TabSheet1's coordinates.
void StationFrame::showPanelOverLines(int minWidth)
{
    // Over the lines, clear of the visit number and the patient's name above them; as high as
    // what the panel holds.
    const QPoint overLines = PageControl2->mapTo(TabSheet1, QPoint(0, 0));
    // Brings the layout up to date first, so the size hint counts widgets added while the panel
    // was hidden.
    Panel15->layout()->activate();
    // minWidth only widens: a hint of 300 by 120 with minWidth 400 gives 400 by 120, while a hint
    // 500 wide stays 500.
    Panel15->setGeometry(QRect(overLines, Panel15->sizeHint().expandedTo(QSize(minWidth, 0))));
    Panel15->raise();
    Panel15->show();
}

// Meant to be called once per frame, as every call connects the remark handler again.
void StationFrame::shapeScreeningGrid()
{
    // The stations that list the patient's screening rows show every measure of a row in the
    // grid and its remark beside it, following the chosen row.
    ScreeningGrid->setObjectName(QStringLiteral("DBGrid9"));
    m_screeningModel->setColumns({{QStringLiteral("inv_date"), QStringLiteral("วันที่ตรวจ")},
                                  {QStringLiteral("weight"), QStringLiteral("น้ำหนัก")},
                                  {QStringLiteral("height"), QStringLiteral("ส่วนสูง")},
                                  {QStringLiteral("sys"), QStringLiteral("SYS")},
                                  {QStringLiteral("dia"), QStringLiteral("DIA")},
                                  {QStringLiteral("pulse"), QStringLiteral("PULSE")},
                                  {QStringLiteral("etc1"), QStringLiteral("etc1")},
                                  {QStringLiteral("etc2"), QStringLiteral("etc2")},
                                  {QStringLiteral("etc3"), QStringLiteral("etc3")}});
    // The remark is read from the query's current row at each change and replaces whatever Memo8
    // held.
    connect(QueryFilter, &db::Query::currentChanged, this,
            [this] { setScreeningRemark(QueryFilter->text(QStringLiteral("remark"))); });
}

} // namespace stations
