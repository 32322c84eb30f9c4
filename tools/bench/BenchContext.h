#pragma once
// What every figure file of the bench gets: the database of one history size, its raw side,
// the data's size, today's date texts and the runs per figure.
//
// A figure file tools/bench/Bench<Thing>.cpp declares its entry in this header and main.cpp
// calls it once per history size: void bench<Thing>(Context &, Report &).

#include "tools/bench/BenchData.h"
#include "tools/bench/BenchReport.h"
#include "tools/bench/RawSqlite.h"

#include <QSqlDatabase>

namespace bench
{

struct Context {
    QString workingFolder;
    QString dataPath;   // the data folder's prefix, as app_path.txt names it
    QString clinicFile; // the clinic database
    QString olderFile;  // the older file, dat_clinic.abs
    QSqlDatabase db;    // the bench's own connection to the clinic file
    RawFiles *raw = nullptr;
    Size size;
    int runs = 25;
    QString thaiToday; // dd/mm/yyyy, Buddhist era
    QString day;       // the same day rebuilt as yyyymmdd

    // A finished visit of the lump-sum series, spread over the years by i.
    QString oldVisit(int i) const;
    // A patient's name that lies anywhere in a list ordered by name.
    QString someName(int i) const;
};

// Start-up, station lists, loads, pick pages, visit search, a receipt and the screening desk's
// add list (BenchStations.cpp).
void benchStations(Context &c, Report &r);
// Stock test, product card, line save and the next visit number (BenchStockOnHand.cpp).
void benchStockOnHand(Context &c, Report &r);
// The stock-receipt form's document load and line save (BenchStock.cpp).
void benchStockReceipts(Context &c, Report &r);
// Every report and look-up of the visit side through its own window (BenchReports.cpp).
void benchVisitReports(Context &c, Report &r);
// The stock-side reports, the older file's among them (BenchStockReports.cpp).
void benchStockReports(Context &c, Report &r);
// The combined form's opening in fresh processes (BenchCombined.cpp).
void benchCombinedForm(Context &c, Report &r);
// The peak memory of a fresh process through a clinic's day (BenchDay.cpp).
void benchDay(Context &c, Report &r);
// The station operations on a PostgreSQL copy (BenchPostgres.cpp).
void benchPostgres(Context &c, Report &r);

// The bench's child runs of itself, called first in main: each returns -1 when this run is
// not its own, else runs and returns the exit code.
int combinedFormChild(int argc, char **argv);
int dayChild(int argc, char **argv);

} // namespace bench
