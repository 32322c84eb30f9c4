#pragma once
// The lab result sheet of one visit on half a letter sheet: the patient and the doctor, the
// fifteen result lines under their lab-test captions, and the examiner. The visit number is
// copied from my_lab_serv_no when the sheet is created.

#include "platform/report/PageSetup.h"
#include "printouts/PrintForm.h"

#include <QString>
#include <QStringList>

class Tfprn_lap1 : public printouts::PrintForm
{
public:
    Tfprn_lap1();

    // The page the sheet prints on: half a letter sheet, its margins from the print offsets.
    report::PageSetup pageSetup();

private:
    struct Sheet {
        QString custNo, custName, doctor, examiner;
        QStringList captions, results; // lines 1 to 15
        double prnTop = 0, prnLeft = 0;
    };
    Sheet readSheet();
    static report::PageSetup pageFor(const Sheet &s);
    void layout(report::Report &report, const Sheet &s) const;
    // Reads the sheet afresh and lays the page out anew for each rendering.
    void layOutAnew();

    QString m_servNo;
};
