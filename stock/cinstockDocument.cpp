// The stock-receipt form's document flow: the series list and its paging, loading a document,
// the tool bar's states, add, edit, cancel, the header save, the search page's way back, the
// document delete with the counter rewrite and the print hand-over.
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/Logging.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/cinstock.h"
#include "stock/receipt/TotalsBar.h"

#include <QStackedWidget>
#include <QTime>
#include <QToolButton>

using instock::ask;
using instock::say;

// ---- list and load ----

void Tinstock::loadList(int position)
{
    // The position is stored even when Data_MasterDataChange then declines to load, so in Add or
    // Edit mode it moves while the entry on screen stays.
    m_position = position;
    Data_MasterDataChange(m_receipt.store().numberAt(position));
}

// The header mode decides what happens. Add shows a temporary number, Edit leaves the typed values
// alone, and just Normal reaches loadHeader. A caller that ends an entry must therefore be back in
// Normal mode before it comes here, or the old screen stays.
void Tinstock::Data_MasterDataChange(const QString &invNo)
{
    trade::DocumentModel &m = m_receipt.model;
    if (m.headerMode() == EditMode::Add) {
        m_header->showTempNumber();
        return;
    }
    if (m.headerMode() == EditMode::Edit)
        return;
    m.loadHeader(invNo);
    showDocument();
    my_print_doc_no = m.number();
}

// The header widget is filled first, because the retotal takes the document number and the overall
// discount from it and not from the model.
void Tinstock::showDocument()
{
    trade::DocumentModel &m = m_receipt.model;
    m_header->showDocument();
    m_lines->openLines();
    trade::DocumentTotals totals =
        m.store().retotal(m_header->number(), m_header->overallDiscount());
    // The stored totals are what was saved; the lines' own retotal fills anything missing.
    if (!m.header().isEmpty()) {
        const QVariantMap &h = m.header();
        totals.netSum = h.value(QStringLiteral("total")).toDouble();
        totals.headerDiscount = h.value(QStringLiteral("discount")).toDouble();
        totals.tax = h.value(QStringLiteral("tax")).toDouble();
        totals.grandTotal = h.value(QStringLiteral("sum_total")).toDouble();
    }
    m.setTotals(totals);
    m_totals->showTotals(totals);
}

// ---- toolbar states ----

void Tinstock::setBrowsing()
{
    // The braced values are matched by position, so their order must follow what showBrowsing
    // takes: the right to change, loaded, count, position, kind. User levels 1 to 3 may change
    // documents; 0 and 4 may not.
    m_toolbar->showBrowsing({main_user_level >= 1 && main_user_level <= 3,
                             !m_receipt.model.header().isEmpty(), m_count, m_position,
                             m_receipt.kind()});
    m_header->setPickersEnabled(false);
    m_lines->showButtons(true);
}

// This is the counterpart of setBrowsing: the pickers open and the line buttons go away while the
// header is being typed. Cancel and a successful save both end in setBrowsing, which turns this
// round.
void Tinstock::setHeaderEntry()
{
    m_toolbar->showEntry();
    m_header->setPickersEnabled(true);
    m_lines->showButtons(false);
}

void Tinstock::setHeaderReadOnly(bool readOnly)
{
    m_header->setReadOnly(readOnly);
    m_toolbar->allowRefresh(readOnly);
}

// ---- navigation ----

void Tinstock::Button20Click()
{
    ui::guard([this] {
        loadList(0);
        setBrowsing();
    });
}

void Tinstock::Button18Click()
{
    ui::guard([this] {
        if (m_position > 0)
            loadList(m_position - 1);
        setBrowsing();
    });
}

void Tinstock::Button19Click()
{
    ui::guard([this] {
        // Positions run from 0 to m_count - 1. With 5 documents the last step goes from 3 to 4; at
        // 4 the test 4 < 4 fails and just the buttons are refreshed.
        if (m_position < m_count - 1)
            loadList(m_position + 1);
        setBrowsing();
    });
}

void Tinstock::Button21Click()
{
    ui::guard([this] {
        loadList(qMax(0, m_count - 1));
        setBrowsing();
    });
}

