#pragma once
// The visit reports that list states 0 to 2 (the treatment summary and its disease, group and
// age variants): the hidden state choice fixed at "all", its three state parameters, the
// money total of TOTAL and the two detail forms of the layout qProc (one line per visit, or
// a second line "*** " + REM2).

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;

namespace reports
{

class VisitStateReport : public ReportFrame
{
    Q_OBJECT
public:
    VisitStateReport(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;    // สถานะ: hidden and disabled, fixed at its last item
    QButtonGroup *stateChoice; // its items 0 to 3

public slots:
    void RadioGroup1Click(); // runs (nothing while set-up is pending)

protected:
    void firstActivation() override;
    // "process in (:p1, :p2, :p3)" and the three values of the state choice.
    QString stateCondition(const QString &stem = QStringLiteral("mProcess")) const;
    void bindStates(db::Query &query, const QString &stem = QStringLiteral("mProcess")) const;
    // Layout 2's second line under the detail: "*** " + REM2.
    void addRemarkLine(report::Report &report, int layout);
    // "รวมเงิน" and the total in the page footer, under the last column.
    void addMoneyFooter(report::Report &report, double left);

    // The fields the summary and its variants share, in their CSV order.
    static QVector<Field> summaryFields(const QString &table = QString());
};

} // namespace reports
