// The sale, purchase and quotation form: the line panel with its product look-up, the stock
// figure and check of this file, the line save and delete, and the document's totals.
#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/older/MobileStore.h"
#include "stock/older/cmobile_service.h"

#include <QButtonGroup>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace
{

const QString totalMask = QStringLiteral("##,###,##0.00");
const QString notEnough = QStringLiteral("จำนวนไม่พอ...");

// A typed figure through the program's one number parser; 0 when it is none (the checks
// before a save refuse such a text first).
double number(const QLineEdit *e)
{
    double value = 0;
    text::parseFloat(e->text(), value);
    return value;
}

bool sellingKind(int kind)
{
    return kind <= 2 || kind >= 7;
}

} // namespace

// ---- lines and totals ----

void Tmobile_service::openLines()
{
    QueryLines->setSql(QStringLiteral("select * from %1 where inv_no = :m_inv_no order by auto")
                           .arg(QLatin1String(m_store->lineTable())));
    QueryLines->setParam(QStringLiteral("m_inv_no"), m_doc.value(QStringLiteral("inv_no")));
    QueryLines->open();
}

double Tmobile_service::overallDiscount() const
{
    return number(DBEdit6);
}

bool Tmobile_service::readOverallDiscount(double &value) const
{
    // A field left empty (no document shown, or the discount wiped) is no discount.
    value = 0;
    if (DBEdit6->text().trimmed().isEmpty() || text::parseFloat(DBEdit6->text(), value))
        return true;
    ui::message(QStringLiteral("กำลัง Initial ระบบ สำหรับข้อมูลเริ่มต้นเท่านั้น ..."));
    return false;
}

bool Tmobile_service::recomputeTotals()
{
    double discount = 0;
    if (!readOverallDiscount(discount))
        return false; // the totals shown stay those of the last discount that was a number
    QVector<trade::LineInput> lines;
    for (int r = 0; QueryLines->isOpen() && r < QueryLines->recordCount(); ++r)
        lines.append({QueryLines->value(r, QStringLiteral("pro_qty")).toDouble(),
                      QueryLines->value(r, QStringLiteral("unit_price")).toDouble(),
                      QueryLines->value(r, QStringLiteral("discount")).toDouble(),
                      QueryLines->value(r, QStringLiteral("tax_rate")).toDouble()});
    m_totals = trade::documentTotals(lines, m_kind, QStringLiteral("0"), discount);
    Label13->setText(text::formatFloat(totalMask, m_totals.netSum));
    Label16->setText(text::formatFloat(totalMask, m_totals.tax));
    Label19->setText(text::formatFloat(totalMask, m_totals.headerDiscount));
    Panel3->setText(text::formatFloat(totalMask, m_totals.grandTotal));
    return true;
}

// ---- add, edit, cancel a line ----

void Tmobile_service::openProductList()
{
    const bool byName = RadioGroup1Buttons->checkedId() == 1;
    QueryProduct->setSql(QStringLiteral("select pro_no, pro_name from product order by %1")
                             .arg(byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no")));
    QueryProduct->open();
}

void Tmobile_service::BitBtn1Click()
{
    if (currentNumber().left(4) != m_store->prefix() ||
        m_doc.value("inv_no").toString().isEmpty()) {
        ui::message(QStringLiteral("ยังไม่สามารถเพิ่มรายการสินค้าได้..."));
        return;
    }
    m_lineMode = EditMode::Add;
    m_lineAuto = -1;
    m_line = {{QStringLiteral("inv_no"), currentNumber()},
              {QStringLiteral("pro_qty"), 1.0},
              {QStringLiteral("earn"), 1.0}};
    m_product = QSqlRecord();
    Panel2->setEnabled(false);
    chrome::setChoice(RadioGroup1Buttons, 0);
    Label14->setText(QStringLiteral("รหัสสินค้า "));
    if (!QueryProduct->isOpen() || QueryProduct->isEmpty())
        openProductList();
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(RadioGroup1),
                       static_cast<QWidget *>(DBGrid3)})
        w->setEnabled(true);
    for (QLineEdit *e : {MaskEdit1, DBEdit17, DBEdit18, DBEdit19, Edit7})
        e->clear();
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    ShapeLine->setStyleSheet(QStringLiteral("background: blue;"));
    Panel8->show();
    Panel8->raise();
    MaskEdit1->setFocus();
}

