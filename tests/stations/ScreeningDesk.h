#pragma once
// A screening desk driven the way its user drives it, over a data folder with a few patients,
// doctors and rooms.

#include "core/Globals.h"
#include "db/Query.h"
#include "stations/screening/cFilter.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace screeningtest
{

inline QString today()
{
    const QDate d = QDate::currentDate();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.year() + 543);
}

// Prefix ABCD in the lump-sum mode; two rooms, two doctors, three patients.
inline void seedClinic(QSqlDatabase db)
{
    const QStringList sql = {
        "update servsys set PREFIX1 = 'ABCD', PREFIX2 = 'WXYZ', F_PER1 = '0'",
        "insert into room (room_no, room_name, room_div) values ('R1', 'ตรวจ 1', 'MED')",
        "insert into room (room_no, room_name, room_div) values ('R2', 'ตรวจ 2', 'DEN')",
        "insert into maker (mak_no, mak_name, mak_com) values ('D01', 'นพ.สมชาย', 10)",
        "insert into maker (mak_no, mak_name, mak_com) values ('D02', 'พญ.สมหญิง', 0)",
        "insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_sex, cust_blood,"
        " cust_alg, cust_add1, cust_add4, cust_tel, cust_cre, cust_rem) values ('C0001',"
        " 'กมล ใจดี', '1100100100011', '15/01/2543', 'ชาย', 'O', 'เพนนิซิลลิน', '1 ถนนหนึ่ง',"
        " 'เชียงใหม่', '053-111111', '30 ว.', 'แพ้ฝุ่น')",
        "insert into customer (cust_no, cust_name, cust_card, cust_cre) values ('C0002',"
        " 'ขจร สายลม', '1100100100022', 'สด')",
        "insert into customer (cust_no, cust_name, cust_card, cust_cre) values ('C0003',"
        " 'คมสัน ทองดี', '1100100100033', 'สด')",
    };
    for (const QString &s : sql)
        db::Query::execute(db, s);
}

template <typename T> T *part(QWidget &w, const char *name)
{
    return testing::component<T>(w, QString::fromLatin1(name));
}

inline void click(QWidget &w, const char *name)
{
    testing::clickComponent(w, QString::fromLatin1(name));
}

// Types text key by key (Thai included) into a cleared box.
inline void typeInto(QWidget *box, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->clear();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void type(QWidget &w, const char *name, const QString &text)
{
    typeInto(part<QLineEdit>(w, name), text);
}

struct Entry {
    QString patientName = QStringLiteral("กมล ใจดี");
    QString doctor = QStringLiteral("นพ.สมชาย");
    QString weight = "60", height = "170", sys = "120", dia = "80", pulse = "72";
    QString symptoms = QStringLiteral("ไข้ ไอ");
};

// Add: the pick page opens; the patient is found by name and taken; then the vital signs,
// the doctor and the symptoms are typed. The caller presses Save.
inline void enterNewVisit(QWidget &w, const Entry &e)
{
    click(w, "SpeedButton26");
    QLineEdit *search = part<QLineEdit>(w, "Edit6");
    typeInto(search, e.patientName);
    QTest::keyClick(search, Qt::Key_Return);
    click(w, "Button5");
    type(w, "Edit33", e.weight);
    type(w, "Edit37", e.height);
    type(w, "Edit34", e.sys);
    type(w, "Edit35", e.dia);
    type(w, "Edit36", e.pulse);
    part<QComboBox>(w, "ComboBox2")->setEditText(e.doctor);
    type(w, "Edit126", e.symptoms);
}

inline void addVisit(QWidget &w, const Entry &e = Entry())
{
    enterNewVisit(w, e);
    click(w, "Button29");
}

// The shared values of a desk on a clinic file, as after start-up and a login at level.
inline void deskGlobals(const QString &clinicFile, const QString &dataPath, int level)
{
    my_conn_string = clinicFile;
    my_app_path = dataPath;
    my_dataset_no =
        testing::DataFolderFixture::onPostgres() ? QStringLiteral("2") : QStringLiteral("3");
    main_user_level = level;
}

} // namespace screeningtest
