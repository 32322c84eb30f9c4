// The sale, purchase and quotation form's document flow: the series list and its navigator,
// loading a document, the tool bar's states, the totals, add, edit, cancel, the header save,
// the document delete, the search page and the print hand-over.
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/documents/DocumentPrintForm.h"
#include "stock/SalePrints.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/cPrnQUO3.h"
#include "stock/cPrnSV_IN8.h"
#include "stock/older/MobileToolbar.h"
#include "stock/older/MobileTotalsBar.h"
#include "stock/older/cmobile_service.h"

#include <QStackedWidget>

// ---- list and load ----

void Tmobile_service::reloadList(const QString &moveTo)
{
    m_document.store().openSeries(*q_master);
    if (moveTo.isEmpty() ||
        !q_master->locate(QStringLiteral("inv_no"), moveTo, db::Query::PartialKey))
        q_master->last();
    Data_MasterDataChange();
}

void Tmobile_service::navigate(int navigation)
{
    switch (navigation) {
    case older::MobileToolbar::First:
        q_master->first();
        break;
    case older::MobileToolbar::Prior:
        q_master->prior();
        break;
    case older::MobileToolbar::Next:
        q_master->next();
        break;
    case older::MobileToolbar::Last:
        q_master->last();
        break;
    default:
        reloadList(currentNumber());
    }
}

void Tmobile_service::Data_MasterDataChange()
{
    if (!m_document.model.hasStore())
        return;
    if (!m_document.browsing())
        return; // the temporary number or the edited document stays shown
    showDocument(q_master->text(QStringLiteral("inv_no")));
}

void Tmobile_service::showDocument(const QString &invNo)
{
    trade::DocumentModel &m = m_document.model;
    m.loadHeader(invNo);
    m_header->clear();
    if (m.header().isEmpty()) {
        m.startHeader();
        m_lines->openLines();
    } else {
        m_lines->openLines();
        m_header->showDocument();
    }
    recomputeTotals();
    setToolbar(m_document.browsing());
}

void Tmobile_service::setToolbar(bool browsing)
{
    const trade::DocumentModel &m = m_document.model;
    const bool shown = !m.number().isEmpty() && m_document.browsing();
    m_toolbar->showState(m.headerMode(), browsing, shown, m_document.kind());
    m_lines->setBrowsing(browsing);
}

bool Tmobile_service::recomputeTotals()
{
    double discount = 0;
    if (!m_header->readOverallDiscount(discount))
        return false; // the totals shown stay those of the last discount that was a number
    const trade::DocumentTotals totals = trade::documentTotals(
        m_lines->lineInputs(), m_document.kind(), m_document.store().typeVat(), discount);
    m_document.model.setTotals(totals);
    m_totals->showTotals(totals);
    return true;
}

void Tmobile_service::showMainPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    m_toolbar->show();
}

// ---- add, edit, cancel ----

void Tmobile_service::SpeedButton1Click()
{
    m_document.model.setHeaderMode(EditMode::Add);
    m_header->startNew();
    m_document.model.startHeader();
    m_lines->closeLines();
    recomputeTotals();
    setToolbar(false);
    m_toolbar->hide();
    PageControl1->setCurrentWidget(m_party);
    m_party->open(true);
}

void Tmobile_service::SpeedButton4Click()
{
    if (m_document.model.number().isEmpty())
        return;
    m_document.model.setHeaderMode(EditMode::Edit);
    m_header->setEditable(true);
    setToolbar(false);
    m_header->focusStaff();
}

void Tmobile_service::SpeedButton6Click()
{
    m_document.model.setHeaderMode(EditMode::Normal);
    m_header->setEditable(false);
    showMainPage();
    reloadList();
}

void Tmobile_service::SpeedButton2Click()
{
    close();
}

// ---- header save ----

void Tmobile_service::SpeedButton8Click()
{
    if (!m_header->checkTyped())
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    if (!m_header->checkForSave())
        return;
    // A discount that is no number is refused, not stored as 0.
    double discount = 0;
    if (!m_header->readOverallDiscount(discount))
        return;
    trade::DocumentModel &m = m_document.model;
    older::MobileStore &store = m_document.store();
    const int kind = m_document.kind();
    const bool adding = m.headerMode() == EditMode::Add;
    m.setTotals(adding ? trade::documentTotals({}, kind, store.typeVat(), discount)
                       : store.retotal(currentNumber(), discount));
    QVariantMap values = m.headerValues(m_header->input());
    m_header->addPartyValues(values);
    if (adding)
        values.insert(QStringLiteral("inv_type"), QString::number(kind == 8 ? 7 : kind));
    std::optional<QString> firstSix;
    if (adding && store.highestNumber().isEmpty()) {
        firstSix = trade::askFirstNumber();
        if (!firstSix)
            return;
    }
    QString error;
    const trade::HeaderOutcome outcome = m.saveHeader(values, firstSix, &error);
    if (outcome == trade::HeaderOutcome::NumberUnusable) {
        ui::message(QStringLiteral("ไม่สามารถบันทึกได้ตอนนี้..."));
        return;
    }
    if (outcome == trade::HeaderOutcome::Failed) {
        ui::message(tradeform::lockMessage());
        return;
    }
    m_header->setEditable(false);
    const QString number = values.value(QStringLiteral("inv_no")).toString();
    reloadList(number);
    if (!currentNumber().startsWith(number))
        ui::message(QStringLiteral("ไม่พบข้อมูล"));
}

// ---- document delete ----

void Tmobile_service::SpeedButton3Click()
{
    const QString number = m_document.model.number();
    if (number.isEmpty())
        return;
    if (!ui::yesNo(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้..."
                                  " ยืนยันการลบหรือไม่ ? ")))
        return;
    if (m_document.store().lineCount(number) > 0) {
        ui::message(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
        return;
    }
    if (!ui::yesNo(QStringLiteral("ยืนยันการลบใบสำคัญ .. ")))
        return;
    QString error;
    if (!m_document.store().deleteDocument(number, &error))
        ui::fail(error);
    reloadList();
}

// ---- search page ----

void Tmobile_service::SpeedButton5Click()
{
    m_toolbar->hide();
    PageControl1->setCurrentWidget(m_search);
    m_search->open();
}

// ---- print hand-over ----

void Tmobile_service::printHandOver(int formKind, int button)
{
    const int kind = m_document.kind();
    my_print_doc_no = m_document.model.number();
    my_print_doc_kind = kind;
    my_print_form_kind = formKind;
    if (kind <= 2)
        trade::printSaleDocument(m_line5);
    else if (kind <= 4)
        printouts::printAndRelease<TPrnSV_IN8>();
    else if (kind >= 7 && button != 7)
        printouts::printAndRelease<TPrnQUO3>();
}

void Tmobile_service::SpeedButton9Click()
{
    printHandOver(1, 9);
}

void Tmobile_service::SpeedButton10Click()
{
    printHandOver(m_document.kind() >= 7 ? 1 : 2, 10);
}

void Tmobile_service::SpeedButton7Click()
{
    printHandOver(0, 7);
}
