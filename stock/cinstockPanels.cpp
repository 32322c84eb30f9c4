// The stock-receipt form: document delete with the counter rewrite, the authorisation panel,
// the earlier prices, the lot list, the saved banner, the pickers and the print hand-over.
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/Users.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHand.h"
#include "stock/InstockStore.h"
#include "stock/TradeKinds.h"
#include "stock/cinstock.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

// ---- document delete ----

void Tinstock::SpeedButton3Click()
{
    ui::guard([this] {
        if (!ask(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... "
                                "ยืนยันการลบหรือไม่ ? ")))
            return;
        const QString number = DBEdit2->text();
        QString error;
        bool rewritten = true;
        if (m_doc.isEmpty() || m_store->lineCount(number) > 0) {
            if (!m_doc.isEmpty())
                ui::message(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
            rewritten = m_store->rewriteCounters(m_heads, &error);
        } else if (ask(QStringLiteral("ยืนยันการลบใบสำคัญ .. "))) {
            // The header and the counters it leaves behind change together.
            if (!m_store->deleteDocument(number, m_heads, &error)) {
                ui::error(error);
                setBrowsing();
                return;
            }
            // Deleting the only document leaves the list at its start.
            m_position = qMax(0, m_count - 2);
            m_count = qMax(0, m_count - 1);
            loadList(m_position);
        } else {
            rewritten = m_store->rewriteCounters(m_heads, &error);
        }
        if (!rewritten)
            ui::message(QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    "
                                       "ผู้ใช้งานจะต้องดำเนิการเองทันที ..."));
        setBrowsing();
    });
}

// ---- authorisation panel ----

void Tinstock::openAuthorisation()
{
    Edit18->clear();
    Edit19->clear();
    for (QWidget *w : {static_cast<QWidget *>(LabelUser), static_cast<QWidget *>(Edit18),
                       static_cast<QWidget *>(LabelPass), static_cast<QWidget *>(Edit19),
                       static_cast<QWidget *>(Button16)})
        w->show();
    Button15->hide();
    Panel17->show();
    Panel17->raise();
    Edit18->setFocus();
}