void Tinstock::Button22Click()
{
    ui::guard([this] {
        // The count is read again before the jump, so documents added to the series since the last
        // count can be reached. An empty series gives position 0 instead of -1.
        m_count = m_receipt.store().countSeries();
        loadList(qMax(0, m_count - 1));
        setBrowsing();
    });
}

// ---- add, edit, cancel ----

void Tinstock::SpeedButton1Click()
{
    ui::guard([this] {
        trade::DocumentModel &m = m_receipt.model;
        m.setHeaderMode(EditMode::Add);
        // The entry gets a provisional place behind the last document: with 5 documents the
        // position becomes 5 and the count 6. The old place is kept so that SpeedButton6Click can
        // go back to it.
        m_savedPosition = m_position;
        m_position = m_count;
        ++m_count;
        setHeaderEntry();
        setHeaderReadOnly(false);
        m.startHeader();
        m_header->startNew();
        m_lines->openLines();
        m.setTotals({});
        m_totals->showTotals(m.totals());
        m_toolbar->SpeedButton10->setEnabled(false);
        m_header->focusParty();
    });
}

void Tinstock::SpeedButton4Click()
{
    ui::guard([this] {
        if (m_receipt.model.header().isEmpty())
            return;
        m_receipt.model.setHeaderMode(EditMode::Edit);
        setHeaderEntry();
        setHeaderReadOnly(false);
        m_header->focusStaff();
    });
}

void Tinstock::SpeedButton6Click()
{
    ui::guard([this] {
        // Add alone changed the position and the count, so it alone is undone. Lowering the count
        // after an Edit would lose an existing document from the list.
        if (m_receipt.model.headerMode() == EditMode::Add) {
            m_position = m_savedPosition;
            --m_count;
        }
        // This has to come before loadList: the stored header is read again in Normal mode only,
        // and that reload is what throws the typed values away.
        m_receipt.model.setHeaderMode(EditMode::Normal);
        setHeaderReadOnly(true);
        loadList(m_position);
        PageControl1->setCurrentWidget(MainPage);
        setBrowsing();
        m_header->focusParty();
    });
}

void Tinstock::SpeedButton2Click()
{
    close();
}

// ---- header save ----

