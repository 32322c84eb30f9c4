/*
 * Shows the visit lines stored under one customer name, with a second page of distinct names to
 * choose from. The pages have separate queries, list_cust for the names and Query1 for the lines,
 * so browsing the names leaves the loaded lines alone. Edit1 links the two: a click in either grid
 * copies a name into it, and Button2Click() searches for whatever it holds. Enter in the box or on
 * a name just prepares that search by focusing Button2, whereas SpeedButton4 goes back and runs it
 * at once.
 */
#include "reports/history/chistory_pt_cust.h"

#include "core/FormChrome.h"
#include "platform/ui/Guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;
using reports::gridColumn;

Thistory_pt_cust::Thistory_pt_cust(QWidget *parent)
    : LookupWindow(QStringLiteral("history_pt_cust"),
                   QStringLiteral(" ประวัติการใช้ยา-เวชภัณฑ์ โดยลูกค้า - คนไข้"), parent)
{
    Query1 = new db::Query(&connection(), this);
    Query1->setObjectName(QStringLiteral("Query1"));
    list_cust = new db::Query(&connection(), this);
    list_cust->setObjectName(QStringLiteral("list_cust"));
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(260);
    DBGrid2 = grid("DBGrid2", Query1,
                   QVector<db::Column>{
                       gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("ชื่อยา-เวชภัณฑ์"), 240)} +
                       reports::visitLineUseColumns());
    DBGrid2->setMinimumSize(800, 380);
    SpeedButton8 = named(new QPushButton(QStringLiteral("พิมพ์")), "SpeedButton8");
    Button1 = named(new QPushButton(QStringLiteral("ดูรายชื่อ")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("ประมวลผล")), "Button2");
    SpeedButton2 = named(new QPushButton(QStringLiteral("เลิก")), "SpeedButton2");
    const QList<QWidget *> steps = navigator(Query1);
    auto *page1 = new QWidget;
    auto *page1Layout = new QVBoxLayout(page1);
    page1Layout->addLayout(
        chrome::row({named(new QLabel(QStringLiteral("ข้อมูล ที่ต้องการค้นหา")), "Label1"), Edit1,
                     Button2, Button1}));
    page1Layout->addWidget(DBGrid2);
    page1Layout->addLayout(chrome::row(steps + QList<QWidget *>{SpeedButton8, SpeedButton2}));
    SpeedButton4 = named(new QPushButton(QStringLiteral("กลับ")), "SpeedButton4");
    DBGrid1 = grid("DBGrid1", list_cust,
                   {gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า - คนไข้"), 320)});
    auto *page2 = new QWidget;
    auto *page2Layout = new QVBoxLayout(page2);
    page2Layout->addLayout(chrome::row({SpeedButton4}));
    page2Layout->addWidget(DBGrid1);
    // Page numbers follow the order of these calls: the slots use 0 for the lines and 1 for the
    // names.
    PageControl1->addWidget(page1);
    PageControl1->addWidget(page2);
    (new QVBoxLayout(this))->addWidget(PageControl1);

    // Enter does not search by itself; it moves the focus to Button2, which is then ready to be
    // pressed from the keyboard.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button2->setFocus(); });
    connect(Button1, &QPushButton::clicked, this, &Thistory_pt_cust::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Thistory_pt_cust::Button2Click);
    // A click copies the name and stays on page two. Activation, by Enter or by the platform's
    // activating click, also returns to page one.
    connect(DBGrid1, &QTableView::clicked, this, &Thistory_pt_cust::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::activated, this, &Thistory_pt_cust::DBGrid1KeyPress);
    connect(DBGrid2, &QTableView::clicked, this, &Thistory_pt_cust::DBGrid2CellClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &Thistory_pt_cust::SpeedButton4Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Thistory_pt_cust::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Thistory_pt_cust::SpeedButton2Click);
}

void Thistory_pt_cust::firstActivation()
{
    PageControl1->setCurrentIndex(0);
}

void Thistory_pt_cust::Button2Click()
{
    ui::guard([this] {
        // Tests for equality with the whole stored name, so part of a name finds nothing; picking
        // from the list avoids retyping it. The leading " and" relies on visitLineSql() already
        // having a where clause.
        Query1->setSql(reports::visitLineSql() +
                       QStringLiteral(" and service.cust_name = :mcust_name"));
        Query1->setParam(QStringLiteral("mcust_name"), chrome::textOf(Edit1));
        Query1->open();
    });
}

void Thistory_pt_cust::Button1Click()
{
    ui::guard([this] {
        PageControl1->setCurrentIndex(1);
        // The quoted alias gives the column the exact name that DBGrid1, setWindow() and the
        // text() call in DBGrid1CellClick() ask for.
        list_cust->setSql(
            QStringLiteral(" select distinct(cust_name) as \"CUST_NAME\" from service ") +
            QStringLiteral(" order by cust_name "));
        // Every name of a long history: read a page at a time from the name index as the
        // grid shows them (each name once, so the order is total).
        list_cust->setWindow(QStringLiteral("CUST_NAME"));
        list_cust->open();
    });
}

// Also called by DBGrid1KeyPress() and SpeedButton4Click(), which do not test for an empty list
// themselves. With no names loaded, Edit1 keeps its text.
void Thistory_pt_cust::DBGrid1CellClick()
{
    if (!list_cust->isEmpty())
        Edit1->setText(list_cust->text(QStringLiteral("CUST_NAME")));
}

void Thistory_pt_cust::DBGrid1KeyPress()
{
    // Button2 is on page one, so that page is brought forward before the button is given the
    // focus.
    PageControl1->setCurrentIndex(0);
    DBGrid1CellClick();
    Button2->setFocus();
}

// The rows shown were all selected by one name, so a click puts that name back in Edit1 after the
// box has been edited.
void Thistory_pt_cust::DBGrid2CellClick()
{
    if (!Query1->isEmpty())
        Edit1->setText(Query1->text(QStringLiteral("CUST_NAME")));
}

void Thistory_pt_cust::SpeedButton4Click()
{
    PageControl1->setCurrentIndex(0);
    // Copies the current name before Button2Click() reads Edit1. If the list is empty, the search
    // runs on the text already in the box.
    DBGrid1CellClick();
    Button2Click();
}

void Thistory_pt_cust::SpeedButton8Click()
{
    ui::guard([this] {
        const QString name = Edit1->text();
        // The name is in the first heading and the second stays empty; the column passed is the
        // product, since the customer is the same on all lines.
        previewVisitLines(Query1, QStringLiteral("ประวัติการใช้ยา-เวชภัณฑ์      ชื่อลูกค้า - คนไข้ ") + name,
                          QString(),
                          {QStringLiteral("ชื่อยา-เวชภัณฑ์"), QStringLiteral("descrip"), 2.4});
        PageControl1->setCurrentIndex(0);
    });
}

void Thistory_pt_cust::SpeedButton2Click()
{
    close();
}
