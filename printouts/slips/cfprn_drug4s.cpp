/*
 * Lays out a page of three bands in the constructor and fills it when printing starts. The
 * elements are named as they are added, and QuickRep1BeforePrint, called through the beforePrint
 * hook, later sets their texts by those names. The detail band takes its values from Query2
 * through a callback, while the doctor's name comes from Query1. A renamed element or field
 * therefore has to be changed in both methods.
 */
#include "printouts/slips/cfprn_drug4s.h"
#include "core/Globals.h"

using namespace printouts;

namespace
{
constexpr double row = 7;

report::FontSpec bold(bool underline = false)
{
    report::FontSpec f;
    f.bold = true;
    f.underline = underline;
    return f;
}

// Columns of the line list: number, drug, quantity, unit.
constexpr double colNo = 0, colDrug = 16, colQty = 130, colUnit = 160;
} // namespace

Tfprn_drug4s::Tfprn_drug4s(QWidget *parent)
    : VisitSlip(QStringLiteral("Tfprn_drug4s"), my_prescription_serv_no, parent)
{
    report::Band &head =
        m_report.addBand(report::BandKind::PageHeader, 54, QStringLiteral("PageHeaderBand1"));
    // The header is designed first because custName, looked up below, is not added in this
    // constructor. The y it returns is the row on which the column captions stand.
    const double y = designFullHeader(head, QStringLiteral("ใบสั่งยา"));
    // The doctor stands on the patient's row.
    head.addText(QStringLiteral("doctor"), QRectF(135, 29, 70, row), QString(), {},
                 Qt::AlignRight | Qt::AlignVCenter)
        .shrinkToFit = true;
    head.element(QStringLiteral("custName"))->rect.setWidth(100);
    head.addText(QStringLiteral("capLineNo"), QRectF(colNo, y, colDrug - colNo, row),
                 QStringLiteral("ลำดับ"), bold(true));
    head.addText(QStringLiteral("capDrug"), QRectF(colDrug, y, colQty - colDrug, row),
                 QStringLiteral("ชื่อยา - เวชภัณฑ์"), bold(true));
    // The width is 160 - 130 - 4 = 26, so right-aligned text ends at 156 and keeps a gap of 4
    // before the unit column. The detail field uses the same sum and so stays under its caption.
    head.addText(QStringLiteral("capQty"), QRectF(colQty, y, colUnit - colQty - 4, row),
                 QStringLiteral("จำนวน"), bold(true), Qt::AlignRight | Qt::AlignVCenter);
    head.addText(QStringLiteral("capUnit"), QRectF(colUnit, y, 45, row), QStringLiteral("หน่วยนับ"),
                 bold(true));

    report::Band &detail =
        m_report.addBand(report::BandKind::Detail, 6, QStringLiteral("DetailBand1"));
    detail.add(report::ElementKind::LineNumber, QStringLiteral("lineNo"),
               QRectF(colNo, 0, colDrug - colNo, 6));
    detail
        .addField(QStringLiteral("descrip"), QRectF(colDrug, 0, colQty - colDrug, 6),
                  QStringLiteral("descrip"))
        .shrinkToFit = true;
    detail.addField(QStringLiteral("qty"), QRectF(colQty, 0, colUnit - colQty - 4, 6),
                    QStringLiteral("qty"), {}, {}, Qt::AlignRight | Qt::AlignVCenter);
    detail.addField(QStringLiteral("u_name"), QRectF(colUnit, 0, 45, 6), QStringLiteral("u_name"));

    report::Band &foot =
        m_report.addBand(report::BandKind::PageFooter, 16, QStringLiteral("PageFooterBand1"));
    foot.addLine(QStringLiteral("footLine"), 0, 1, 205, 1);
    foot.addText(QStringLiteral("capStaffSign"), QRectF(110, 6, 22, row), QStringLiteral("เจ้าหน้าที่"),
                 bold());
    foot.addLine(QStringLiteral("staffSignLine"), 133, 12, 195, 12);
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void Tfprn_drug4s::QuickRep1BeforePrint()
{
    // Comes first, because the maker_name read from Query1 below relies on a query that this
    // method does not open itself.
    loadSlip();
    // The prescribed lines in the order they were entered.
    Query2.setSql(QStringLiteral("select * from service1 where Serv_No = :mInv_No "
                                 " and p_peru = 0 order by auto "));
    Query2.setParam(QStringLiteral("mInv_No"), m_servNo);
    Query2.open();
    // The row count is taken now, but the values are fetched from Query2 whenever the report asks
    // for a row and field. Query2 must therefore stay open on this result until the pages are
    // drawn.
    m_report.setData(Query2.recordCount(),
                     [this](int r, const QString &field) { return Query2.value(r, field); });
    setText(QStringLiteral("title"), QStringLiteral("ใบสั่งยา"));
    fillFullHeader();
    setText(QStringLiteral("doctor"),
            QStringLiteral("แพทย์ ") + Query1.text(QStringLiteral("maker_name")));
    setText(QStringLiteral("capStaffSign"), QStringLiteral("เจ้าหน้าที่"));
    applyPrintMode(fullHeaderCaptions() +
                   QStringList{QStringLiteral("doctor"), QStringLiteral("capDrug"),
                               QStringLiteral("capQty"), QStringLiteral("footLine"),
                               QStringLiteral("staffSignLine")});
}
