#pragma once
// The lab result sheet of one visit on half a letter sheet: the patient and the doctor, the
// fifteen result lines under their lab-test captions, and the examiner. The visit number is
// copied from my_lab_serv_no when the sheet is created.

#include "db/Connection.h"
#include "platform/report/PageSetup.h"

#include <QString>
#include <QStringList>

namespace report
{
class Document;
class Report;
} // namespace report

class Tfprn_lap1
{
public:
    Tfprn_lap1();
    ~Tfprn_lap1();
    Tfprn_lap1(const Tfprn_lap1 &) = delete;
    Tfprn_lap1 &operator=(const Tfprn_lap1 &) = delete;

    report::Document render();
    void preview();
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

    QString m_servNo;
    db::Connection m_conn;
};
