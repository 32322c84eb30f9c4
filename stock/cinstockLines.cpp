// The stock-receipt form: the line-entry panel, finding the product and lot, the checks of a
// line and its save, and the line delete.
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHand.h"
#include "stock/InstockStore.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/cinstock.h"

#include <QButtonGroup>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

namespace
{

const QString editMask = QStringLiteral("#######0.00");

double numberOf(const QLineEdit *edit)
{
    double value = 0;
    text::parseFloat(edit->text(), value);
    return value;
}

QString searchColumn(int id)
{
    switch (id) {
    case 1:
        return QStringLiteral("pro_name");
    case 2:
        return QStringLiteral("pro_group");
    default:
        return QStringLiteral("pro_no");
    }
}

QVariantMap rowMap(const db::Query *q)
{
    QVariantMap m;
    if (q->isEmpty())
        return m;
    for (const QString &f : q->fieldNames())
        m.insert(f.toLower(), q->field(f));
    return m;
}

} // namespace

void Tinstock::loadCurrentLine()
{
    m_line = rowMap(QueryLines);
}

bool Tinstock::readProduct(const QString &productNo)
{
    m_product = db::Query::selectOne(
        m_conn.db(), QStringLiteral("select * from product where pro_no = :ppro_no"),
        {{QStringLiteral("ppro_no"), productNo}});
    return !m_product.isEmpty();
}

void Tinstock::showStockFlag(bool counted)
{
    Label25->setText(counted ? QStringLiteral("<Update Stock>")
                             : QStringLiteral("<Not Update Stock>"));
    Shape4->setStyleSheet(
        counted ? QStringLiteral("#Shape4 { background: #3060ff; } QLabel { color: white; }")
                : QStringLiteral("#Shape4 { background: white; }"));
}

// ---- opening the panel ----

void Tinstock::BitBtn1Click()
{
    ui::guard([this] {
        if (m_doc.isEmpty())
            return; // lines belong to a saved document only
        m_lineMode = EditMode::Add;
        PanelTool->setEnabled(false);
        Panel8->show();
        m_line = {{QStringLiteral("inv_no"), DBEdit2->text()},
                  {QStringLiteral("pro_qty"), 1.0},
                  {QStringLiteral("earn"), 1.0},
                  {QStringLiteral("v_status"), QStringLiteral("0")},
                  {QStringLiteral("fg_bill"), 0},
                  {QStringLiteral("p_bill"), QString()},
                  {QStringLiteral("cut_stock"), QStringLiteral("0")},
                  {QStringLiteral("stk_post"), 0.0}};
        m_sPrice = 0;
        OpenLineEntry();
    });
}

