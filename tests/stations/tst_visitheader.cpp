// The visit header as each desk writes it: the screening desk's new visit and correction, the
// combined form's new visit and edit, and the examination station's save, each compared with
// the row it must leave, column by column. Every desk stores an empty box or an unknown doctor
// as empty text, never NULL, and takes the settled flag from the credit term.

#include "core/text/DateText.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/screening/cFilter.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stations/StationFrameDriver.h"

#include <QRegularExpression>
#include <QSqlRecord>

using namespace testing::stationframe;

namespace
{
const QString unknownDoctor = "หมอนอกทะเบียน";
const QString patientName = "นายทดสอบ ระบบ";
const QString symptoms = "ไข้";
const QString stampOfSave = "<date and time of the save>";
const QString timeOfSave = "<time of the save>";

enum class Desk { ScreeningNew, ScreeningCorrection, CombinedNew, CombinedEdit, Examination };

// The visit the edits work on: dated today in room R01, with the stored values that a save
// must keep or replace, and no credit term (an older row).
void storedVisit(StationData &f, int process)
{
    f.addVisit("ABCD1000002", 0, "R01", process);
    f.addLine("ABCD1000002", 100);
    f.exec("update service set cust_cre = null, rem = 'ยาเดิม', sum = 100, total = 100, "
           "serv_time = '2567-01-01 10:00:00', end_service = '10:30:00', spr_no = 'S' "
           "where serv_no = 'ABCD1000002'");
}

void saveAtScreeningDesk(Desk desk)
{
    ScriptedUi ui;
    TFilter w;
    w.resize(1366, 768);
    w.show();
    if (desk == Desk::ScreeningNew) {
        screeningtest::Entry e;
        e.patientName = patientName;
        e.doctor = unknownDoctor;
        e.symptoms = symptoms;
        screeningtest::enterNewVisit(w, e);
    } else {
        QCOMPARE(screeningtest::part<QLineEdit>(w, "Edit18")->text(), QString("ABCD1000002"));
        screeningtest::click(w, "SpeedButton27");
        screeningtest::part<QComboBox>(w, "ComboBox2")->setEditText(unknownDoctor);
    }
    screeningtest::click(w, "Button29");
    QCOMPARE(ui.texts(), QStringList{"Data Save ..."});
}

void saveAtStation(const QString &form, Desk desk)
{
    ScriptedUi ui;
    auto w = openStation(form);
    if (desk == Desk::CombinedNew) {
        click(*w, "SpeedButton26");
        auto *picker = w->findChild<stations::PatientPicker *>();
        picker->Edit6->setText(patientName);
        picker->Edit6Lookup();
        picker->Button5->click();
        child<QLineEdit>(*w, "Edit126")->setText(symptoms);
    } else {
        selectVisit(*w, "ABCD1000002");
        click(*w, "SpeedButton27");
    }
    child<QComboBox>(*w, "ComboBox2")->setEditText(unknownDoctor);
    click(*w, "Button29");
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(w->mode(), QString("normal"));
}

// The row of a visit, by column name in lower case.
QVariantMap storedRow(StationData &f, const QString &servNo)
{
    const QSqlRecord r =
        db::Query::selectOne(f.db(), "select * from service where serv_no = :n", {{"n", servNo}});
    QVariantMap row;
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), r.value(i));
    return row;
}

// What the header of a visit of patient C0001 dated today holds after a save at any desk with
// nothing typed but the doctor's name; the rows below say where a desk writes otherwise.
QVariantMap writtenByEveryDesk()
{
    const QString today = StationData::thaiDate(0);
    return {
        {"of_no", "000"},
        {"serv_date", today},
        {"cust_no", "C0001"},
        {"cust_name", patientName},
        {"cust_card", "1234567890123"},
        {"room_no", "R01"},
        {"maker_no", ""},
        {"maker_name", unknownDoctor},
        {"maker_perc", 0.0},
        {"tax", 0},
    };
}

// What a station's rewrite of the stored visit leaves: every column of the header.
QVariantMap rewrittenByAStation()
{
    QVariantMap row = writtenByEveryDesk();
    const QString today = StationData::thaiDate(0);
    row.insert(QVariantMap{
        {"pbill", today.mid(8, 2) + today.mid(3, 2) + "1C0001"},
        {"cust_cre", ""},
        {"fg_ok", 0}, // no term is no cash
        {"due_date", ""},
        {"discount", 0.0},
        {"sdisc", 0.0},
        {"stax", 0.0},
        {"damage", ""},
        {"sickness", ""},
        {"sick_group", ""},
        {"recieve_no", ""},
        {"for_maker", 0.0},
        {"eval_date", ""},
        {"fini_date", ""},
        {"recv_date", ""},
        {"sum", 100.0},
        {"total", 100.0},
        {"rem", "ยาเดิม"},
        {"rem2", ""},
        {"earnest", 0.0},
        {"service", 0.0},
        {"spart", 0.0},
        {"fp", ""},
        {"f_ok", ""},
        {"warn_term", ""},
        {"warn_date", ""},
        {"spr_no", "0"},
        {"type_business", "0"},
        {"serv_time", stampOfSave},
        {"end_service", "10:30:00"}, // the end of the step is the step's own
    });
    return row;
}