void Tinstock::Button16Click()
{
    ui::guard([this] {
        // Checked as the login checks: by user name, against the stored hash.
        const QSqlRecord user = db::Query::selectOne(
            m_conn.db(),
            QStringLiteral("select USRNAME, PASSWD, AC1 from market where USRNAME = :pusrname"),
            {{QStringLiteral("pusrname"), Edit18->text()}});
        const int level = user.value(2).toInt();
        const bool granted = !user.isEmpty() && !Edit18->text().isEmpty() &&
                             users::passwordMatches(user.value(1).toString(), Edit19->text()) &&
                             level >= 1 && level <= 3;
        Edit19->clear();
        if (!granted) {
            ui::message(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
            Edit18->setFocus();
            return;
        }
        m_editAuthorised = true;
        for (QWidget *w : {static_cast<QWidget *>(LabelUser), static_cast<QWidget *>(Edit18),
                           static_cast<QWidget *>(LabelPass), static_cast<QWidget *>(Edit19),
                           static_cast<QWidget *>(Button16)})
            w->hide();
        Button15->show();
    });
}

void Tinstock::Button17Click()
{
    m_editAuthorised = false;
    Panel17->hide();
}

void Tinstock::Button15Click()
{
    Button17Click();
}

// ---- earlier prices ----

void Tinstock::Button12Click()
{
    ui::guard([this] {
        Panel18->move(380, 138);
        Button2->hide();
        Button1->hide();
        DBGrid6->hide();
        QueryPrice->setSql(
            QStringLiteral("select distinct unit_price from %1 where pro_no = :ppro_no"
                           " and attrib = :pattrib and cust_no = :pcust_no"
                           " order by unit_price")
                .arg(QLatin1String(trade::kindInfo(m_kind).lineTable)));
        QueryPrice->setParam(QStringLiteral("ppro_no"),
                             QueryProduct->text(QStringLiteral("pro_no")));
        QueryPrice->setParam(QStringLiteral("pattrib"), DBEdit17->text());
        QueryPrice->setParam(QStringLiteral("pcust_no"),
                             m_doc.value(QStringLiteral("cust_no")).toString());
        QueryPrice->open();
        Button14->setEnabled(!QueryPrice->isEmpty());
        Panel18->show();
        Panel18->raise();
    });
}

void Tinstock::Button14Click()
{
    if (!QueryPrice->isEmpty())
        Edit10->setText(text::formatFloat(QStringLiteral("#######0.00"),
                                          QueryPrice->number(QStringLiteral("unit_price"))));
    Button13Click();
}

void Tinstock::Button13Click()
{
    Panel18->hide();
    Button2->show();
    Button1->show();
}

// ---- lot list ----

void Tinstock::Button23Click()
{
    ui::guard([this] {
        Panel18->hide();
        Button2->show();
        Button1->show();
        if (DBGrid6->isVisible()) {
            DBGrid6->hide();
            Button23->setText(english() ? QStringLiteral("Open Lot-S/N")
                                        : QStringLiteral("เปิด Lot-S/N"));
            return;
        }
        const QStringList lots =
            stockonhand::lots(m_conn.db(), QueryProduct->text(QStringLiteral("pro_no")));
        DBGrid6->setRowCount(int(lots.size()));
        for (int r = 0; r < lots.size(); ++r)
            DBGrid6->setItem(r, 0, new QTableWidgetItem(lots[r]));
        if (m_lineMode != EditMode::Add) {
            const int at = int(lots.indexOf(m_line.value(QStringLiteral("attrib")).toString()));
            if (at >= 0)
                DBGrid6->selectRow(at);
        } else if (!lots.isEmpty()) {
            DBGrid6->selectRow(0);
        }
        DBGrid6->show();
        Button23->setText(english() ? QStringLiteral("Close Lot-S/N")
                                    : QStringLiteral("ปิด Lot-S/N"));
        DBGrid6->setFocus();
    });
}

bool Tinstock::takeListedLot()
{
    const QTableWidgetItem *item = DBGrid6->item(DBGrid6->currentRow(), 0);
    if (!item)
        return false;
    if (m_product.isEmpty() && !QueryProduct->isEmpty()) {
        readProduct(QueryProduct->text(QStringLiteral("pro_no")));
        takeProduct();
    }
    takeLotFromList(item->text());
    DBGrid6->hide();
    return true;
}

void Tinstock::DBGrid6CellClick()
{
    ui::guard([this] {
        if (!takeListedLot())
            return;
        Button23->setText(english() ? QStringLiteral("Open Lot-S/N")
                                    : QStringLiteral("เปิด Lot-S/N"));
        Edit5->setFocus();
    });
}

void Tinstock::DBGrid6KeyPress()
{
    ui::guard([this] {
        if (!takeListedLot())
            return;
        Button23->setText(QStringLiteral("เปิด Lot-S/N"));
        DBEdit17->setFocus();
    });
}

// ---- saved banner ----

void Tinstock::showBanner()
{
    Panel19->show();
    Panel19->raise();
    if (!Timer1->isActive())
        Timer1->start();
}

void Tinstock::Timer1Timer()
{
    Panel19->hide();
    MaskEdit1->clear();
    Timer1->stop();
}

// ---- pickers ----

void Tinstock::Button10Click()
{
    ui::guard([this] {
        ComboBox3->setFocus();
        if (trade::hasSupplier(m_kind)) {
            my_supply_caller = QStringLiteral("1");
            forms::open(QStringLiteral("TRef_Supply_Sql"));
        } else {
            my_cust_caller = QStringLiteral("1");
            forms::open(QStringLiteral("TRef_Cust_Sql"));
        }
    });
}

void Tinstock::Button26Click()
{
    ui::guard([this] {
        my_sale_caller = QStringLiteral("1");
        forms::open(QStringLiteral("TRef_Sale_Sql"));
    });
}

void Tinstock::setSupplier(const registers::SupplierChoice &c)
{
    // A register left open after the header was saved or cancelled changes nothing.
    if (m_headerMode == EditMode::Normal)
        return;
    instock_party_no = c.partyNo;
    instock_party_name = c.partyName;
    instock_party_card = c.partyCard;
    instock_party_birth = c.partyBirth;
    Edit2->setText(c.code);
    Edit3->setText(c.name);
    Edit4->setText(c.address1);
    Edit9->setText(c.address2);
    Edit11->setText(c.province);
    Edit12->setText(c.postcode);
    Edit13->setText(c.telephone);
    Edit14->setText(c.fax);
    ComboBox1->setEditText(c.creditTerm);
    DBEdit6->setText(trade::withVat(m_kind) ? QStringLiteral("0") : c.discount);
}

void Tinstock::setStaff(const QString &saleNo, const QString &saleName)
{
    if (m_headerMode == EditMode::Normal)
        return;
    instock_sale_no = saleNo;
    instock_sale_name = saleName;
    ComboBox3->setText(saleName);
}

// ---- print hand-over ----

void Tinstock::SpeedButton9Click()
{
    ui::guard([this] {
        my_print_doc_no = m_doc.value(QStringLiteral("inv_no")).toString();
        my_print_doc_kind = m_kind;
        my_print_form_kind = 1;
        // The print reads the document itself by number; a program without it prints nothing.
        if (trade::hasSupplier(m_kind) && !my_print_doc_no.isEmpty() &&
            forms::isRegistered(QStringLiteral("TfPrnORD3")))
            forms::open(QStringLiteral("TfPrnORD3"));
    });
}

void Tinstock::SpeedButton10Click()
{
    if (m_kind >= 1 && m_kind <= 4) {
        my_print_doc_kind = m_kind;
        my_print_form_kind = 2;
    }
}

void Tinstock::SpeedButton7Click() {}

void Tinstock::Image2Click()
{
    ui::guard([] { shell::open(QStringLiteral("help_clinic\\hv_in_stock.mp4")); });
}
