#pragma once
// What the three screening printouts share, on top of the print-form base: the hand-over values
// copied at creation, the data read at print time (the visit's first screening record, its
// patient, the print offsets) and the half-letter page set-up. Each printout lays out its own
// band.

#include "printouts/PrintForm.h"
#include "stations/screening/FilterRecord.h"

#include <QImage>
#include <QString>

struct ScreeningSlipData {
    screening::Record record; // empty values and queue 0 when the visit has none
    QString custName, custCard, custAlg, age;
    QString damage; // symptoms of the visit row
    double prnTop = 0, prnLeft = 0;
    // clinic header, read for the sheet
    QString ofName, ofAdd1, ofAdd2, ofAdd4, ofZip, ofTel, ofFax, ofEmail, ofTaxId;
    int logo = 0;
};

// What the screening desk hands to its printouts.
struct ScreeningSlipHandOver {
    QString docNo;  // the visit number
    QString doctor; // the doctor's name as on the desk
    QString room;   // the examination room
    // The shared hand-over values my_print_doc_no, my_print_doctor and my_print_room.
    static ScreeningSlipHandOver fromGlobals();
};

class ScreeningSlip : public printouts::PrintForm
{
public:
    ScreeningSlip(); // takes the shared hand-over values
    explicit ScreeningSlip(const ScreeningSlipHandOver &handOver);

    // The patient's photo, or temp.jpg of the same folder when it cannot be loaded; a code
    // that would reach outside the folder is never used as a file name.
    static QImage photo(const QString &custNo);

protected:
    virtual QString caption() const = 0;
    virtual double rightMarginMm() const = 0;
    virtual void layout(report::Report &report) = 0;

    QString doctorLine() const;
    QString roomLine() const;

    ScreeningSlipData d;
    QString m_docNo;  // the visit number
    QString m_doctor; // the doctor's name
    QString m_room;   // the examination room

private:
    void readData();
    // Reads the data afresh and lays the page out anew for each rendering, so nothing is
    // printed twice; the preview is captioned with the printout's caption.
    void layOutAnew();
};
