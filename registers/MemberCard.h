#pragma once
// The patient's member card: one card that folds in two (front and back face) at the top of
// an A4 page, in one of four layouts.

#include "platform/report/Document.h"

#include <QImage>
#include <QString>

namespace registers
{

struct MemberCardData {
    int layout = 1; // 1 to 4
    // Clinic header, already trimmed.
    QString clinicName, clinicAdd1, clinicAdd2, clinicAdd4, clinicZip, clinicTel, clinicFax,
        clinicEmail;
    QString code, card, name, birth, blood;
    QImage photo; // layouts 3 and 4
};

// "โทร. <tel>" and "  แฟกซ์. <fax>", each only when not blank.
QString cardTelephoneLine(const QString &tel, const QString &fax);

report::Document renderMemberCard(const MemberCardData &data);

} // namespace registers