// What a new visit holds: the patient's cash term, no money yet.
QVariantMap newVisit()
{
    QVariantMap row = rewrittenByAStation();
    const QString today = StationData::thaiDate(0);
    row.insert(QVariantMap{
        {"cust_cre", "สด"},
        {"fg_ok", 1},
        {"due_date", DueDateText(today, "สด")},
        {"damage", symptoms},
        {"sum", 0.0},
        {"total", 0.0},
        {"rem", ""},
    });
    return row;
}

void compareRow(const QVariantMap &row, const QVariantMap &expected)
{
    const QRegularExpression stampForm("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    const QRegularExpression clockForm("^\\d\\d:\\d\\d:\\d\\d$");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = row.value(it.key());
        const QVariant &want = it.value();
        const QByteArray what = it.key().toUtf8() + " = " + actual.toString().toUtf8();
        if (!want.isValid()) {
            QVERIFY2(actual.isNull(), what.constData());
            continue;
        }
        QVERIFY2(!actual.isNull(), (it.key() + " is NULL").toUtf8().constData());
        if (want == stampOfSave)
            QVERIFY2(stampForm.match(actual.toString()).hasMatch(), what.constData());
        else if (want == timeOfSave)
            QVERIFY2(clockForm.match(actual.toString()).hasMatch(), what.constData());
        else if (want.typeId() == QMetaType::QString)
            QVERIFY2(actual.toString() == want.toString(), what.constData());
        else
            QVERIFY2(qFuzzyCompare(1 + actual.toDouble(), 1 + want.toDouble()), what.constData());
    }
}
} // namespace

Q_DECLARE_METATYPE(Desk)

class VisitHeaderTest : public QObject
{
    Q_OBJECT
private slots:
    void eachDeskWritesTheHeader_data();
    void eachDeskWritesTheHeader();
};

void VisitHeaderTest::eachDeskWritesTheHeader_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<int>("storedState");
    QTest::addColumn<QString>("servNo");
    QTest::addColumn<QVariantMap>("expected");

    QVariantMap screened = newVisit();
    screened.insert(QVariantMap{
        {"process", 0},
        {"spr_no", ""},            // the screening desk has no goods kind and no product yet
        {"type_business", ""},     //
        {"serv_time", QVariant()}, // no examination has been saved yet
        {"end_service", QVariant()},
    });
    QTest::newRow("screening desk, new visit")
        << Desk::ScreeningNew << -1 << "ABCD1000003" << screened;

    // The correction writes the patient, the doctor, the room and the term, and sends the
    // visit back to state 0; the rest stays as stored.
    QVariantMap corrected = writtenByEveryDesk();
    const QString today = StationData::thaiDate(0);
    corrected.insert(QVariantMap{
        {"pbill", today.mid(8, 2) + today.mid(3, 2) + "1C0001"},
        {"cust_cre", ""},
        {"fg_ok", 0},
        {"due_date", EmptyThaiDate}, // the desk's date box, as it shows an empty date
        {"damage", ""},
        {"process", 0},
        {"rem", "ยาเดิม"},
        {"sum", 100.0},
        {"spr_no", "S"},
        {"serv_time", "2567-01-01 10:00:00"},
        {"end_service", "10:30:00"},
        {"sickness", QVariant()}, // not the desk's to write
    });
    QTest::newRow("screening desk, correction")
        << Desk::ScreeningCorrection << 2 << "ABCD1000002" << corrected;

    QVariantMap examined = newVisit();
    examined.insert(QVariantMap{{"process", 1}, {"end_service", timeOfSave}});
    QTest::newRow("combined form, new visit")
        << Desk::CombinedNew << -1 << "ABCD1000003" << examined;

    QVariantMap edited = rewrittenByAStation();
    edited.insert("process", 2); // the state stays as it stands
    QTest::newRow("combined form, edit") << Desk::CombinedEdit << 2 << "ABCD1000002" << edited;

    QVariantMap examination = rewrittenByAStation();
    examination.insert("process", 0);
    QTest::newRow("examination station, save")
        << Desk::Examination << 0 << "ABCD1000002" << examination;
}

void VisitHeaderTest::eachDeskWritesTheHeader()
{
    QFETCH(Desk, desk);
    QFETCH(int, storedState);
    QFETCH(QString, servNo);
    QFETCH(QVariantMap, expected);
    StationData f;
    f.addVisit("ABCD1000001", 3, "R01", 3);
    if (storedState >= 0)
        storedVisit(f, storedState);
    else
        f.addVisit("ABCD1000002", 3, "R01", 3);
    f.exec("update que set que_srv_n = 'ABCD1000002'");

    switch (desk) {
    case Desk::ScreeningNew:
    case Desk::ScreeningCorrection:
        saveAtScreeningDesk(desk);
        break;
    case Desk::CombinedNew:
    case Desk::CombinedEdit:
        saveAtStation("Serv", desk);
        break;
    case Desk::Examination:
        saveAtStation("Rent", desk);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    compareRow(storedRow(f, servNo), expected);
}

QTEST_MAIN(VisitHeaderTest)
#include "tst_visitheader.moc"