bool Tinstock::askFirstNumber(std::optional<QString> &firstSix)
{
    QString last;
    try {
        last = trade::lastIssued(m_conn.db(), m_receipt.kind());
    } catch (const ui::Failure &e) {
        qCWarning(lcStock).noquote() << "last receipt number unread:" << e.message();
        ui::message(trade::numberFailureMessage());
        return false;
    }
    // When the series continues, firstSix stays empty and the result is still true. False means
    // that a message has been shown and the caller must stop the save.
    if (trade::isNewSeries(last, m_receipt.store().head())) {
        firstSix = trade::askFirstNumber();
        if (!firstSix) {
            ui::message(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
            return false;
        }
    }
    return true;
}

void Tinstock::Button88Click()
{
    ui::guard([this] {
        if (!m_header->checkTyped())
            return;
        PageControl1->setCurrentWidget(MainPage);
        if (!m_header->checkForSave())
            return;
        trade::DocumentModel &m = m_receipt.model;
        const bool adding = m.headerMode() == EditMode::Add;
        // An existing document is totalled again from its lines with the discount now on screen,
        // before the model gathers its values. A new one keeps the empty totals set when the entry
        // began.
        if (!adding)
            m.setTotals(m.store().retotal(m_header->number(), m_header->overallDiscount()));

        QVariantMap values = m.headerValues(m_header->input());
        // A new document takes the current office; an edited one keeps the office it already has,
        // whoever edits it.
        values[QStringLiteral("of_no")] = adding ? my_office_no : m.text("of_no");
        values[QStringLiteral("inv_type")] = QString::number(m_receipt.kind());
        // The first number of a new series is asked before the write begins, so no lock is
        // held while the user types; the number itself is taken inside the write.
        std::optional<QString> firstSix;
        if (adding) {
            if (!askFirstNumber(firstSix))
                return;
            values[QStringLiteral("inv_time")] =
                PadTimeStr(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
        }
        QString error;
        const trade::HeaderOutcome outcome = m.saveHeader(values, firstSix, &error);
        if (outcome == trade::HeaderOutcome::NumberUnusable) {
            ui::message(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
            return;
        }
        if (outcome == trade::HeaderOutcome::Failed) {
            ui::message(tradeform::lockMessage());
            return;
        }
        // The number is read after the write because a new document gets it there.
        const QString number = values.value(QStringLiteral("inv_no")).toString();
        setHeaderReadOnly(true);
        my_print_doc_no = number;
        // A fresh count replaces the provisional one from the add. The loadList after it depends
        // on the header mode being Normal again by now; otherwise the saved document is not
        // reloaded.
        m_count = m_receipt.store().countSeries();
        loadList(qMax(0, m_receipt.store().indexOf(number)));
        setBrowsing();
    });
}

// ---- document search page ----

void Tinstock::SpeedButton5Click()
{
    // The tool bar stays hidden while the search page is open; searchBack shows it again whether
    // or not a document was chosen.
    m_toolbar->hide();
    PageControl1->setCurrentWidget(m_search);
    m_search->open();
}

void Tinstock::searchBack(const QString &number)
{
    if (!number.isEmpty()) {
        m_position = qMax(0, m_receipt.store().indexOf(number));
        // Loading by number and not by position shows the chosen document even if indexOf gives a
        // negative result and the position falls back to 0.
        Data_MasterDataChange(number);
    } else {
        say(QStringLiteral("ไม่พบรายการที่ค้นหา...."), QStringLiteral("Not Found..."));
    }
    PageControl1->setCurrentWidget(MainPage);
    m_toolbar->show();
    setBrowsing();
}

// ---- document delete ----

void Tinstock::SpeedButton3Click()
{
    ui::guard([this] {
        if (!ask(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... "
                                "ยืนยันการลบหรือไม่ ? ")))
            return;
        instock::Store &store = m_receipt.store();
        const bool loaded = !m_receipt.model.header().isEmpty();
        const QString number = m_header->number();
        QString error;
        bool rewritten = true;
        // With nothing loaded, or with lines still present, no document is deleted and the
        // counters alone are rewritten. Declining the second question ends the same way.
        if (!loaded || store.lineCount(number) > 0) {
            if (loaded)
                ui::message(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
            rewritten = store.rewriteCounters(m_heads, &error);
        } else if (ask(QStringLiteral("ยืนยันการลบใบสำคัญ .. "))) {
            // The header and the counters it leaves behind change together.
            if (!store.deleteDocument(number, m_heads, &error)) {
                // On failure the position and the count are left as they were, so the document
                // keeps its place in the list.
                ui::error(error);
                setBrowsing();
                return;
            }
            // Deleting the only document leaves the list at its start.
            m_position = qMax(0, m_count - 2);
            // The position above is worked out from the old count, so it must be set before this
            // line. With 5 documents it becomes 3 and the count 4, which is the new last place;
            // with 1 both become 0.
            m_count = qMax(0, m_count - 1);
            loadList(m_position);
        } else {
            rewritten = store.rewriteCounters(m_heads, &error);
        }
        if (!rewritten)
            ui::message(QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    "
                                       "ผู้ใช้งานจะต้องดำเนิการเองทันที ..."));
        setBrowsing();
    });
}

// ---- print hand-over ----

void Tinstock::SpeedButton9Click()
{
    ui::guard([this] {
        // These globals are the hand-over to the print form, so they are set before it is opened.
        my_print_doc_no = m_receipt.model.number();
        my_print_doc_kind = m_receipt.kind();
        my_print_form_kind = 1;
        // The print reads the document itself by number; a program without it prints nothing.
        if (trade::hasSupplier(m_receipt.kind()) && !my_print_doc_no.isEmpty() &&
            forms::isRegistered(QStringLiteral("TfPrnORD3")))
            forms::open(QStringLiteral("TfPrnORD3"));
    });
}

void Tinstock::SpeedButton10Click()
{
    const int kind = m_receipt.kind();
    if (kind >= 1 && kind <= 4) {
        my_print_doc_kind = kind;
        my_print_form_kind = 2;
    }
}

void Tinstock::SpeedButton7Click() {}
