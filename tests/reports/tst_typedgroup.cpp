// The disease-group report runs for the group the user typed, not for a longer group that the
// box offered while it was typed ("1" is not "10").

#include "reports/visits/cCheck_By_Group.h"
#include "tests/reports/ReportTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testing;

class TypedGroupTest : public QObject
{
    Q_OBJECT
private slots:
    void runUsesTheTypedGroup_data();
    void runUsesTheTypedGroup();
};

void TypedGroupTest::runUsesTheTypedGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("a group that begins others") << "1" << QStringList{"A0001"};
    QTest::newRow("the longer group") << "10" << QStringList{"A0002", "A0003"};
}

void TypedGroupTest::runUsesTheTypedGroup()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    fx.visit("A0002", "04/02/2567", 1, 200, {{"sick_group", "10"}});
    fx.visit("A0003", "05/02/2567", 2, 300, {{"sick_group", "10"}});
    fx.visit("A0001", "03/02/2567", 0, 100, {{"sick_group", "1"}});
    auto f = openRange<TCheck_By_Group>("TCheck_By_Group", feb(1), feb(29));
    // The list offers "10" first, as a typed "1" would be completed to.
    QVERIFY(f->Edit1->findText("10") < f->Edit1->findText("1"));
    button(f.get(), "RadioGroup2_0")->click();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->Edit1->setFocus();
    QLineEdit *box = f->Edit1->lineEdit();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f->Edit1->currentText(), typed);
    f->Button1->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), listed);
}

QTEST_MAIN(TypedGroupTest)
#include "tst_typedgroup.moc"