void Tinstock::BitBtn3Click()
{
    ui::guard([this] {
        if (!m_editAuthorised) {
            openAuthorisation();
            return;
        }
        if (QueryLines->isEmpty()) {
            say(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No data..."));
            return;
        }
        loadCurrentLine();
        m_lineMode = EditMode::Edit;
        PanelTool->setEnabled(false);
        Panel8->show();
        OpenLineEntry();
    });
}

void Tinstock::OpenLineEntry()
{
    DBGrid6->hide();
    Panel18->hide();
    RadioGroup1Buttons->button(0)->setChecked(true);
    MaskEdit1->setEnabled(true);
    QueryProduct->setSql(
        QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_no"));
    QueryProduct->open();
    const QString lineProduct = m_line.value(QStringLiteral("pro_no")).toString();
    if (!lineProduct.isEmpty())
        QueryProduct->locate(QStringLiteral("pro_no"), lineProduct, db::Query::Exact);
    const bool lots = m_kind <= 4 || m_kind >= 7;
    for (QWidget *w : {static_cast<QWidget *>(LabelLot), static_cast<QWidget *>(DBEdit17),
                       static_cast<QWidget *>(LabelDesc2), static_cast<QWidget *>(DBEdit18)})
        w->setVisible(lots);
    if (m_lineMode == EditMode::Edit) {
        readProduct(lineProduct);
        takeProduct();
    } else {
        m_product = QSqlRecord(); // nothing is chosen until the user picks a product
        Edit5->setText(QStringLiteral("1"));
        Edit7->clear();
        Edit10->setText(QStringLiteral("0"));
        Edit6->setText(QStringLiteral("0"));
        DBEdit19->clear();
        EditSPrice->setText(text::formatFloat(editMask, 0));
        Edit1->clear();
        Edit8->clear();
        MaskEdit1->clear();
        DBEdit17->clear();
        DBEdit18->clear();
    }
    MaskEdit1->setFocus();
}

void Tinstock::MaskEdit1Enter()
{
    Edit1->show();
    DBEdit19->show();
    LabelWarn->show();
    if (m_kind <= 4) {
        m_stockFlag = QStringLiteral("1");
        showStockFlag(true);
    } else if (m_kind <= 6) {
        m_stockFlag = QStringLiteral("0");
        Label25->setText(QStringLiteral("<Not Update Stock>"));
        Shape4->setStyleSheet(QStringLiteral("#Shape4 { background: #60c060; }"));
    }
}

// ---- finding the product ----

void Tinstock::MaskEdit1KeyPress()
{
    const QString column = searchColumn(RadioGroup1Buttons->checkedId());
    if (!MaskEdit1->text().isEmpty() && QueryProduct->locate(column, MaskEdit1->text())) {
        MaskEdit1->setText(QueryProduct->text(column));
        DBGrid3CellClick();
    }
    DBGrid3->setFocus();
}

void Tinstock::DBGrid3CellClick()
{
    ui::guard([this] {
        if (QueryProduct->isEmpty())
            return;
        readProduct(QueryProduct->text(QStringLiteral("pro_no")));
        takeProduct();
    });
}

void Tinstock::RadioGroup1Click()
{
    ui::guard([this] {
        const QString column = searchColumn(RadioGroup1Buttons->checkedId());
        QueryProduct->setSql(QStringLiteral("select pro_no, pro_name, pro_group from product"
                                            " order by %1")
                                 .arg(column));
        QueryProduct->open();
        MaskEdit1->setFocus();
    });
}

void Tinstock::Button11Click()
{
    ui::guard([this] { QueryProduct->refresh(); });
}

void Tinstock::takeProduct()
{
    if (m_product.isEmpty())
        return;
    const auto p = [this](const char *c) { return m_product.value(QLatin1String(c)); };
    const bool editing = m_lineMode == EditMode::Edit;
    const double buyOrSell =
        (m_kind >= 3 && m_kind <= 6) ? p("PRO_BPRICE").toDouble() : p("PRO_SPRICE").toDouble();
    m_productLotDefault = p("LOT_DEFAULT").toString();
    QString lot, unit = p("PRO_UNIT").toString();
    double qty = 1, price = buyOrSell, discount = 0;
    QString expiry;
    if (editing) {
        // The line's own figures, whichever product it is being moved to.
        lot = m_line.value(QStringLiteral("attrib")).toString();
        unit = m_line.value(QStringLiteral("pro_unit")).toString();
        qty = m_line.value(QStringLiteral("pro_qty")).toDouble();
        price = m_line.value(QStringLiteral("unit_price")).toDouble();
        discount = m_line.value(QStringLiteral("discount")).toDouble();
        expiry = m_line.value(QStringLiteral("exp_date")).toString();
        m_sPrice = m_line.value(QStringLiteral("s_price")).toDouble();
        m_prevQty = m_line.value(QStringLiteral("pro_qty")).toDouble();
    } else {
        m_sPrice = 0;
        m_prevQty = qty;
    }
    showStockFlag(p("CUT_STOCK").toString() != QLatin1String("0"));
    const double onHand = p("PRO_TOTAL").toDouble() + m_store->onHand(p("PRO_NO").toString(), lot);
    Label15->setText(QStringLiteral("คงเหลือ : ") + text::formatFloat(editMask, onHand));
    Edit1->setText(text::formatFloat(editMask, onHand));
    Edit5->setText(text::formatFloat(QStringLiteral("#######0.##"), qty));
    Edit7->setText(unit);
    Edit10->setText(text::formatFloat(editMask, price));
    Edit6->setText(text::formatFloat(QStringLiteral("#######0.##"), discount));
    Edit8->setText(expiry);
    const QString column = searchColumn(RadioGroup1Buttons->checkedId());
    MaskEdit1->setText(column == QLatin1String("pro_name") ? p("PRO_NAME").toString()
                                                           : p("PRO_NO").toString());
    DBEdit17->setText(lot);
    DBEdit18->setText(editing ? m_line.value(QStringLiteral("attrib2")).toString() : QString());
    DBEdit19->setText(p("WARN_TERM").toString());
    EditSPrice->setText(text::formatFloat(editMask, m_sPrice));
}

void Tinstock::takeTypedProduct(const QSqlRecord &product)
{
    // Only what belongs to the product changes; the lot and the figures stay as typed.
    m_product = product;
    m_productLotDefault = product.value(QStringLiteral("LOT_DEFAULT")).toString();
    showStockFlag(product.value(QStringLiteral("CUT_STOCK")).toString() != QLatin1String("0"));
    const double onHand =
        product.value(QStringLiteral("PRO_TOTAL")).toDouble() +
        m_store->onHand(product.value(QStringLiteral("PRO_NO")).toString(), DBEdit17->text());
    Label15->setText(QStringLiteral("คงเหลือ : ") + text::formatFloat(editMask, onHand));
    Edit1->setText(text::formatFloat(editMask, onHand));
    DBEdit19->setText(product.value(QStringLiteral("WARN_TERM")).toString());
    if (Edit7->text().isEmpty())
        Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
}

void Tinstock::takeLotFromList(const QString &lot)
{
    DBEdit17->setText(lot);
    if (m_product.isEmpty())
        return;
    const QString productNo = m_product.value(QStringLiteral("PRO_NO")).toString();
    const bool editing = m_lineMode == EditMode::Edit;
    const bool sameProduct = productNo == m_line.value(QStringLiteral("pro_no")).toString();
    Panel18->hide();
    double qty = 1;
    if (editing)
        qty = sameProduct ? m_line.value(QStringLiteral("pro_qty")).toDouble() : 0;
    Edit5->setText(text::formatFloat(QStringLiteral("#######0.##"), qty));
    Edit7->setText(m_product.value(QStringLiteral("PRO_UNIT")).toString());
    DBEdit19->setText(m_product.value(QStringLiteral("WARN_TERM")).toString());
    m_sPrice = m_store->lotUnitPrice(productNo, lot);
    EditSPrice->setText(text::formatFloat(editMask, m_sPrice));
    const double price = (m_kind >= 3 && m_kind <= 6)
                             ? m_product.value(QStringLiteral("PRO_BPRICE")).toDouble()
                             : m_product.value(QStringLiteral("PRO_SPRICE")).toDouble();
    Edit10->setText(text::formatFloat(editMask, price));
    Edit6->setText(QStringLiteral("0"));
    Edit1->setText(text::formatFloat(editMask, m_store->onHand(productNo, lot)));
}

void Tinstock::Edit5KeyPress()
{
    ui::guard([this] {
        if ((m_kind == 1 || m_kind == 2) && !m_product.isEmpty()) {
            // The sale price by quantity breaks.
            const double qty = numberOf(Edit5);
            static const char *prices[] = {"PRO_SPRICE", "PRO_SP2", "PRO_SP3", "PRO_SP4",
                                           "PRO_SP5"};
            QString price;
            for (int i = 4; i >= 0; --i)
                if (qty >= m_scale[i]) {
                    price = text::formatFloat(editMask,
                                              m_product.value(QLatin1String(prices[i])).toDouble());
                    break;
                }
            Edit10->setText(price);
        }
        if (m_stockFlag == QLatin1String("1"))
            Edit10->setFocus();
        else
            Edit7->setFocus();
    });
}

// ---- the line save ----

QVariantMap Tinstock::lineValues() const
{
    const bool adding = m_lineMode == EditMode::Add;
    const auto p = [this](const char *c) { return m_product.value(QLatin1String(c)); };
    QVariantMap v = m_line;
    const trade::LineInput input{numberOf(Edit5), numberOf(Edit10), numberOf(Edit6),
                                 m_stockFlag == QLatin1String("0") ? clinic::vatPercent
                                                                   : p("TAX_RATE").toDouble()};
    const trade::LineAmounts a = trade::lineAmounts(input, m_kind, m_typeVat);
    v[QStringLiteral("inv_no")] = DBEdit2->text();
    v[QStringLiteral("of_no")] =
        adding ? my_office_no : m_doc.value(QStringLiteral("of_no")).toString();
    v[QStringLiteral("inv_date")] = m_doc.value(QStringLiteral("inv_date")).toString();
    v[QStringLiteral("inv_time")] = m_doc.value(QStringLiteral("inv_time")).toString();
    v[QStringLiteral("cust_no")] = m_doc.value(QStringLiteral("cust_no")).toString();
    v[QStringLiteral("pro_no")] = p("PRO_NO").toString();
    v[QStringLiteral("pro_name")] = p("PRO_NAME").toString();
    v[QStringLiteral("attrib")] = DBEdit17->text();
    v[QStringLiteral("attrib2")] = DBEdit18->text();
    v[QStringLiteral("pro_qty")] = input.quantity;
    v[QStringLiteral("pro_unit")] = Edit7->text();
    v[QStringLiteral("unit_price")] = input.unitPrice;
    v[QStringLiteral("earn")] = adding ? 1.0 : m_line.value(QStringLiteral("earn")).toDouble();
    // The warranty ends by the product's own term, counted from today.
    v[QStringLiteral("warn_date")] =
        TermEndText(DateToThaiStr(QDate::currentDate()), p("WARN_TERM").toString());
    v[QStringLiteral("exp_date")] = trade::isReceipt(m_kind) ? Edit8->text() : QString();
    v[QStringLiteral("discount")] = input.discountPercent;
    if (m_kind == 1 || m_kind == 2)
        v[QStringLiteral("v_status")] = m_typeVat;
    else if (adding)
        v[QStringLiteral("v_status")] = QStringLiteral("0");
    v[QStringLiteral("price")] = a.net;
    v[QStringLiteral("s_price")] = m_sPrice;
    if (adding) {
        v[QStringLiteral("fg_bill")] = 0;
        v[QStringLiteral("p_bill")] = QString();
    }
    v[QStringLiteral("tax_rate")] = input.taxRate;
    v[QStringLiteral("tax")] = a.tax;
    v[QStringLiteral("total")] = a.total;
    v[QStringLiteral("cut_stock")] = p("CUT_STOCK").toString();
    v[QStringLiteral("stk_post")] =
        m_stockFlag == QLatin1String("0")
            ? m_line.value(QStringLiteral("stk_post")).toDouble()
            : trade::linePosting(m_kind, m_line.value(QStringLiteral("stk_post")).toDouble());
    return v;
}

void Tinstock::Button2Click()
{
    ui::guard([this] {
        const QSqlRecord named = tradeform::productNamedByBox(
            m_conn.db(), m_product, MaskEdit1->text(),
            searchColumn(RadioGroup1Buttons->checkedId()) == QLatin1String("pro_name"));
        if (named.isEmpty()) {
            say(QStringLiteral("ยังไม่ได้ใส่รายการสิยค้า...."), QStringLiteral("No product data...."));
            MaskEdit1->setFocus();
            return;
        }
        if (named.value(QStringLiteral("PRO_NO")) != m_product.value(QStringLiteral("PRO_NO")))
            takeTypedProduct(named);
        // Every number first: nothing is decided on a figure that is not one.
        for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
            if (!IsNumberText(e->text()))
                return;
        for (QLineEdit *e : {Edit10, Edit6})
            tradeform::notNegative(e);
        if (trade::isReceipt(m_kind) && !EmptyOrThaiDateAccepted(Edit8->text())) {
            Edit8->setFocus();
            return;
        }
        const bool adding = m_lineMode == EditMode::Add;
        const QString productNo = m_product.value(QStringLiteral("PRO_NO")).toString();
        const QString lot = DBEdit17->text();
        const double qty = numberOf(Edit5);
        const QString duplicate =
            english() ? QStringLiteral("Duplicate Lot-NO. or SN : ") + productNo +
                            QStringLiteral("  ") + lot + QStringLiteral(" Cannot save... ")
                      : QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ (Lot No. "
                                       "จะต้องไม่ซ้ำกันภายในบิลเดียวกัน...)") +
                            productNo + QStringLiteral("  ") + lot +
                            QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
        const auto notEnough = [this] {
            say(QStringLiteral("จำนวนไม่พอ..."), QStringLiteral("Quantity not enauge..."));
        };
        if (trade::isReceipt(m_kind)) {
            if (qty <= 0) {
                say(QStringLiteral("จำนวนไม่ถูกต้อง..."), QStringLiteral("Quantity incorrect..."));
                return;
            }
            if (adding && m_store->lotReceived(DBEdit2->text(), productNo, lot)) {
                say(duplicate);
                return;
            }
        } else if (m_kind >= 5) {
            DBEdit17->clear();
        }
        if (m_kind == 1 || m_kind == 2) {
            const double limit = numberOf(Edit1) + (adding ? 0 : m_prevQty);
            if (qty > limit) {
                notEnough();
                return;
            }
        }
        instock::Store::LineWrite write;
        write.autoKey = adding ? -1 : m_line.value(QStringLiteral("auto")).toInt();
        write.values = lineValues();
        write.overallDiscount = overallDiscount();
        if (trade::isReceipt(m_kind) && adding) {
            if (ask(QStringLiteral("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "),
                    QStringLiteral("Use Lot No. or S/N as lot default ?... "))) {
                write.setLotDefault = true;
                write.lotDefault = lot;
            } else {
                say(QStringLiteral("ใช้  ") + m_productLotDefault +
                        QStringLiteral("  เป็น Lot Default..."),
                    QStringLiteral("Use  ") + m_productLotDefault +
                        QStringLiteral("  as Lot Default..."));
            }
        }
        QString error;
        switch (m_store->saveLine(write, &error)) {
        case instock::LineOutcome::Saved:
            break;
        case instock::LineOutcome::DuplicateLot:
            say(duplicate);
            return;
        case instock::LineOutcome::NotEnough:
            notEnough();
            return;
        default:
            ui::message(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ "
                                       "รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "));
            return;
        }
        showBanner();
        afterLineChange(write.autoKey);
        DBEdit17->clear();
    });
}

void Tinstock::afterLineChange(int autoKey)
{
    openLines();
    if (autoKey >= 0)
        QueryLines->locate(QStringLiteral("auto"), autoKey, db::Query::Exact);
    else
        QueryLines->last();
    loadCurrentLine();
    m_doc = m_store->header(DBEdit2->text());
    m_totals = m_store->retotal(DBEdit2->text(), overallDiscount());
    showTotals(m_totals);
}

void Tinstock::Button1Click()
{
    m_lineMode = EditMode::Normal;
    PanelTool->setEnabled(true);
    setBrowsing();
    Panel8->hide();
    Panel18->hide();
    DBGrid2->setFocus();
}

// ---- line delete ----

void Tinstock::BitBtn2Click()
{
    ui::guard([this] {
        // Taking a line out changes stock as much as editing it: the same authorisation.
        if (!m_editAuthorised) {
            openAuthorisation();
            return;
        }
        if (QueryLines->isEmpty()) {
            say(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data..."));
            return;
        }
        loadCurrentLine();
        const auto refuse = [this] {
            say(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "),
                QStringLiteral("Cannot Delete... Product not enought."));
        };
        const QString productNo = m_line.value(QStringLiteral("pro_no")).toString();
        const QString lot = m_line.value(QStringLiteral("attrib")).toString();
        if (trade::isReceipt(m_kind) &&
            m_line.value(QStringLiteral("pro_qty")).toDouble() > m_store->onHand(productNo, lot)) {
            refuse();
            return;
        }
        if (!ask(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?")))
            return;
        QString error;
        const instock::LineOutcome outcome =
            m_store->deleteLine(m_line.value(QStringLiteral("auto")).toInt(), DBEdit2->text(),
                                overallDiscount(), &error);
        if (outcome == instock::LineOutcome::NotEnough) {
            refuse();
            return;
        }
        if (outcome != instock::LineOutcome::Saved) {
            say(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."),
                QStringLiteral("Not Complete ... Try again."));
            return;
        }
        afterLineChange(-1);
        say(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted..."));
    });
}
