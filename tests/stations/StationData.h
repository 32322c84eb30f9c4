#pragma once
// A clinic ready for the stations: series prefixes, rooms, doctors, patients, a stand-in
// patient photo, and visits placed by number, date, room and state.

#include "tests/fixtures/DataFolderFixture.h"

#include <QDate>
#include <QString>

namespace testing
{

class StationData : public DataFolderFixture
{
public:
    // Lump-sum tax mode "0" unless another is given; the shared values loaded, level 1.
    explicit StationData(const QString &taxMode = QStringLiteral("0"));

    // A visit of patient C0001 in state process, dated daysAgo days before today.
    void addVisit(const QString &servNo, int daysAgo, const QString &room, int process,
                  const QString &custNo = QStringLiteral("C0001"));
    void addLine(const QString &servNo, double sum, double taxRate = 0);
    void addScreening(const QString &servNo, const QString &date, const QString &remark,
                      const QString &custNo = QStringLiteral("C0001"));
    QVariant visitColumn(const QString &servNo, const QString &column);

    static QString thaiDate(int daysAgo);
};

} // namespace testing
