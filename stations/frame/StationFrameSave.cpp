// The station frame's header entry: the edit of a listed visit, the combined form's new visit,
// and the save through the visit store's one header writer.
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/StationLog.h"
#include "stations/pickers/cPickPatient.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace stations
{

namespace
{
const QString saveFailed = QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้...");
const QString tempNumber = QStringLiteral("TempX000000"); // a new visit's number until saved

bool isEmptyDate(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}
} // namespace

void StationFrame::editHeader()
{
    ui::guard([&] {
        if (Table1->isEmpty())
            return;
        m_mode = EditMode::Edit;
        unlockFields();
        editState();
        if (m_traits.editShowsLines) {
            PageControl2->setCurrentWidget(TabSheet5);
            Panel5->hide(); // no line changes while the header is edited
        }
        MaskEdit2->setReadOnly(false);
        m_bookmark = Table1->row();
        m_heldServNo = Edit18->text();
        m_heldDate = MaskEdit2->text();
        Edit126->setFocus();
    });
}

void StationFrame::startNewVisit()
{
    m_mode = EditMode::Add;
    m_bookmark = Table1->row(); // a cancel comes back here
    ClearVisitFields();
    editState();
    ComputeVisitTotals(); // the emptied visit has no lines
    m_totals = VisitTotals();
    m_doctorShare = 0;
    m_doctorCode.clear();
    unlockFields();
    Panel5->hide(); // lines are added after the first save
    MaskEdit2->setReadOnly(false);
    MaskEdit2->setText(DateToThaiStr(QDate::currentDate()));
    Edit18->setText(tempNumber);
    Edit133->setText(QStringLiteral("0"));
    // A mode that names a series shows its rate in the new visit's tax box.
    const clinic::TaxMode tax = clinic::TaxMode::of(m_taxMode);
    if (!tax.seriesDigit().isEmpty()) {
        Edit134->setText(QString::number(int(tax.vatRate)));
        m_vatRate = tax.vatRate;
    }
    Edit119->setFocus();
    m_patientPicker->SpeedButton6Click(); // opens on the search by name
    Panel2->show();
}

void StationFrame::Button29Click()
{
    ui::guard([&] {
        if (ComboBox2->currentText().isEmpty()) {
            ui::message(QStringLiteral(" ขาดข้อมูลแพทย์..."));
            return;
        }
        if (saveHeader())
            emit headerSaved();
    });
}

bool StationFrame::saveHeader()
{
    return SaveVisit();
}

bool StationFrame::SaveVisit()
{
    if (!takeHeaderEntry() || m_mode != EditMode::Edit)
        return false;
    // The totals are read from the lines and written under one write lock: a line saved by
    // another station in between would otherwise be missing from the stored sum.
    int written = 0;
    const bool ran = ui::attempt(lcStations(), saveFailed, [&] {
        db::inTransaction(m_conn.db(), [&] {
            ComputeVisitTotals();
            written = visitstore::rewriteHeader(m_conn.db(), typedHeader(m_heldServNo));
        });
    });
    if (!ran)
        return false;
    if (written == 0) { // the visit is gone: nothing was saved
        ui::message(saveFailed);
        return false;
    }
    ShowVisitTotals();
    finishHeaderSave(SavedVisit::Edited);
    return true; // written, whatever the reload afterwards shows
}

bool StationFrame::takeHeaderEntry()
{
    amountOf(Edit133->text()); // a discount that is no number stops the save here
    m_heldCredit = ComboBox3->currentText();
    m_heldDate = MaskEdit2->text();
    m_heldDue = MaskEdit5->text();
    if (isEmptyDate(m_heldDate))
        return false;
    if (!IsThaiDate(m_heldDate)) {
        ui::message(QStringLiteral("ข้อมูลวันที่ผิด..."));
        return false;
    }
    LookupDoctor(ComboBox2->currentText());
    return true;
}

visitstore::VisitHeader StationFrame::typedHeader(const QString &servNo) const
{
    visitstore::VisitHeader h;
    h.servNo = servNo;
    h.ofNo = m_ofNo;
    h.date = m_heldDate;
    h.custNo = Edit119->text();
    h.custName = Edit120->text();
    h.custCard = Edit132->text();
    h.credit = m_heldCredit;
    h.dueDate = m_heldDue;
    h.roomNo = Edit33->text();
    h.symptoms = Edit126->text();
    h.disease = Edit30->text();
    h.diseaseGroup = Edit32->text();
    h.findings = Memo1->toPlainText();
    h.treatment = Memo2->toPlainText();
    h.doctorName = ComboBox2->currentText();
    h.doctor = {m_doctorCode, m_doctorShare};
    h.taxRate = int(m_vatRate);
    h.discount = amountOf(Edit133->text());
    h.totals = m_totals;
    h.goodsKind = QString::number(qMax(0, businessChoice->checkedId()));
    return h;
}

void StationFrame::finishHeaderSave(SavedVisit saved)
{
    // Out of the entry before any read: the visit is saved whatever the reload does.
    ui::attempt(lcStations(), saveFailed, [&] {
        lockFields();
        m_mode = EditMode::Normal;
        if (saved == SavedVisit::New)
            reloadAndShow(-1); // the last visit, the new one
        else
            reloadAndShow(qMax(0, m_bookmark), m_heldServNo);
        browseState();
    });
}

void StationFrame::LookupDoctor(const QString &name)
{
    // A name that matches no doctor leaves no code and no share of an earlier look-up.
    const visitstore::Doctor doctor = visitstore::lookupDoctor(m_conn.db(), name);
    m_doctorCode = doctor.code;
    m_doctorShare = doctor.share;
}

} // namespace stations
