// The sale, purchase and quotation form: the series list, loading a document, the header with
// its party and staff, add, edit, cancel, the header save, the document delete, the search
// page and the print hand-over.
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/documents/DocumentPrintForm.h"
#include "stock/SalePrints.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/cPrnQUO3.h"
#include "stock/cPrnSV_IN8.h"
#include "stock/older/MobileStore.h"
#include "stock/older/cmobile_service.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace
{

void setModeColour(QFrame *shape, EditMode mode)
{
    const QString colour = mode == EditMode::Add    ? QStringLiteral("blue")
                           : mode == EditMode::Edit ? QStringLiteral("green")
                                                    : QStringLiteral("yellow");
    shape->setStyleSheet(QStringLiteral("background: %1;").arg(colour));
}

} // namespace

// ---- list and load ----

void Tmobile_service::reloadList(const QString &moveTo)
{
    q_master->setSql(QStringLiteral("select inv_no from %1 where substr(inv_no, 1, 5) = :mPrefix"
                                    " order by inv_no")
                         .arg(QLatin1String(m_store->headerTable())));
    q_master->setParam(QStringLiteral("mPrefix"), m_store->head());
    q_master->open();
    if (moveTo.isEmpty() ||
        !q_master->locate(QStringLiteral("inv_no"), moveTo, db::Query::PartialKey))
        q_master->last();
    Data_MasterDataChange();
}

void Tmobile_service::Data_MasterDataChange()
{
    if (!m_store)
        return;
    if (m_headerMode != EditMode::Normal)
        return; // the temporary number or the edited document stays shown
    showDocument(q_master->text(QStringLiteral("inv_no")));
}

void Tmobile_service::showDocument(const QString &invNo)
{
    m_doc = invNo.isEmpty() ? QVariantMap() : m_store->header(invNo);
    clearHeaderFields();
    if (m_doc.isEmpty()) {
        m_doc = older::MobileStore::blankHeader();
        openLines();
        recomputeTotals();
        setToolbar(m_headerMode == EditMode::Normal);
        return;
    }
    openLines();
    m_party = m_store->party(m_doc.value(QStringLiteral("cust_no")).toString());
    DBEdit2->setText(m_doc.value(QStringLiteral("inv_no")).toString());
    DBEdit1->setText(m_doc.value(QStringLiteral("inv_date")).toString());
    Edit2->setText(m_doc.value(QStringLiteral("cust_no")).toString());
    Edit3->setText(m_party.value(QStringLiteral("CUST_NAME")).toString());
    Edit4->setText(m_party.value(QStringLiteral("CUST_ADD1")).toString());
    Edit9->setText(m_party.value(QStringLiteral("CUST_ADD2")).toString());
    Edit11->setText(m_party.value(QStringLiteral("CUST_ADD4")).toString());
    Edit12->setText(m_party.value(QStringLiteral("CUST_ZIP")).toString());
    Edit13->setText(m_party.value(QStringLiteral("CUST_TEL")).toString());
    Edit14->setText(m_party.value(QStringLiteral("CUST_FAX")).toString());
    ComboBox1->setCurrentIndex(
        ComboBox1->findText(m_doc.value(QStringLiteral("cust_cre")).toString()));
    DBEdit4->setText(m_doc.value(QStringLiteral("due_date")).toString());
    ComboBox3->setCurrentIndex(
        ComboBox3->findText(m_doc.value(QStringLiteral("sale_name")).toString()));
    DBEdit3->setText(m_doc.value(QStringLiteral("ref_order")).toString());
    DBEdit6->setText(QString::number(m_doc.value(QStringLiteral("discount")).toDouble(), 'f', 2));
    recomputeTotals();
    setToolbar(m_headerMode == EditMode::Normal);
}

void Tmobile_service::clearHeaderFields()
{
    for (QLineEdit *e : {DBEdit2, DBEdit1, Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13,
                         Edit14, DBEdit4, DBEdit3, DBEdit6})
        e->clear();
    ComboBox1->setCurrentIndex(-1);
    m_party = QSqlRecord();
}

void Tmobile_service::setHeaderEditable(bool editable)
{
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(!editable);
    ComboBox1->setEnabled(editable);
    ComboBox3->setEnabled(editable);
}

