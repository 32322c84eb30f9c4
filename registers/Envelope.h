#pragma once
// The envelope of a register's row: the clinic as sender at the top left, the greeting, and
// the addressee with three address lines. One envelope per A4 page at the top.

#include "platform/report/Document.h"

#include <QString>

namespace registers
{

struct EnvelopeData {
    bool hasRow = false; // false: the register is empty and no envelope is printed
    QString clinicName, clinicAdd1, clinicAdd2, clinicAdd4, clinicZip;
    QString greeting = QStringLiteral("กรุณาส่ง");
    QString name, add1, add2, add4, zip;
};

report::Document renderEnvelope(const EnvelopeData &data);

} // namespace registers