void Tmobile_service::BitBtn3Click()
{
    if (QueryLines->isEmpty()) {
        ui::message(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    m_lineMode = EditMode::Edit;
    m_line.clear();
    for (const QString &f : QueryLines->fieldNames())
        m_line.insert(f.toLower(), QueryLines->field(f));
    m_lineAuto = m_line.value(QStringLiteral("auto")).toInt();
    Panel2->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(RadioGroup1),
                       static_cast<QWidget *>(DBGrid3)})
        w->setEnabled(false);
    Edit5->setText(QString::number(m_line.value(QStringLiteral("pro_qty")).toDouble()));
    Edit6->setText(QString::number(m_line.value(QStringLiteral("discount")).toDouble()));
    MaskEdit1->setText(m_line.value(QStringLiteral("pro_no")).toString());
    DBEdit17->setText(m_line.value(QStringLiteral("attrib")).toString());
    DBEdit18->setText(m_line.value(QStringLiteral("attrib2")).toString());
    DBEdit19->clear();
    Edit10->setText(QString::number(m_line.value(QStringLiteral("unit_price")).toDouble()));
    Edit7->setText(m_line.value(QStringLiteral("pro_unit")).toString());
    ShapeLine->setStyleSheet(QStringLiteral("background: green;"));
    m_product = QSqlRecord();
    if (readProduct(m_line.value(QStringLiteral("pro_no")).toString(), false, false))
        showProduct();
    else
        showStockFlag(m_line.value(QStringLiteral("stk_post")).toDouble() > 0);
    Panel8->show();
    Panel8->raise();
    Edit5->setFocus();
}

void Tmobile_service::closeLinePanel()
{
    m_lineMode = EditMode::Normal;
    Panel2->setEnabled(true);
    Panel8->hide();
    DBGrid2->setFocus();
}

void Tmobile_service::Button1Click()
{
    closeLinePanel();
}

// ---- product look-up ----

bool Tmobile_service::readProduct(const QString &value, bool byName, bool partial)
{
    QString sql = QStringLiteral("Select * from Product ");
    QString param = value;
    if (!byName) {
        sql += QStringLiteral(" where Pro_No =:m_Pro_No ");
    } else if (partial) {
        sql += QStringLiteral(" where Pro_Name like :m_Pro_No ");
        param += QLatin1Char('%');
    } else {
        sql += QStringLiteral(" where Pro_Name =:m_Pro_No ");
    }
    const QSqlRecord r =
        db::Query::selectOne(Database1.db(), sql, {{QStringLiteral("m_Pro_No"), param}});
    if (r.isEmpty())
        return false;
    m_product = r;
    return true;
}

void Tmobile_service::showStockFlag(bool counted)
{
    m_stockCounted = counted;
    LabelStock->setText(counted ? QStringLiteral(" ปรับ Stock สินค้า")
                                : QStringLiteral(" ยังไม่ปรับ Stock สินค้า"));
    ShapeStock->setStyleSheet(counted ? QStringLiteral("background: blue;")
                                      : QStringLiteral("background: green;"));
}

void Tmobile_service::showProduct()
{
    showStockFlag(true);
    const QString code = m_product.value(QStringLiteral("PRO_NO")).toString();
    const double available =
        m_store->shownAvailable(code, m_lineMode == EditMode::Edit ? m_lineAuto : -1);
    Edit1->setText(QString::number(available));
    Shape5->setStyleSheet(m_product.value(QStringLiteral("TAX_RATE")).toDouble() > 0
                              ? QStringLiteral("background: red;")
                              : QStringLiteral("background: white;"));
    Edit7->setText(m_product.value(QStringLiteral("PRO_UNIT")).toString());
    Edit10->setText(QString::number(m_product
                                        .value(sellingKind(m_kind) ? QStringLiteral("PRO_SPRICE")
                                                                   : QStringLiteral("PRO_BPRICE"))
                                        .toDouble()));
    DBEdit19->setText(m_product.value(QStringLiteral("WARN_TERM")).toString());
    DBEdit17->setFocus();
}

void Tmobile_service::takeTypedProduct(const QSqlRecord &product)
{
    // Only what belongs to the product changes; the figures stay as typed.
    m_product = product;
    showStockFlag(true);
    Edit1->setText(QString::number(
        m_store->shownAvailable(product.value(QStringLiteral("PRO_NO")).toString(), -1)));
    Shape5->setStyleSheet(product.value(QStringLiteral("TAX_RATE")).toDouble() > 0
                              ? QStringLiteral("background: red;")
                              : QStringLiteral("background: white;"));
    Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
}

