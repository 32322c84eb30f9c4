#pragma once
// A clinic database of a busy clinic over some years, written in one transaction for speed.

#include <QDate>
#include <QSqlDatabase>

namespace bench
{

struct Size {
    int years = 10;
    int visitsPerDay = 41;      // 150,000 visits in ten years
    int linesPerVisit = 4;      // plus the busy drug on every second visit
    int patientsPerYear = 3000; // 30,000 patients in ten years
    int products = 3000;
    int receiptLinesPerYear = 5000;

    int days() const { return years * 365; }
    int visits() const { return days() * visitsPerDay; }
    int patients() const { return years * patientsPerYear; }
    int receiptLines() const { return years * receiptLinesPerYear; }
};

// The series heads the settings name: "ABCD" + "1" (four visits in five) and "WXYZ" + "2".
inline const QString lumpHead = QStringLiteral("ABCD1");
inline const QString vatHead = QStringLiteral("WXYZ2");
// The drug on every second visit, in one lot.
inline const QString busyDrug = QStringLiteral("P00001");
inline const QString busyLot = QStringLiteral("L01");

// Visits run from size.years before today up to today, each with its screening row; the
// visits of the last two days wait at the stations (states 0 to 2), older ones are finished.
// Two thirds of the products keep stock, in five lots each. The settings name the series.
void fill(QSqlDatabase db, const Size &size, const QDate &today);

// Fills the older file in proportion to the clinic file that fill() has written
// (BenchOlderFile.cpp).
void fillOlderFile(const QString &olderFile, const QString &clinicFile);

// Product i's code and one of its lots.
QString productNo(int i);
QString lotOf(int product);
QString patientName(int patient);

} // namespace bench