void Tmobile_service::setToolbar(bool browsing)
{
    setModeColour(ShapeMode, m_headerMode);
    const bool shown = !m_doc.value(QStringLiteral("inv_no")).toString().isEmpty() &&
                       m_headerMode == EditMode::Normal;
    SpeedButton1->setEnabled(browsing);
    SpeedButton2->setEnabled(browsing);
    SpeedButton3->setEnabled(browsing && shown);
    SpeedButton4->setEnabled(browsing && shown);
    SpeedButton5->setEnabled(browsing);
    SpeedButton6->setEnabled(!browsing);
    SpeedButton8->setEnabled(!browsing);
    DBNavigator1->setEnabled(browsing);
    SpeedButton9->setEnabled(browsing && shown);
    SpeedButton10->setEnabled(browsing && shown && m_kind <= 2);
    SpeedButton7->setEnabled(browsing && shown && m_kind == 2);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setVisible(browsing);
    // The grid only shows lines: every change goes through the line panel and its checks.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setEnabled(browsing);
}

// ---- add, edit, cancel ----

void Tmobile_service::SpeedButton1Click()
{
    m_headerMode = EditMode::Add;
    setHeaderEditable(true);
    clearHeaderFields();
    m_doc = older::MobileStore::blankHeader();
    QueryLines->close();
    recomputeTotals();
    DBEdit2->setText(QStringLiteral("TEMP") +
                     QString::number(QRandomGenerator::global()->bounded(999999)));
    DBEdit1->setText(DateToThaiStr(QDate::currentDate()));
    DBEdit6->setText(QStringLiteral("0"));
    setToolbar(false);
    Panel2->hide();
    PageControl1->setCurrentWidget(fine_cust_mobile);
    chrome::setChoice(RadioGroup2Buttons, 0);
    openPartyList(true);
    Edit26->clear();
    Edit26->setFocus();
}

void Tmobile_service::SpeedButton4Click()
{
    if (m_doc.value(QStringLiteral("inv_no")).toString().isEmpty())
        return;
    m_headerMode = EditMode::Edit;
    setHeaderEditable(true);
    setToolbar(false);
    ComboBox3->setFocus();
}

void Tmobile_service::SpeedButton6Click()
{
    m_headerMode = EditMode::Normal;
    setHeaderEditable(false);
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    reloadList();
}

void Tmobile_service::SpeedButton2Click()
{
    close();
}

// ---- party ----

void Tmobile_service::openPartyList(bool byName)
{
    list_cust->setSql(QStringLiteral("select * from %1%2")
                          .arg(QLatin1String(m_store->partyTable()),
                               byName ? QStringLiteral(" order by cust_no") : QString()));
    list_cust->open();
}

