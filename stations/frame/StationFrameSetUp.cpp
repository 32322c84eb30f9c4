/*
 * Sets the station frame up the first time it is shown, and does nothing on later shows once that
 * has succeeded. The show event leads to one guarded run that resets the panels and fields, reads
 * the settings, and derives the tax display from them. It then fills the room filter, loads the
 * visit list, and reads the clinic's picture and header. The traits in m_traits decide which steps
 * a given station takes. The order matters, because later steps read members and controls that
 * earlier ones fill.
 */
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/lab/LabTests.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

// The station frame's first activation: the settings, the tax mode, the room filter, the
// clinic's picture and header, and the first list.

namespace stations
{

namespace
{
// Always the first entry of the room filter, and the one chosen at set-up.
const QString allRooms = QStringLiteral("ทั้งหมด");
} // namespace

void StationFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

// m_setUp is set only at the very end of the run, so a set-up cut short by an exception starts
// again from the top at the next show.
void StationFrame::FormActivate()
{
    if (m_setUp)
        return;
    ui::guard([&] { runFirstActivation(); });
}

void StationFrame::runFirstActivation()
{
    const StationTraits &t = m_traits;
    PageControl1->setCurrentWidget(TabSheet1);
    if (t.screeningPageFirst) {
        PageControl2->setCurrentWidget(TabSheetScreening);
        Button7->setEnabled(false);
        Button34->setEnabled(false);
    }
    m_mode = EditMode::Normal;
    Panel7->hide();
    Panel4->hide();
    Panel15->hide();
    Panel5->show();
    if (t.byDateAndRoom) {
        // Both ends of the range start at today, before the first list is loaded.
        DateTimePicker1->setDate(QDate::currentDate());
        DateTimePicker2->setDate(QDate::currentDate());
    }
    setWindowTitle(t.windowCaption);
    chrome::placeFixed(this, QPoint(t.windowLeft, 2));
    fitIntoClientArea();
    ClearVisitFields();
    lockFields();
    if (!t.lineCommandsShown)
        Panel5->hide();
    if (t.byDateAndRoom)
        LoadLabTestLabels();
    // Must precede applyTaxMode, which works from the m_taxMode read here.
    readSettings();
    applyTaxMode();
    // The room filter comes before the first list, which reads it.
    if (t.byDateAndRoom)
        fillRoomFilter();
    LoadVisitQueue();
    Table1->first();
    TableMaker->setSql(QStringLiteral("select * from maker"));
    TableMaker->open();
    loadClinicPicture();
    readClinicHeader();
    if (t.lastRowAtSetup)
        Table1->last();
    Label4->setText(QStringLiteral("วันที่รักษา"));
    Label14->setText(QStringLiteral("เลขประชาชน"));
    // A negative limit leaves the button as it is. With a limit of 2, level 2 may edit and level 3
    // may not, and an empty list disables it for everyone.
    if (t.setupEditLimit >= 0)
        SpeedButton27->setEnabled(main_user_level <= t.setupEditLimit && !Table1->isEmpty());
    if (t.setupDeleteByLevel)
        SpeedButton28->setVisible(main_user_level <= 3);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button1, SpeedButton6, Button29, Button25, SpeedButton30})
        if (w) // no doctor picker's button beside the bill search
            w->setEnabled(false);
    // Comes after lockFields, so the credit box ends up enabled whatever the locking did.
    ComboBox3->setEnabled(true);
    LabelCredit->setEnabled(true);
    m_setUp = true;
}

void StationFrame::readSettings()
{
    refreshPrintSettings();
    my_label_top = m_settings.labelTop;
    my_label_left = m_settings.labelLeft;
    if (m_traits.rollHeadAtSetup)
        my_roll_head = m_line2;
}

// Renews the tax code but not the rate, the tag or the visible boxes; those follow only when
// applyTaxMode runs.
void StationFrame::refreshPrintSettings()
{
    m_settings = clinic::readSettings(m_conn.db());
    for (int i = 0; i < 4; ++i)
        m_prefix[i] = m_settings.prefix[i];
    m_taxMode = m_settings.tax.code;
    m_line2 = m_settings.line2;
}

// The VAT amount and the discount share the form by turns: a VAT mode shows the first and hides
// the second, any other mode the reverse.
void StationFrame::applyTaxMode()
{
    const clinic::TaxMode tax = clinic::TaxMode::of(m_taxMode);
    LabelTax->setVisible(tax.isVat());
    Label25->setVisible(tax.isVat());
    LabelDiscount->setVisible(!tax.isVat());
    Edit133->setVisible(!tax.isVat());
    m_vatRate = tax.vatRate;
    m_tag = tax.tag;
}

void StationFrame::fillRoomFilter()
{
    db::Query rooms(&m_conn);
    rooms.setSql(QStringLiteral("select room_no from room"));
    rooms.open();
    // Clearing and refilling would otherwise signal index changes to whatever listens to the
    // filter, while its list is half built. The block lasts until the function returns.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(allRooms);
    for (int i = 0; i < rooms.recordCount(); ++i)
        ComboBox1->addItem(rooms.value(i, QStringLiteral("room_no")).toString());
    ComboBox1->setCurrentIndex(0);
}

void StationFrame::loadClinicPicture()
{
    // A clinic without its picture still gets its set-up: the frame stays empty.
    const QImage image(my_app_path + m_traits.pictureFile);
    ClinicPicture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

// Reads the header in stages: CounterWindow stops after the first four fields, other uses add ADD4
// and the zip, and only SharedVariables goes on to fill the my_ variables.
void StationFrame::readClinicHeader()
{
    const QSqlRecord r =
        db::Query::selectOne(m_conn.db(), QStringLiteral("select * from norvasys"));
    // A column the record lacks gives an empty string, not an error.
    auto text = [&](const char *name) { return r.value(QLatin1String(name)).toString(); };
    m_ofNo = text("OF_NO");
    m_ofName = text("OF_NAME");
    m_ofAdd1 = text("OF_ADD1");
    m_ofAdd2 = text("OF_ADD2");
    if (m_traits.clinicHeader == ClinicHeaderUse::CounterWindow)
        return;
    m_ofAdd4 = text("OF_ADD4");
    m_ofZip = text("OF_ZIP");
    if (m_traits.clinicHeader != ClinicHeaderUse::SharedVariables)
        return;
    my_office_no = m_ofNo;
    my_of_name = m_ofName.trimmed();
    my_of_add1 = m_ofAdd1;
    my_of_add2 = m_ofAdd2;
    my_of_add4 = m_ofAdd4;
    my_of_zip = m_ofZip;
    my_of_tel = text("OF_TEL");
    my_of_fax = text("OF_FAX");
    my_of_email = text("OF_EMAIL");
    // Empty parts are skipped along with their space: "12 Main Road", an empty second part and
    // "Bangkok" give "12 Main Road Bangkok".
    my_label_address = m_ofAdd1;
    if (!m_ofAdd2.isEmpty())
        my_label_address += QLatin1Char(' ') + m_ofAdd2;
    if (!m_ofAdd4.isEmpty())
        my_label_address += QLatin1Char(' ') + m_ofAdd4;
}

void StationFrame::LoadLabTestLabels()
{
    // The lab room's order, so a result shows here under the test it was typed against.
    m_labCaptions = labtests::lineCaptions(m_conn.db());
}

} // namespace stations
