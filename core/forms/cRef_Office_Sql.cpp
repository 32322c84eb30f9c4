/*
 * Shows the norvasys row in line edits and writes it back on request. The query is opened in the
 * constructor, the first show copies its row into the edits, and from then on setMode decides
 * which buttons work and whether text can be typed. Edit remembers the row's number in m_ofNo,
 * save updates the row with that number in a transaction, then reopens the query and refills the
 * edits. Closing the window by any route shows the restart notice.
 */
#include "core/forms/cRef_Office_Sql.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/Shell.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

namespace
{
// columns, lengths and labels run in parallel with DBEdit1 to DBEdit10: index 5 is OF_ZIP, 5
// characters, postcode, DBEdit6. A new field needs an entry at the same index in each of them, in
// both edits arrays, and a higher bound in the two loops that count to 10.
const char *const columns[] = {"OF_NAME", "OF_TAXID", "OF_ADD1", "OF_ADD2",  "OF_ADD4",
                               "OF_ZIP",  "OF_TEL",   "OF_FAX",  "OF_EMAIL", "OF_NO"};
const int lengths[] = {80, 13, 80, 80, 40, 5, 25, 25, 50, 3};
const char *const labels[] = {"ชื่อสถานประกอบการ",
                              "เลขประจำตัวผู้เสียภาษี",
                              "ที่อยู่",
                              "",
                              "จังหวัด",
                              "รหัสไปรษณีย์",
                              "โทร.",
                              "แฟกซ์",
                              "E-Mail",
                              "รหัสสาขา"};
} // namespace

TRef_Office_Sql::TRef_Office_Sql(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("ref_office"))
{
    setObjectName(QStringLiteral("Ref_Office_Sql"));
    setWindowTitle(QStringLiteral("สถานประกอบการ"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(QStringLiteral(" select * from norvasys "));

    // Pointers to the members, so that the loop can create each edit and store it in its member.
    QLineEdit **edits[] = {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5,
                           &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9, &DBEdit10};
    auto *form = new QFormLayout;
    for (int i = 0; i < 10; ++i) {
        auto *e = new QLineEdit;
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        // The cap also cuts text set by code, so a stored value longer than its entry in lengths
        // appears shortened.
        e->setMaxLength(lengths[i]);
        // As wide as the text it holds: a name or an address line shows whole.
        const int shown = qMin(lengths[i], 60);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(shown, QLatin1Char('n'))) +
                           12);
        *edits[i] = e;
        form->addRow(QString::fromUtf8(labels[i]), e);
    }
    // The office number is hidden but still filled and saved: the update writes of_no from
    // DBEdit10, so dropping this edit would break the save.
    form->setRowVisible(DBEdit10, false);
    DBEdit10->setEnabled(false);
    // Enter moves name, tax id, ... e-mail and back to the name.
    const QList<QLineEdit *> order = fields();
    // The modulo closes the ring: with nine fields, index 8 gives (8 + 1) % 9 = 0, so Enter in the
    // e-mail goes to the name.
    for (int i = 0; i < order.size(); ++i) {
        QLineEdit *next = order.at((i + 1) % order.size());
        connect(order.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }

    Image1 = named(new QLabel, "Image1");
    Image1->setToolTip(QStringLiteral("นำแฟ้มรูปภาพที่ต้องการ เก็บไว้ที่ c:\\Harnvale50\\logo.bmp"));
    Image1->setFixedSize(120, 120);
    Image1->setScaledContents(true);

    const QList<QPushButton *> tools = chrome::buttons(
        "SpeedButton", {QStringLiteral("แ&ก้ไข"), QStringLiteral("Refresh"),
                        QStringLiteral("&ยกเลิก"), QStringLiteral("&บันทึก"), QStringLiteral("เลิก")});
    SpeedButton1 = tools[0], SpeedButton2 = tools[1], SpeedButton3 = tools[2];
    SpeedButton4 = tools[3], SpeedButton5 = tools[4];
    Image2 = named(new QToolButton, "Image2");
    Image2->setText(QStringLiteral("?"));
    QHBoxLayout *toolbar =
        chrome::row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, Image2});
    auto *body = new QHBoxLayout;
    body->addLayout(form);
    body->addWidget(Image1, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    connect(SpeedButton1, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton5Click);
    connect(Image2, &QToolButton::clicked, this, &TRef_Office_Sql::Image2Click);
    // Opened after the controls exist and before the first show, since FormActivate calls
    // fillFields without opening the query itself.
    ui::guard([this] { Query1->open(); });
}

// Leaves out DBEdit10, so the hidden office number takes no part in the Enter order or in the
// read-only switching.
QList<QLineEdit *> TRef_Office_Sql::fields() const
{
    return {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9};
}

void TRef_Office_Sql::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    FormActivate();
    chrome::placeFixed(this, QPoint(40, 2));
}

