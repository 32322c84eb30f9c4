#pragma once
// The SQL of a visit's header row (service) apart from its lines: the one writer of the header
// that every desk saves through, the end of a station's step, the delete of a visit with the
// rows that hang on its number, and the look-ups the saves need. The lines have their own store
// (VisitLinesStore). Writes run inside the caller's transaction.

#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitTotals.h"

#include <QSqlDatabase>
#include <QString>

namespace visitstore
{

// The bill key `pbill`: the last two digits of the year and the month of the date text, the
// series digit of the visit number, and the patient's code.
QString billKey(const QString &dateText, const QString &servNo, const QString &custNo);

// A doctor as the header keeps it: the code and the share percent.
struct Doctor {
    QString code;     // mak_no; empty when the name matches no doctor
    double share = 0; // mak_com
};
Doctor lookupDoctor(const QSqlDatabase &db, const QString &name);

// True when the visit has lines (service1 rows).
bool hasLines(const QSqlDatabase &db, const QString &servNo);

// Removes the visit, its screening rows and its lab results: a reused number must not show
// another patient's rows.
void deleteVisitRows(const QSqlDatabase &db, const QString &servNo);

enum class VisitDelete { Deleted, HasLines };
// The delete of a visit at a desk: in one transaction, its rows go and the series' counter row
// is rewritten (the recompute of the visit numbering), unless a line was saved meanwhile by
// another desk, which keeps the visit. A failure rolls back and is thrown on.
VisitDelete deleteVisit(const QSqlDatabase &db, const QString &servNo,
                        const visitnum::Series &series);

// Moves the visit from one state to the next; answers 0 when it is no longer in `from`.
int endStep(const QSqlDatabase &db, const QString &servNo, int from, int to,
            const QString &endTime);

// The header of a visit as a desk hands it over: what its boxes hold and what it looked up. The
// writer adds what follows from these (the bill key, the settled flag, the doctor's share
// amount) and stores every text as text: an empty box or a doctor not found is empty text,
// never NULL, at every desk.
struct VisitHeader {
    QString servNo;                     // serv_no, the key
    QString ofNo;                       // of_no: the clinic's number
    QString date;                       // serv_date, Date text
    QString custNo, custName, custCard; // the patient's code, name and ID-card number
    QString credit;                     // cust_cre: the credit term; "สด" is cash, settled
    QString dueDate;                    // due_date
    QString roomNo;                     // room_no
    QString symptoms;                   // damage: the complaint as told
    QString disease, diseaseGroup;      // sickness, sick_group
    QString findings, treatment;        // rem (diagnosis and orders), rem2 (treatment record)
    QString doctorName;                 // maker_name, as typed
    Doctor doctor;                      // maker_no and maker_perc, found by the name
    int taxRate = 0;                    // tax: the tax mode's VAT rate
    double discount = 0;                // discount: the overall discount as typed
    stations::VisitTotals totals;       // sum, sdisc, stax, total; the net gives for_maker
    QString goodsKind;                  // type_business; empty at a desk without the choice
};

// The settled flag fg_ok of a credit term: 1 for cash ("สด"), else 0.
int settledFlag(const QString &credit);

// The screening desk's new visit: state 0, no money, and neither a save time nor an end time,
// as no examination has been saved yet.
void insertScreenedVisit(const QSqlDatabase &db, const VisitHeader &header);
// The combined form's new visit: state 1, examined at endTime, saved now.
void insertExaminedVisit(const QSqlDatabase &db, const VisitHeader &header, const QString &endTime);
// A station's save of a listed visit (also the combined form's edit): every column of the
// header, saved now. The state and the end time are left as they stand: an end of step or a
// payment made meanwhile by another station is not undone. Answers the rows written (0: the
// visit is gone).
int rewriteHeader(const QSqlDatabase &db, const VisitHeader &header);
// The screening desk's correction: the patient, the credit term, the doctor and the room, and
// the visit back to state 0; the diagnosis, the money and the times stay. Answers the rows
// written (0: the visit is gone).
int correctScreenedVisit(const QSqlDatabase &db, const VisitHeader &header);

} // namespace visitstore
