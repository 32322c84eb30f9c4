#pragma once
// What the three screening printouts share: the hand-over values copied at creation, the data
// read at print time (the visit's first screening record, its patient, the print offsets) and
// the half-letter page set-up. Each printout lays out its own band and previews it.

#include "db/Connection.h"
#include "stations/screening/FilterRecord.h"

#include <QImage>
#include <QString>

namespace report
{
class Document;
class Report;
} // namespace report

struct ScreeningSlipData {
    screening::Record record; // empty values and queue 0 when the visit has none
    QString custName, custCard, custAlg, age;
    QString damage; // symptoms of the visit row
    double prnTop = 0, prnLeft = 0;
    // clinic header, read for the sheet
    QString ofName, ofAdd1, ofAdd2, ofAdd4, ofZip, ofTel, ofFax, ofEmail, ofTaxId;
    int logo = 0;
};

class ScreeningSlip
{
public:
    ScreeningSlip();
    virtual ~ScreeningSlip();
    ScreeningSlip(const ScreeningSlip &) = delete;
    ScreeningSlip &operator=(const ScreeningSlip &) = delete;

    report::Document render();
    void preview();

    // "ABCD1000001" as "ABCD-1-000001": prefix, tax digit, running number.
    static QString printedNumber(const QString &servNo);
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
    QString m_docNo, m_doctor, m_room;

private:
    void readData();
    db::Connection m_conn;
};
