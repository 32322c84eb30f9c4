/*
 * Builds a station form from a short name, shows it at a fixed size and works it through its named
 * controls. A test prepares its StationData first, opens the form, picks a visit in the list and
 * then clicks or types. A failing QVERIFY in these helpers returns from the helper alone: the
 * failure is recorded, but the calling test runs on.
 */
#pragma once
// Opening a station form on a fixture and driving its controls by name.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/frame/VisitLinesStore.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/OtherDesk.h"
#include "tests/stations/StationData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QtTest>
#include <memory>

using stations::StationFrame;
using testing::ScriptedUi;
using testing::StationData;

namespace testing
{
namespace stationframe
{
const QString rentRefusal = "มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...";

// Any name other than Rent, Drug or Serv gives TPaid, a mistyped one included.
inline std::unique_ptr<StationFrame> makeStation(const QString &form)
{
    if (form == "Rent")
        return std::make_unique<TRecieve_Rent>();
    if (form == "Drug")
        return std::make_unique<Tpaid_drug>();
    if (form == "Serv")
        return std::make_unique<TRecieve_Serv>();
    return std::make_unique<TPaid>();
}

inline std::unique_ptr<StationFrame> openStation(const QString &form)
{
    std::unique_ptr<StationFrame> w = makeStation(form);
    w->resize(1100, 760);
    w->show(); // the first activation
    return w;
}

inline QStringList listed(StationFrame &w)
{
    QStringList out;
    for (int i = 0; i < w.visitList()->recordCount(); ++i)
        out << w.visitList()->value(i, "serv_no").toString();
    return out;
}

template <class T> inline T *child(StationFrame &w, const char *name)
{
    return testing::component<T>(w, QString::fromLatin1(name));
}

// A disabled button ignores click(), so without the check a test would go on as if it had been
// pressed. QAbstractButton covers push buttons and tool buttons alike.
inline void click(StationFrame &w, const char *name)
{
    QAbstractButton *b = child<QAbstractButton>(w, name);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

// Types Thai text as key presses (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget *w, const QString &text)
{
    // Each character is sent as a press with key code 0 and the character as its text, handled
    // before sendEvent returns; no release follows.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

// Fails when the list holds no visit with exactly this number.
inline void selectVisit(StationFrame &w, const QString &servNo)
{
    QVERIFY(w.visitList()->locate("serv_no", servNo, db::Query::Exact));
}
} // namespace stationframe
} // namespace testing
