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
    QString clinicFile;
    QSqlDatabase db; // the bench's own connection to the clinic file
    RawSqlite *raw = nullptr;
    Size size;
    int runs = 25;
    QString thaiToday; // dd/mm/yyyy, Buddhist era
    QString day;       // the same day rebuilt as yyyymmdd

    // A finished visit of the lump-sum series, spread over the years by i.
    QString oldVisit(int i) const;
    // A patient's name that lies anywhere in a list ordered by name.
    QString someName(int i) const;
};

// Start-up, station lists, loads, pick pages, visit search, a receipt and the memory with the
// stations open (BenchStations.cpp).
void benchStations(Context &c, Report &r);
// Stock test, product card, line save and the next visit number (BenchStockOnHand.cpp).
void benchStockOnHand(Context &c, Report &r);

} // namespace bench