void Tmobile_service::Edit2KeyPress()
{
    if (m_headerMode == EditMode::Normal)
        return;
    const QString code = Edit2->text().trimmed();
    if (code.isEmpty()) {
        Panel2->hide();
        PageControl1->setCurrentWidget(fine_cust_mobile);
        chrome::setChoice(RadioGroup2Buttons, 0);
        openPartyList(true);
        Edit26->setFocus();
        return;
    }
    if (code == QLatin1String("+"))
        return;
    const QSqlRecord party = m_store->party(code);
    if (party.isEmpty()) {
        ui::message(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    fillParty(party, false);
}

void Tmobile_service::fillParty(const QSqlRecord &party, bool picked)
{
    m_party = party;
    Edit2->setText(party.value(QStringLiteral("CUST_NO")).toString());
    Edit3->setText(party.value(QStringLiteral("CUST_NAME")).toString());
    Edit4->setText(party.value(QStringLiteral("CUST_ADD1")).toString());
    Edit9->setText(party.value(QStringLiteral("CUST_ADD2")).toString());
    Edit11->setText(party.value(QStringLiteral("CUST_ADD4")).toString());
    Edit12->setText(party.value(QStringLiteral("CUST_ZIP")).toString());
    Edit13->setText(party.value(QStringLiteral("CUST_TEL")).toString());
    Edit14->setText(party.value(QStringLiteral("CUST_FAX")).toString());
    ComboBox1->setCurrentIndex(
        ComboBox1->findText(party.value(QStringLiteral("CUST_CRE")).toString()));
    DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
    const bool noDiscount = picked ? trade::withVat(m_kind) : (m_kind == 2 || m_kind == 4);
    DBEdit6->setText(
        noDiscount ? QStringLiteral("0")
                   : QString::number(party.value(QStringLiteral("CUST_DISC")).toDouble(), 'f', 2));
    // A code typed again while editing keeps the document's own reference.
    if (m_headerMode == EditMode::Edit && !picked)
        DBEdit3->setText(m_doc.value(QStringLiteral("ref_order")).toString());
    else
        DBEdit3->clear();
}

void Tmobile_service::RadioGroup2Click()
{
    openPartyList(RadioGroup2Buttons->checkedId() != 1);
}

void Tmobile_service::Edit26KeyPress()
{
    const bool byCode = RadioGroup2Buttons->checkedId() == 1;
    if (list_cust->locate(byCode ? QStringLiteral("cust_no") : QStringLiteral("cust_name"),
                          Edit26->text(), db::Query::PartialKey))
        DBGrid1->setFocus();
    else
        Button7->setFocus();
}

void Tmobile_service::DBGrid1CellClick()
{
    const bool byCode = RadioGroup2Buttons->checkedId() == 1;
    Edit26->setText(
        list_cust->text(byCode ? QStringLiteral("cust_no") : QStringLiteral("cust_name")));
}

void Tmobile_service::Button7Click()
{
    const QString code = list_cust->text(QStringLiteral("cust_no"));
    const QSqlRecord party = code.isEmpty() ? QSqlRecord() : m_store->party(code);
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    if (party.isEmpty()) {
        ui::message(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    fillParty(party, true);
    ComboBox3->setFocus();
}

void Tmobile_service::Button3Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    Edit2->setFocus();
}

// ---- staff and due date ----

QString Tmobile_service::staffCodeOf(const QString &name) const
{
    for (int r = 0; r < QuerySale->recordCount(); ++r)
        if (QuerySale->value(r, 1).toString().compare(name, Qt::CaseInsensitive) == 0)
            return QuerySale->value(r, 0).toString();
    return QString();
}

void Tmobile_service::takeStaffAndDueDate()
{
    const QString name = ComboBox3->currentText();
    m_doc.insert(QStringLiteral("sale_no"), staffCodeOf(name));
    m_doc.insert(QStringLiteral("sale_name"), name);
    DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
}

void Tmobile_service::ComboBox1Click()
{
    if (m_headerMode == EditMode::Normal)
        return;
    takeStaffAndDueDate();
}

// ---- header save ----

bool Tmobile_service::checkHeader()
{
    if (!IsThaiDate(DBEdit1->text())) {
        ui::message(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
        return false;
    }
    if (ComboBox1->currentText().isEmpty()) {
        ui::message(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."));
        return false;
    }
    if (ComboBox3->currentText().isEmpty()) {
        ui::message(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
        return false;
    }
    PageControl1->setCurrentWidget(TabSheet1);
    bool ok = true;
    if (!CreditTermLabels().contains(ComboBox1->currentText())) {
        ui::message(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
        ComboBox1->setFocus();
        ok = false;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
        ok = false;
    }
    return ok;
}

QVariantMap Tmobile_service::headerValues() const
{
    QVariantMap v = m_doc;
    const QString term = ComboBox1->currentText();
    const QString dueDate = DueDateText(DBEdit1->text(), term);
    const QString party = Edit2->text().trimmed();
    const QString staff = ComboBox3->currentText();
    v.insert(QStringLiteral("cust_no"), party);
    v.insert(QStringLiteral("cust_name"), Edit3->text());
    // A party missing from the register keeps what the document holds.
    if (!m_party.isEmpty()) {
        v.insert(QStringLiteral("cust_card"),
                 m_party.value(QStringLiteral("CUST_CARD")).toString());
        v.insert(QStringLiteral("cust_birth"),
                 m_party.value(QStringLiteral("CUST_BIRTH")).toString());
    }
    v.insert(QStringLiteral("sale_no"), staffCodeOf(staff));
    v.insert(QStringLiteral("sale_name"), staff);
    v.insert(QStringLiteral("ref_order"), DBEdit3->text());
    v.insert(QStringLiteral("inv_date"), DBEdit1->text());
    v.insert(QStringLiteral("due_date"), dueDate);
    v.insert(QStringLiteral("tax_rate"), trade::withVat(m_kind) ? clinic::vatPercent : 0.0);
    v.insert(QStringLiteral("total"), m_totals.netSum);
    v.insert(QStringLiteral("tax"), m_totals.tax);
    v.insert(QStringLiteral("sum_total"), m_totals.grandTotal);
    v.insert(QStringLiteral("cust_cre"), term);
    v.insert(QStringLiteral("cust_disc"), overallDiscount());
    v.insert(QStringLiteral("discount"), overallDiscount());
    v.insert(QStringLiteral("fg_ok"), trade::isCashTerm(term) ? 1 : 0);
    v.insert(QStringLiteral("fg_bill"), 0);
    if (m_headerMode == EditMode::Add)
        v.insert(QStringLiteral("inv_type"), QString::number(m_kind == 8 ? 7 : m_kind));
    v.insert(QStringLiteral("p_bill"), older::mobileBillKey(dueDate, m_kind, party));
    return v;
}

void Tmobile_service::SpeedButton8Click()
{
    if (!checkHeader())
        return;
    // A discount that is no number is refused, not stored as 0.
    double discount = 0;
    if (!readOverallDiscount(discount))
        return;
    const bool adding = m_headerMode == EditMode::Add;
    if (!adding)
        m_totals = m_store->retotal(currentNumber(), discount);
    else
        m_totals = trade::documentTotals({}, m_kind, QStringLiteral("0"), discount);
    QVariantMap values = headerValues();
    QString error;
    older::MobileStore::HeaderOutcome outcome;
    if (adding) {
        std::optional<QString> firstSix;
        if (m_store->highestNumber().isEmpty()) {
            firstSix = trade::askFirstNumber();
            if (!firstSix)
                return;
        }
        outcome = m_store->addHeader(values, firstSix, &error);
    } else {
        outcome = m_store->updateHeader(values, &error);
    }
    if (outcome == older::MobileStore::HeaderOutcome::NumberUnusable) {
        ui::message(QStringLiteral("ไม่สามารถบันทึกได้ตอนนี้..."));
        return;
    }
    if (outcome == older::MobileStore::HeaderOutcome::Failed) {
        ui::message(tradeform::lockMessage());
        return;
    }
    m_headerMode = EditMode::Normal;
    setHeaderEditable(false);
    const QString number = values.value(QStringLiteral("inv_no")).toString();
    reloadList(number);
    if (!currentNumber().startsWith(number))
        ui::message(QStringLiteral("ไม่พบข้อมูล"));
}

// ---- document delete ----

void Tmobile_service::SpeedButton3Click()
{
    const QString number = m_doc.value(QStringLiteral("inv_no")).toString();
    if (number.isEmpty())
        return;
    if (!ui::yesNo(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้..."
                                  " ยืนยันการลบหรือไม่ ? ")))
        return;
    if (m_store->lineCount(number) > 0) {
        ui::message(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
        return;
    }
    if (!ui::yesNo(QStringLiteral("ยืนยันการลบใบสำคัญ .. ")))
        return;
    QString error;
    if (!m_store->deleteDocument(number, &error))
        ui::fail(error);
    reloadList();
}

// ---- search page ----

void Tmobile_service::SpeedButton5Click()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(Inv_Seek);
    chrome::setChoice(RadioGroup3Buttons, 0);
    Edit15->clear();
    RadioGroup3Click();
    Edit15->setFocus();
}

void Tmobile_service::RadioGroup3Click()
{
    Query_Search->setSql(QStringLiteral("select inv_no, inv_date, cust_name from %1"
                                        " where substr(inv_no, 1, 5) = :mPrefix order by %2")
                             .arg(QLatin1String(m_store->headerTable()),
                                  tradeform::seekColumn(RadioGroup3Buttons->checkedId())));
    Query_Search->setParam(QStringLiteral("mPrefix"), m_store->head());
    Query_Search->open();
}

void Tmobile_service::Edit15Change()
{
    Query_Search->locate(tradeform::seekColumn(RadioGroup3Buttons->checkedId()), Edit15->text(),
                         db::Query::PartialKey);
}

void Tmobile_service::Edit15KeyPress()
{
    Edit15->setText(Query_Search->text(tradeform::seekColumn(RadioGroup3Buttons->checkedId())));
}

void Tmobile_service::DBGrid4CellClick()
{
    Edit15KeyPress();
}

void Tmobile_service::Button6Click()
{
    const QString number = Query_Search->text(QStringLiteral("inv_no"));
    Query_Search->close();
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    reloadList(number);
}

// ---- print hand-over ----

void Tmobile_service::printHandOver(int formKind, int button)
{
    my_print_doc_no = m_doc.value(QStringLiteral("inv_no")).toString();
    my_print_doc_kind = m_kind;
    my_print_form_kind = formKind;
    if (m_kind <= 2)
        trade::printSaleDocument(m_line5);
    else if (m_kind <= 4)
        printouts::printAndRelease<TPrnSV_IN8>();
    else if (m_kind >= 7 && button != 7)
        printouts::printAndRelease<TPrnQUO3>();
}

void Tmobile_service::SpeedButton9Click()
{
    printHandOver(1, 9);
}

void Tmobile_service::SpeedButton10Click()
{
    printHandOver(m_kind >= 7 ? 1 : 2, 10);
}

void Tmobile_service::SpeedButton7Click()
{
    printHandOver(0, 7);
}
