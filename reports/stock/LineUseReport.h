#pragma once
// The lines of a date range and one tax kind with their five totals (before tax, header
// discount, after discount, tax, net) and the four layouts: portrait and landscape, each with
// the lines and a subtotal per document ("1") or one line per document ("2"). The drug-use
// reports run it over the visit lines, the purchase and sale report over the trade documents.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace reports
{

// The field names a layout prints, by role.
struct LineRoles {
    QString doc, date, party, item, qty, price, disc, sum, tax, total;
};

class LineUseReport : public ReportFrame
{
    Q_OBJECT
public:
    LineUseReport(const QString &objectName, const QString &caption, int previews,
                  QWidget *parent = nullptr);

    QGroupBox *RadioGroup1; // tax kind: ภาษีเหมาจ่าย (0) or ภาษีมูลค่าเพิ่ม (1)
    QButtonGroup *taxKind;  // the buttons of RadioGroup1
    QLabel *Label12;        // รวม: before tax
    QLabel *Label10;        // ส่วนลดรวม: header discount (lump-sum kind)
    QLabel *Label7; // หลังหักส่วนลดรวม: after discount (lump-sum kind)
    QLabel *Label6;            // ภาษี: tax (VAT kind)
    QLabel *Label8;            // รวมสุทธิ: net
    QPushButton *SpeedButton3; // &ประมวลผล: RunReport
    QPushButton *SpeedButton4; // รายงาน 1
    QPushButton *SpeedButton5; // รายงานสรุป 1 (absent when the report has one preview)
    QPushButton *SpeedButton6; // รายงาน 2
    QPushButton *SpeedButton7; // รายงานสรุป 2
    QPushButton *SpeedButton8; // Export
    QPushButton *SpeedButton1; // เ&ลิก

    struct Totals {
        double beforeTax = 0, discount = 0, afterDiscount = 0, tax = 0, net = 0;
    };
    const Totals &totals() const { return m_totals; }
    QString title() const { return m_title; }

public slots:
    void RunReport();
    void ShowTotalsByTaxKind();

protected:
    // The lines statement into Query1 (fields, tables, range and tax kind, order).
    void statement() override = 0;
    // The header discount of the range and tax kind as one statement into Query2.
    virtual void discountStatement(db::Query &query) = 0;
    void afterRun() override;
    void firstActivation() override;
    void design(report::Report &report, int layout) override;

    bool lumpSum() const;
    void setTitle(const QString &title);
    QString lineTotalField, lineTaxField; // summed into the totals
    LineRoles roles;
    bool landscapeOmitsDisc = false; // the trade report leaves "ลด %" out of its summaries
    QStringList m_totalCaptions;
    QString m_partyCaption; // the landscape layout's party column caption

private:
    void showTotals();
    void listLayout2(report::Report &report, bool landscape, bool perDocument);
    Totals m_totals;
    QString m_title;
    QList<QLabel *> m_lumpOnly, m_vatOnly;
};

} // namespace reports
