/*
 * Maps a layout setting to a receipt form and runs its preview. The setting text passes through
 * layoutNumber, then a station or counter table, and printReceipt creates the form or reports that
 * there is none. Unusable settings become -1 and then None, so one check covers them all.
 */
#include "printouts/receipts/ReceiptDispatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/receipts/cPrnDO5.h"
#include "printouts/receipts/crOut2.h"
#include "printouts/receipts/crOut3.h"
#include "printouts/receipts/crOut4.h"
#include "printouts/receipts/crOut5.h"
#include "printouts/receipts/crOutSLIP.h"
#include "printouts/receipts/crOutSLIP25.h"

namespace printouts
{

namespace
{

using K = ReceiptKind;

// Setting value 0 to 5 -> form; anything else prints no receipt.
constexpr K stationMap[] = {K::TrOut5, K::TrOut2,    K::TrOut3,
                            K::TrOut4, K::TrOutSLIP, K::TrOutSLIP25};
// Not the station order: 2 gives TrOut4 here and TrOut3 at a station, 3 the reverse; 0 and 4 share
// TPrnDO5, and 5 has no form.
constexpr K counterMap[] = {K::TPrnDO5, K::TrOut2, K::TrOut4, K::TrOut3, K::TPrnDO5, K::None};

// The parameter type fixes the length at six, so a shorter or longer table does not compile.
K fromMap(const K (&map)[6], int layout)
{
    return layout >= 0 && layout < 6 ? map[layout] : K::None;
}

} // namespace

ReceiptKind stationReceipt(int layout)
{
    return fromMap(stationMap, layout);
}

ReceiptKind counterReceipt(int layout)
{
    return fromMap(counterMap, layout);
}

// " 3 " gives 3; "2.5" or "abc" gives -1, which fromMap turns into None.
int layoutNumber(const QString &setting)
{
    bool ok = false;
    const int n = setting.trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString receiptClassName(ReceiptKind kind)
{
    switch (kind) {
    case K::None:
        return QString();
    case K::TrOut5:
        return QStringLiteral("TrOut5");
    case K::TPrnDO5:
        return QStringLiteral("TPrnDO5");
    case K::TrOut2:
        return QStringLiteral("TrOut2");
    case K::TrOut3:
        return QStringLiteral("TrOut3");
    case K::TrOut4:
        return QStringLiteral("TrOut4");
    case K::TrOutSLIP:
        return QStringLiteral("TrOutSLIP");
    case K::TrOutSLIP25:
        return QStringLiteral("TrOutSLIP25");
    }
    return QString();
}

std::unique_ptr<ReceiptForm> createReceipt(ReceiptKind kind)
{
    switch (kind) {
    case K::None:
        return nullptr;
    case K::TrOut5:
        return std::make_unique<TrOut5>();
    case K::TPrnDO5:
        return std::make_unique<TPrnDO5>();
    case K::TrOut2:
        return std::make_unique<TrOut2>();
    case K::TrOut3:
        return std::make_unique<TrOut3>();
    case K::TrOut4:
        return std::make_unique<TrOut4>();
    case K::TrOutSLIP:
        return std::make_unique<TrOutSLIP>();
    case K::TrOutSLIP25:
        return std::make_unique<TrOutSLIP25>();
    }
    return nullptr;
}

bool printReceipt(ReceiptKind kind, const QString &setting)
{
    // Must come before the creation below, since createReceipt returns null for None and the
    // result is used unchecked.
    if (kind == K::None) {
        ui::message(QStringLiteral("ไม่มีแบบใบเสร็จสำหรับรูปแบบที่ตั้งไว้ (%1) จึงไม่ได้พิมพ์ใบเสร็จ")
                        .arg(setting.trimmed()));
        return false;
    }
    // The form is owned inside the lambda, so it is destroyed when preview() returns or throws.
    return ui::guard([&] {
        const std::unique_ptr<ReceiptForm> form = createReceipt(kind);
        form->preview();
    });
}

bool printStationReceipt(const QString &appOut)
{
    return printReceipt(stationReceipt(layoutNumber(appOut)), appOut);
}

bool printCounterReceipt(const QString &setting)
{
    return printReceipt(counterReceipt(layoutNumber(setting)), setting);
}

} // namespace printouts