void Tmobile_service::MaskEdit1Enter()
{
    if (m_lineMode != EditMode::Add)
        return;
    showStockFlag(m_kind <= 4);
}

void Tmobile_service::MaskEdit1Change()
{
    const bool byName = RadioGroup1Buttons->checkedId() == 1;
    QueryProduct->locate(byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no"),
                         MaskEdit1->text(), db::Query::PartialKey);
}

void Tmobile_service::MaskEdit1KeyPress()
{
    QString typed = MaskEdit1->text();
    if (typed.isEmpty())
        return;
    const bool byName = RadioGroup1Buttons->checkedId() == 1;
    const QString column = byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
    // The highlighted product completes the text only when it matches what was typed.
    const QString highlighted = QueryProduct->text(column);
    if (highlighted.startsWith(typed))
        typed = highlighted;
    MaskEdit1->setText(typed);
    if (!readProduct(typed, byName, true)) {
        ui::message(QStringLiteral("ไม่พบข้อมูลนี้..."));
        MaskEdit1->setFocus();
        return;
    }
    QueryProduct->locate(QStringLiteral("pro_no"), m_product.value(QStringLiteral("PRO_NO")),
                         db::Query::Exact);
    Edit5->setText(QStringLiteral("1"));
    showProduct();
    if (byName)
        DBGrid3->setFocus();
}

