/*
 * Gives the visit reports their common state condition, field list, remark line and money footer.
 * A derived report places stateCondition() in its SQL and calls bindStates() for the values, then
 * calls the two layout helpers from its design(). The state choice is the shared input:
 * firstActivation() puts it on the last item, which bindStates() translates into all three states.
 */
#include "reports/visits/VisitStateReport.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>

namespace reports
{

VisitStateReport::VisitStateReport(const QString &objectName, const QString &caption,
                                   QWidget *parent)
    : ReportFrame(objectName, caption, parent)
{
    stateChoice = new QButtonGroup(this);
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("สถานะ"),
                           {QStringLiteral("0. ระหว่างซ่อม/รับแจ้ง"), QStringLiteral("1. ซ่อมเสร็จ"),
                            QStringLiteral("2. ส่งคืน/ส่งงาน "), QStringLiteral("ทุกประเภท")},
                           stateChoice);
    RadioGroup1->setVisible(false);
    RadioGroup1->setEnabled(false);
    filterBar()->addWidget(RadioGroup1);
    connect(stateChoice, &QButtonGroup::idClicked, this, &VisitStateReport::RadioGroup1Click);
    policies.moneyField = QStringLiteral("TOTAL");
}

void VisitStateReport::firstActivation()
{
    chrome::setChoice(stateChoice, 3);
    RadioGroup1Click(); // skipped: set-up is still pending
    Query2->open();
}

void VisitStateReport::RadioGroup1Click()
{
    ui::guard([this] { run(); });
}

// The default stem gives " process in (:mProcess1, :mProcess2, :mProcess3) ". The text is the same
// for every choice; only the values bound later differ.
QString VisitStateReport::stateCondition(const QString &stem) const
{
    const QString p = QStringLiteral(":") + stem;
    return QStringLiteral(" process in (") + p + QStringLiteral("1, ") + p + QStringLiteral("2, ") +
           p + QStringLiteral("3) ");
}

void VisitStateReport::bindStates(db::Query &query, const QString &stem) const
{
    const int item = stateChoice->checkedId();
    // Item 3, or -1 when nothing is checked, binds 0, 1, 2 and so lists all three states. Item 1
    // binds 1, 1, 1, which narrows the same three-value condition to state 1.
    for (int i = 0; i < 3; ++i)
        query.setParam(stem + QString::number(i + 1), item >= 0 && item < 3 ? item : i);
}

void VisitStateReport::addRemarkLine(report::Report &report, int layout)
{
    report::Band *detail = report.band(report::BandKind::Detail);
    // The remark starts at 6 mm and is 5 mm high, so it ends exactly at the 11 mm band height used
    // for layout 2. The 6 mm band of the other layout stops where the remark would begin.
    report::Element &remark =
        detail->addText(QStringLiteral("remark"), QRectF(8, 6, report.contentWidthMm() - 8, 5),
                        QString(), {QStringLiteral("CordiaUPC"), 14});
    remark.shrinkToFit = true;
    report::Report *r = &report;
    // The callback runs after this method has returned, so it captures the report's pointer and
    // the layout by value; the report must outlive its band. Reading REM2 inside it, and not here,
    // takes the remark of the row being printed.
    detail->beforePrint = [r, layout](report::Band &band) {
        band.height = layout == 2 ? 11 : 6;
        report::Element *e = band.element(QStringLiteral("remark"));
        e->enabled = layout == 2;
        e->text = layout == 2 ? QStringLiteral("*** ") + r->value(QStringLiteral("REM2")).toString()
                              : QString();
    };
}

void VisitStateReport::addMoneyFooter(report::Report &report, double left)
{
    report::Band *footer = report.band(report::BandKind::PageFooter);
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    const double width = report.contentWidthMm();
    // The caption ends 1 mm before the total starts: with left at 150 it covers 125 to 149. A left
    // below 25 would start it at a negative position.
    footer->addText(QStringLiteral("totalCaption"), QRectF(left - 25, 2, 24, 6),
                    QStringLiteral("รวมเงิน"), font, Qt::AlignRight | Qt::AlignVCenter);
    // The total is turned into text when the layout is designed, so it is the figure held at that
    // moment and does not change while printing.
    footer->addText(QStringLiteral("total"), QRectF(left, 2, width - left - 1, 6), total().text(),
                    font, Qt::AlignRight | Qt::AlignVCenter);
}

QVector<Field> VisitStateReport::summaryFields(const QString &table)
{
    QVector<Field> f;
    // The table prefix is put straight before the column name, so it must bring its own dot: "s."
    // gives "s.serv_no", while the field is still called SERV_NO. DiseaseFilterReport inserts by
    // position into this list, so the order matters beyond the CSV.
    for (const char *name : {"SERV_NO", "SERV_DATE", "CUST_NAME", "MAKER_NO", "MAKER_NAME",
                             "RECV_DATE", "TOTAL", "PROCESS", "SICKNESS", "REM2"})
        f.append({QLatin1String(name), table + QString::fromLatin1(name).toLower()});
    return f;
}

} // namespace reports