void TRef_Office_Sql::FormActivate()
{
    setMode(EditMode::Normal);
    // The logo has a guard of its own, so a missing or unreadable picture is reported and
    // fillFields below still runs. my_app_path must end in a separator, because the file name is
    // appended directly.
    ui::guard([this] {
        const QString logo = my_app_path + QStringLiteral("logo.bmp");
        QImageReader reader(logo);
        // read() gives a null image on failure, and the reader keeps the reason for the message.
        const QImage image = reader.read();
        if (image.isNull())
            ui::fail(QStringLiteral("เปิดแฟ้ม \"%1\" ไม่ได้ %2").arg(logo, reader.errorString()));
        Image1->setPixmap(QPixmap::fromImage(image));
    });
    fillFields();
}

// Copies the row Query1 currently holds and does not fetch it again; callers that want fresh data
// open the query first.
void TRef_Office_Sql::fillFields()
{
    QLineEdit *edits[] = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5,
                          DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    for (int i = 0; i < 10; ++i)
        edits[i]->setText(Query1->text(QLatin1String(columns[i])));
}

// The one place that changes m_mode, which keeps buttons and edits in step with it. Refresh and
// close are off while editing, so a refresh cannot overwrite typed text.
void TRef_Office_Sql::setMode(EditMode mode)
{
    m_mode = mode;
    const bool editing = mode == EditMode::Edit;
    SpeedButton1->setEnabled(!editing);
    SpeedButton2->setEnabled(!editing);
    SpeedButton5->setEnabled(!editing);
    SpeedButton3->setEnabled(editing);
    SpeedButton4->setEnabled(editing);
    for (QLineEdit *e : fields())
        e->setReadOnly(!editing);
}

void TRef_Office_Sql::SpeedButton1Click()
{
    // Taken from the query and not from the edit, because save looks the row up by its stored
    // number. Save is enabled only in edit mode, so this has been set by the time it is needed.
    m_ofNo = Query1->text(QStringLiteral("OF_NO"));
    setMode(EditMode::Edit);
    DBEdit1->setFocus();
}

void TRef_Office_Sql::SpeedButton2Click()
{
    ui::guard([this] {
        Query1->open();
        fillFields();
    });
}

void TRef_Office_Sql::SpeedButton3Click()
{
    setMode(EditMode::Normal);
}

void TRef_Office_Sql::SpeedButton4Click()
{
    if (DBEdit1->text().isEmpty()) {
        ui::message(QStringLiteral("ไม่มีข้อมูลรหัส ... "));
        DBEdit2->setFocus();
        return;
    }
    // Becomes true only once inTransaction has returned. A failed update, or one that matches no
    // row, leaves it false, and the message below is shown after the guard has ended.
    bool saved = false;
    ui::guard([&] {
        try {
            // Each :name in the statement needs an entry of the same name in the list. pof_no is
            // the new number and pold_of_no the one the row was found under.
            db::inTransaction(m_conn.db(), [this] {
                const int rows = db::Query::execute(
                    m_conn.db(),
                    QStringLiteral(" update norvasys set of_name=:pof_name, of_no=:pof_no, "
                                   " of_taxid=:pof_taxid, of_add1=:pof_add1, of_add2=:pof_add2, "
                                   " of_add4=:pof_add4, of_zip=:pof_zip, of_tel=:pof_tel, "
                                   " of_fax=:pof_fax, of_email=:pof_email "
                                   " where of_no=:pold_of_no "),
                    {{QStringLiteral("pof_name"), chrome::textOf(DBEdit1).trimmed()},
                     {QStringLiteral("pof_no"), chrome::textOf(DBEdit10)},
                     {QStringLiteral("pof_taxid"), chrome::textOf(DBEdit2)},
                     {QStringLiteral("pof_add1"), chrome::textOf(DBEdit3)},
                     {QStringLiteral("pof_add2"), chrome::textOf(DBEdit4)},
                     {QStringLiteral("pof_add4"), chrome::textOf(DBEdit5)},
                     {QStringLiteral("pof_zip"), chrome::textOf(DBEdit6)},
                     {QStringLiteral("pof_tel"), chrome::textOf(DBEdit7)},
                     {QStringLiteral("pof_fax"), chrome::textOf(DBEdit8)},
                     {QStringLiteral("pof_email"), chrome::textOf(DBEdit9)},
                     {QStringLiteral("pold_of_no"), m_ofNo}});
                if (rows == 0) // no row of that number: nothing stored, so not saved
                    ui::fail(QStringLiteral("no clinic row updated"));
            });
            saved = true;
        } catch (const platform::Failure &e) {
            // rolled back; the typed values stay on screen in edit mode
            qCWarning(lcSettings).noquote() << "clinic details save failed:" << e.message();
        }
    });
    if (!saved) {
        ui::message(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
        return;
    }
    // Shows what the table now holds, such as the trimmed name. The save is already complete, so
    // this has its own guard and the form returns to normal mode after it.
    ui::guard([this] {
        Query1->open();
        fillFields();
    });
    setMode(EditMode::Normal);
}

void TRef_Office_Sql::SpeedButton5Click()
{
    close();
}

void TRef_Office_Sql::Image2Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_ref_office.mp4"));
}

void TRef_Office_Sql::closeEvent(QCloseEvent *event)
{
    // close() from the toolbar and the window's own close button both arrive here, so the notice
    // appears either way, whether or not anything was saved.
    chrome::showRestartNotice();
    QWidget::closeEvent(event);
}