void Tmobile_service::DBGrid3CellClick()
{
    const bool byName = RadioGroup1Buttons->checkedId() == 1;
    const QString value =
        QueryProduct->text(byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no"));
    if (value.isEmpty() || !readProduct(value, byName, false))
        return;
    MaskEdit1->setText(value);
    Edit5->setText(QStringLiteral("1"));
    showProduct();
}

void Tmobile_service::DBGrid3KeyPress()
{
    DBGrid3CellClick();
    DBEdit17->setFocus();
}

void Tmobile_service::RadioGroup1Click()
{
    MaskEdit1->clear();
    openProductList();
    Label14->setText(RadioGroup1Buttons->checkedId() == 1 ? QStringLiteral("ชื่อสินค้า ")
                                                          : QStringLiteral("รหัสสินค้า "));
    MaskEdit1->setFocus();
}

void Tmobile_service::Button10Click()
{
    openProductList();
}

void Tmobile_service::Edit5KeyPress()
{
    Edit5Exit();
    if (m_stockCounted)
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void Tmobile_service::Edit5Exit()
{
    if (m_lineMode == EditMode::Normal || m_kind > 2 || m_product.isEmpty())
        return;
    Edit10->setText(QString::number(m_product.value(QStringLiteral("PRO_SPRICE")).toDouble()));
}

void Tmobile_service::DBGrid2KeyPress()
{
    // Enter steps through the first six columns and back to the first.
    const QModelIndex at = DBGrid2->currentIndex();
    const int next = at.isValid() && at.column() < 5 ? at.column() + 1 : 0;
    DBGrid2->setCurrentIndex(LinesModel->index(at.isValid() ? at.row() : 0, next));
}

// ---- save and delete a line ----

bool Tmobile_service::checkLineNumbers()
{
    for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
        if (!IsNumberText(e->text().trimmed()))
            return false;
    if (number(Edit5) <= 0) {
        ui::message(QStringLiteral("จำนวนต้องมากกว่า 0 ..."));
        Edit5->setFocus();
        return false;
    }
    return true;
}

QVariantMap Tmobile_service::lineValues() const
{
    QVariantMap v = m_line;
    const bool withProduct = !m_product.isEmpty();
    if (withProduct) {
        v.insert(QStringLiteral("pro_no"), m_product.value(QStringLiteral("PRO_NO")).toString());
        v.insert(QStringLiteral("pro_name"),
                 m_product.value(QStringLiteral("PRO_NAME")).toString());
        v.insert(QStringLiteral("pro_unit"),
                 m_product.value(QStringLiteral("PRO_UNIT")).toString());
        v.insert(QStringLiteral("tax_rate"),
                 m_product.value(QStringLiteral("TAX_RATE")).toDouble());
        v.insert(QStringLiteral("cut_stock"),
                 m_product.value(QStringLiteral("CUT_STOCK")).toString());
    }
    const trade::LineInput input{number(Edit5), number(Edit10), number(Edit6),
                                 v.value(QStringLiteral("tax_rate")).toDouble()};
    const trade::LineAmounts a = trade::lineAmounts(input, m_kind, QStringLiteral("0"));
    v.insert(QStringLiteral("inv_no"), currentNumber());
    v.insert(QStringLiteral("attrib"), DBEdit17->text());
    v.insert(QStringLiteral("attrib2"), DBEdit18->text());
    v.insert(QStringLiteral("pro_qty"), input.quantity);
    v.insert(QStringLiteral("unit_price"), input.unitPrice);
    v.insert(QStringLiteral("discount"), input.discountPercent);
    v.insert(QStringLiteral("warn_date"),
             TermEndText(DateToThaiStr(QDate::currentDate()), DBEdit19->text()));
    v.insert(QStringLiteral("price"), a.net);
    v.insert(QStringLiteral("tax"), a.tax);
    v.insert(QStringLiteral("total"), a.total);
    for (const char *c : {"v_status", "p_bill"})
        if (!v.contains(QLatin1String(c)))
            v.insert(QLatin1String(c), QString());
    for (const char *c : {"s_price", "fg_bill"})
        if (!v.contains(QLatin1String(c)))
            v.insert(QLatin1String(c), 0);
    v.insert(QStringLiteral("stk_post"),
             older::mobileLinePosting(m_kind, m_stockCounted,
                                      m_line.value(QStringLiteral("stk_post")).toDouble()));
    return v;
}

void Tmobile_service::Button2Click()
{
    if (m_lineMode == EditMode::Normal)
        return;
    if (m_lineMode == EditMode::Add) {
        // The product box may have been retyped without Enter: the line is for what it shows.
        const QSqlRecord named = tradeform::productNamedByBox(
            Database1.db(), m_product, MaskEdit1->text(), RadioGroup1Buttons->checkedId() == 1);
        if (named.isEmpty()) {
            ui::message(QStringLiteral("ไม่พบข้อมูลนี้..."));
            MaskEdit1->setFocus();
            return;
        }
        if (named.value(QStringLiteral("PRO_NO")) != m_product.value(QStringLiteral("PRO_NO")))
            takeTypedProduct(named);
    }
    if (!checkLineNumbers())
        return;
    // The figure shown first; the store checks it again inside the write.
    const double qty = number(Edit5);
    const double shown = number(Edit1);
    const double oldQty = m_lineAuto >= 0 ? m_line.value(QStringLiteral("pro_qty")).toDouble() : 0;
    bool allowed = true;
    if (m_stockCounted && (m_kind == 1 || m_kind == 2))
        allowed = shown - qty >= 0;
    else if (m_stockCounted && trade::isReceipt(m_kind))
        allowed = shown - oldQty + qty >= 0;
    if (!allowed) {
        ui::message(notEnough);
        return;
    }
    older::MobileStore::LineWrite write;
    write.autoKey = m_lineAuto;
    write.values = lineValues();
    write.counted = m_stockCounted;
    write.overallDiscount = overallDiscount();
    QString error;
    switch (m_store->saveLine(write, &error)) {
    case older::LineOutcome::Saved:
        break;
    case older::LineOutcome::NotEnough:
        ui::message(notEnough);
        return;
    case older::LineOutcome::NoLine:
        ui::message(QStringLiteral("ไม่พบข้อมูล"));
        closeLinePanel();
        openLines();
        recomputeTotals();
        return;
    default:
        ui::message(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ "
                                   "รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "));
        return;
    }
    openLines();
    recomputeTotals();
    closeLinePanel();
}

void Tmobile_service::BitBtn2Click()
{
    if (QueryLines->isEmpty()) {
        ui::message(QStringLiteral("ไม่มีรายการให้ลบ..."));
        return;
    }
    if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    QString error;
    const older::LineOutcome outcome = m_store->deleteLine(
        QueryLines->integer(QStringLiteral("auto")), currentNumber(), overallDiscount(), &error);
    if (outcome == older::LineOutcome::NotEnough) {
        ui::message(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
        return;
    }
    if (outcome == older::LineOutcome::LineFailed)
        ui::fail(error);
    openLines();
    recomputeTotals();
}
