// What the frame offers the pages and panels built on it, so that they need none of its
// controls.
#include "db/Query.h"
#include "db/QueryModel.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/VisitLines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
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

void StationFrame::setDoctorName(const QString &name)
{
    ComboBox2->setEditText(name);
}

void StationFrame::setScreeningRemark(const QString &remark)
{
    Memo8->setPlainText(remark);
}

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

void StationFrame::backToListedVisit()
{
    SpeedButton8->setEnabled(true);
    setToolbarShown(true);
    m_lines->backToLines();
    showPage(TabSheet1);
}

QString StationFrame::visitDate() const
{
    return MaskEdit2->text();
}

QString StationFrame::doctorName() const
{
    return ComboBox2->currentText();
}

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
    connect(QueryFilter, &db::Query::currentChanged, this,
            [this] { setScreeningRemark(QueryFilter->text(QStringLiteral("remark"))); });
}

} // namespace stations
