/*
 * Shows a patient's portrait and three treatment pictures, whose files are found by patient code
 * and a fixed suffix. Query1 holds the patients, and its current row decides what the first page
 * shows: a row change signals ShowPatientPictures, which refills the fields and frames. Query2 is
 * a separate list for the search panel, and Button2Click carries the text chosen there back to a
 * row of Query1. The caller and patient code are read from globals at the first show, so they must
 * be set before it; caller "1" restricts Query1 to that one patient. Clicking a treatment picture
 * opens it on the second page of the stack.
 */
#include "stations/lab/chistory_picture.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/PatientPhoto.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;
using chrome::toolButton;

namespace
{
const QString notFound = QStringLiteral("ไม่พบรูป ...");
// Indexed by Picture value, like the titles, frames and captions, so their orders must agree. Code
// 123 with the second entry gives 123a.jpg.
const char *const suffix[] = {".jpg", "a.jpg", "b.jpg", "c.jpg"};

// The portrait has its own folder; the three treatment pictures share the other and are told apart
// by suffix.
QString folderOf(Thistory_picture::Picture picture)
{
    return picture == Thistory_picture::Photo ? QStringLiteral("pict_member/")
                                              : QStringLiteral("pict_between/");
}

// Only a readable JPEG counts: a file of another kind under a .jpg name is treated as missing.
bool loadJpeg(const QString &path, QImage &image)
{
    // Emptied first, so a rejected file cannot leave the caller with an earlier image.
    image = QImage();
    QImageReader reader(path);
    // A missing file has an empty format and is turned away here too.
    if (reader.format() != "jpeg")
        return false;
    return reader.read(&image);
}
} // namespace

Thistory_picture::Thistory_picture(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("history_picture"))
{
    setObjectName(QStringLiteral("Thistory_picture"));
    setWindowTitle(QStringLiteral("รูปภาพการรักษา"));
    Query1 = named(new db::Query(&m_conn, this), "Query1");
    Query2 = named(new db::Query(&m_conn, this), "Query2");
    buildControls();
}

Thistory_picture::~Thistory_picture() = default;

// Returns the full path, or an empty string when patientPhotoName yields no name for the code,
// which callers must check before loading. That name serves as a test and is not part of the path.
// No separator is put after my_app_path, so it has to end with one.
QString Thistory_picture::pictureFile(const QString &custNo, Picture picture)
{
    if (registers::patientPhotoName(custNo).isEmpty())
        return QString();
    return my_app_path + folderOf(picture) + custNo + QLatin1String(suffix[picture]);
}

// The order matters: the page builders lay out TabSheet1 and TabSheet2, so these must exist first,
// and connectCommands comes last because it uses controls from all the builders. Panel1 stands
// beside the page stack and takes no room while hidden.
void Thistory_picture::buildControls()
{
    buildToolbar();
    PageControl1 = named(new QStackedWidget, "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
    buildPicturesPage();
    buildLargePicturePage();
    buildSearchPanel();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel2);
    auto *body = new QHBoxLayout;
    body->addWidget(PageControl1, 1);
    body->addWidget(Panel1);
    layout->addLayout(body, 1);
    connectCommands();
}

void Thistory_picture::buildToolbar()
{
    Panel2 = named(new QWidget, "Panel2");
    DBNavigator1 = named(new QWidget, "DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    navFirst = toolButton("navFirst", QStringLiteral("|<"));
    navPrior = toolButton("navPrior", QStringLiteral("<"));
    navNext = toolButton("navNext", QStringLiteral(">"));
    navLast = toolButton("navLast", QStringLiteral(">|"));
    for (QToolButton *b : {navFirst, navPrior, navNext, navLast})
        nav->addWidget(b);
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("Refresh"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("เ&ลิก"));
    Image5 = toolButton("Image5", QStringLiteral("?"));
    auto *bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(DBNavigator1);
    bar->addWidget(SpeedButton3);
    bar->addWidget(SpeedButton4);
    bar->addStretch();
    bar->addWidget(Image5);
}

void Thistory_picture::buildPicturesPage()
{
    Edit1 = named(new QLineEdit, "Edit1");
    Edit2 = named(new QLineEdit, "Edit2");
    Edit3 = named(new QLineEdit, "Edit3");
    Edit4 = named(new QLineEdit, "Edit4");
    // The code and name fields are made read-only later, in FormActivate.
    for (QLineEdit *e : {Edit3, Edit4})
        e->setReadOnly(true);
    Label5 = named(new QLabel, "Label5");
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("?"));
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("?"));
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("รหัสลูกค้า/คนไข้")), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(SpeedButton1, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("ชื่อลูกค้า/คนไข้")), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(SpeedButton2, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("ว.ด.ป.เกิด")), 2, 0);
    fields->addWidget(Edit3, 2, 1);
    fields->addWidget(Label5, 2, 2, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("เพศ")), 3, 0);
    fields->addWidget(Edit4, 3, 1);
    fields->setColumnStretch(1, 1);

    const QString titles[] = {
        QStringLiteral("ชื่อแฟ้มรูปภาพลูกค้า/คนไข้"), QStringLiteral("ชื่อแฟ้มรูปภาพก่อนการรักษา"),
        QStringLiteral("ชื่อแฟ้มรูปภาพระหว่างการรักษา"), QStringLiteral("ชื่อแฟ้มรูปภาพหลังการรักษา")};
    // Builds one titled picture column and stores its frame and caption under index i. It has to
    // run for all four pictures before ShowPatientPictures, which uses every entry. Index 0 gives
    // the object names Image1 and Label1.
    auto pictureBox = [&](int i, const QSize &size) {
        auto *box = new QVBoxLayout;
        frames[i] = new QLabel;
        frames[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        frames[i]->setFixedSize(size);
        frames[i]->setScaledContents(true); // stretched to fill its frame
        frames[i]->setFrameShape(QFrame::Box);
        captions[i] = new QLabel;
        captions[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        box->addWidget(new QLabel(titles[i]));
        box->addWidget(captions[i]);
        box->addWidget(frames[i]);
        return box;
    };
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(pictureBox(Photo, QSize(150, 180)));
    auto *treatment = new QHBoxLayout;
    for (int i = Before; i <= After; ++i) {
        treatment->addLayout(
            pictureBox(i, QSize(300, 200))); // low enough that the form fits a 768-line screen
        // A QLabel has no clicked signal, so presses on the treatment pictures arrive through
        // eventFilter. The portrait gets no filter and does not enlarge.
        frames[i]->installEventFilter(this);
        frames[i]->setCursor(Qt::PointingHandCursor);
    }
    auto *first = new QVBoxLayout(TabSheet1);
    first->addLayout(top);
    first->addLayout(treatment);
    first->addStretch();
}

void Thistory_picture::buildLargePicturePage()
{
    Image6 = named(new QLabel, "Image6");
    // The picture is stretched to the label, so its proportions follow the window.
    Image6->setScaledContents(true);
    Image6->setMinimumSize(640, 480);
    Button1 = named(new QPushButton(QStringLiteral("กลับ")), "Button1");
    auto *second = new QVBoxLayout(TabSheet2);
    second->addWidget(Image6, 1);
    second->addWidget(Button1, 0, Qt::AlignLeft);
}

void Thistory_picture::buildSearchPanel()
{
    // The search panel, shown over the first page.
    Panel1 = named(new QGroupBox, "Panel1");
    searchKey = new QButtonGroup(this);
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("  ค้นหาโดย  "),
                           {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, searchKey, 0, 2);
    // Id 0 searches by code and id 1 by name; searchField and the handlers depend on these
    // numbers.
    chrome::setChoice(searchKey, 0);
    Label6 = named(new QLabel(QStringLiteral("รหัสที่ต้องการค้นหา")), "Label6");
    Edit5 = named(new QLineEdit, "Edit5");
    DBGrid1 = named(new QTableView, "DBGrid1");
    // The grid shows Query2, so browsing the search list does not move the patient on the first
    // page.
    auto *model = new db::QueryModel(Query2, this);
    model->setColumns({{QStringLiteral("cust_no"), QStringLiteral("รหัสลูกค้า"), {}, 120},
                       {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}, 300}});
    model->attachView(DBGrid1);
    Button2 = named(new QPushButton(QStringLiteral("กลับ")), "Button2");
    auto *search = new QVBoxLayout(Panel1);
    search->addWidget(RadioGroup1);
    search->addWidget(Label6);
    search->addWidget(Edit5);
    search->addWidget(DBGrid1, 1);
    search->addWidget(Button2);
    Panel1->hide();
}

void Thistory_picture::connectCommands()
{
    // The navigator buttons just move the row; the redraw comes from the currentChanged connection
    // below.
    connect(navFirst, &QToolButton::clicked, this, [this] { Query1->first(); });
    connect(navPrior, &QToolButton::clicked, this, [this] { Query1->prior(); });
    connect(navNext, &QToolButton::clicked, this, [this] { Query1->next(); });
    connect(navLast, &QToolButton::clicked, this, [this] { Query1->last(); });
    connect(Query1, &db::Query::currentChanged, this, [this] {
        // Row changes before the first show are ignored, since FormActivate does the first drawing
        // itself.
        if (m_activated)
            ui::guard([this] { ShowPatientPictures(); });
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &Thistory_picture::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Thistory_picture::SpeedButton2Click);
    // idClicked answers the user's click and not a choice set by code, which is why openSearch
    // calls RadioGroup1Click itself.
    connect(searchKey, &QButtonGroup::idClicked, this, &Thistory_picture::RadioGroup1Click);
    // textEdited is not emitted by setText, so copying a row into Edit5 does not start another
    // search.
    connect(Edit5, &QLineEdit::textEdited, this, &Thistory_picture::Edit5Change);
    connect(Edit5, &QLineEdit::returnPressed, this, &Thistory_picture::Edit5KeyPress);
    connect(DBGrid1, &QTableView::clicked, this, &Thistory_picture::DBGrid1CellClick);
    connect(Button2, &QPushButton::clicked, this, &Thistory_picture::Button2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Thistory_picture::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Thistory_picture::SpeedButton4Click);
    connect(Image5, &QToolButton::clicked, this, &Thistory_picture::Image5Click);
    connect(Button1, &QPushButton::clicked, this, &Thistory_picture::Button1Click);
    DBGrid1->installEventFilter(this);
}

void Thistory_picture::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

// Runs its body once, at the first show; showing the form again keeps the current patient.
void Thistory_picture::FormActivate()
{
    if (m_activated)
        return;
    // Set ahead of the loading, so a load that fails is not repeated by a later show.
    m_activated = true;
    ui::guard([&] {
        // Copied into members, so later changes to the globals do not affect this form's refresh.
        m_caller = my_picture_caller;
        m_custNo = my_picture_cust_no;
        Edit1->setReadOnly(true);
        Edit2->setReadOnly(true);
        for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton3, SpeedButton4, SpeedButton1,
                                                           SpeedButton2})
            w->setEnabled(true);
        // With caller "1" the list holds a single patient, so there is nothing to step through.
        DBNavigator1->setEnabled(m_caller != QLatin1String("1"));
        loadPatients();
        ShowPatientPictures();
    });
}

// Reopens Query1 for the one patient or for all of them. Its signals are blocked meanwhile, so
// nothing is redrawn here and callers must call ShowPatientPictures afterwards.
void Thistory_picture::loadPatients()
{
    const QSignalBlocker block(Query1);
    if (m_caller == QLatin1String("1")) {
        Query1->setSql(QStringLiteral(" select * from customer where cust_no =:p_cust_no "
                                      " order by cust_no "));
        Query1->setParam(QStringLiteral("p_cust_no"), m_custNo);
    } else {
        Query1->setSql(QStringLiteral(" select * from customer order by cust_no "));
    }
    Query1->open();
}

void Thistory_picture::ShowPatientPictures()
{
    // Every frame is emptied first: no frame ever keeps the previous patient's picture.
    for (QLabel *frame : frames)
        frame->clear();
    const db::Query &c = *Query1;
    const QString code = c.text(QStringLiteral("cust_no"));
    Edit1->setText(code);
    Edit2->setText(c.text(QStringLiteral("cust_name")));
    const QString birth = c.text(QStringLiteral("cust_birth"));
    Edit3->setText(birth);
    Edit4->setText(c.text(QStringLiteral("cust_sex")));
    // A birth date with blanks between its slashes, such as "  /  /    ", is reduced to spaces and
    // trimmed to nothing. The age is then left empty, and no date conversion is tried.
    QString birthDigits = birth;
    birthDigits.remove(QLatin1Char('/'));
    Label5->setText(birthDigits.trimmed().isEmpty()
                        ? QString()
                        : QStringLiteral("อายุ ") +
                              AgeText(ThaiStrToDate(birth), QDate::currentDate()));
    // The expected file names go in before the pictures are loaded, because showPicture overwrites
    // a caption when its file is missing. The other order would wipe out that notice.
    for (int i = Photo; i <= After; ++i)
        captions[i]->setText(code + QLatin1String(suffix[i]));
    for (int i = Photo; i <= After; ++i)
        showPicture(Picture(i));
}

// Loads the patient's file or, when there is no code, no path or no readable JPEG, marks the
// caption as not found and loads temp.jpg from the same folder. Both picture folders therefore
// need their own temp.jpg.
void Thistory_picture::showPicture(Picture picture)
{
    QImage image;
    const QString code = Query1->text(QStringLiteral("cust_no"));
    const QString file = code.isEmpty() ? QString() : pictureFile(code, picture);
    if (file.isEmpty() || !loadJpeg(file, image)) {
        captions[picture]->setText(notFound);
        const QString fallback = my_app_path + folderOf(picture) + QStringLiteral("temp.jpg");
        if (!loadJpeg(fallback, image))
            ui::fail(QStringLiteral("Cannot load the picture %1").arg(fallback));
    }
    frames[picture]->setPixmap(QPixmap::fromImage(image));
}

// Opens one treatment picture on the second page. Unlike showPicture it has no substitute picture,
// so a missing file is reported as an error even though the small frame shows temp.jpg.
void Thistory_picture::LargeView(Picture picture)
{
    ui::guard([&] {
        // Cleared before loading, so a failure does not leave the previously enlarged picture on
        // view.
        Image6->clear();
        PageControl1->setCurrentWidget(TabSheet2);
        const QString file = pictureFile(Query1->text(QStringLiteral("cust_no")), picture);
        QImage image;
        if (file.isEmpty() || !loadJpeg(file, image))
            ui::fail(QStringLiteral("Cannot load the picture %1").arg(file));
        Image6->setPixmap(QPixmap::fromImage(image));
    });
}

void Thistory_picture::Button1Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

// Gives the column for the chosen key. The list's sorting, locating and copying into Edit5 all use
// it, which keeps them on the same column. The name goes straight into the SQL text, so it must
// remain a fixed column name.
QString Thistory_picture::searchField() const
{
    return searchKey->checkedId() == 1 ? QStringLiteral("cust_name") : QStringLiteral("cust_no");
}

void Thistory_picture::openSearch(int key)
{
    // The choice is set first because RadioGroup1Click reads it to pick the label and the sort
    // order.
    chrome::setChoice(searchKey, key);
    RadioGroup1Click();
    Panel1->show();
}

void Thistory_picture::SpeedButton1Click()
{
    openSearch(0);
}

void Thistory_picture::SpeedButton2Click()
{
    openSearch(1);
}

void Thistory_picture::RadioGroup1Click()
{
    ui::guard([&] {
        const bool byName = searchKey->checkedId() == 1;
        Label6->setText(byName ? QStringLiteral("ชื่อที่ต้องการค้นหา")
                               : QStringLiteral("รหัสที่ต้องการค้นหา"));
        Query2->setSql(QStringLiteral(" select cust_no, cust_name from customer order by ") +
                       searchField());
        // The list is reopened in the order of the new key, and the typed text is dropped because
        // it belonged to the previous search.
        Query2->open();
        Edit5->clear();
        Edit5->setFocus();
    });
}

void Thistory_picture::Edit5Change()
{
    // Moves the search list alone; the patient on the first page stays until Button2Click.
    Query2->locate(searchField(), Edit5->text());
}

void Thistory_picture::Edit5KeyPress()
{
    // Enter replaces the typed text with the value of the list's current row, so a partial code
    // becomes the whole code that Button2Click needs.
    DBGrid1CellClick();
    Button2->setFocus();
}

void Thistory_picture::DBGrid1CellClick()
{
    // With an empty list there is no row to copy, and the typed text stays.
    if (!Query2->isEmpty())
        Edit5->setText(Query2->text(searchField()));
}

// Closes the search and looks for the text of Edit5 among the rows of Query1, since the two
// queries keep separate positions. An empty text or one without a match leaves the current patient
// in place. Under caller "1" no other patient can be reached, as Query1 holds just that one.
void Thistory_picture::Button2Click()
{
    ui::guard([&] {
        const QString typed = Edit5->text();
        const bool byName = searchKey->checkedId() == 1;
        // By code the whole code (any case); by name the first in code order that begins so.
        for (int row = 0; !typed.isEmpty() && row < Query1->recordCount(); ++row) {
            const QString value =
                Query1->value(row, byName ? QStringLiteral("cust_name") : QStringLiteral("cust_no"))
                    .toString();
            // By name, "som" matches "Somchai"; by code, "12" does not match "123".
            const bool match = byName ? value.startsWith(typed, Qt::CaseInsensitive)
                                      : value.compare(typed, Qt::CaseInsensitive) == 0;
            if (match) {
                Query1->setRow(row);
                // The scan stops at the first match, so several names with the same beginning give
                // the one with the lowest code.
                break;
            }
        }
        for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton3, SpeedButton4})
            w->setEnabled(true);
        DBNavigator1->setEnabled(m_caller != QLatin1String("1"));
        Panel1->hide();
    });
}

void Thistory_picture::SpeedButton3Click()
{
    ui::guard([&] {
        // Refresh does nothing while the large picture is open.
        if (PageControl1->currentWidget() != TabSheet1)
            return;
        // The code is remembered because reopening the query loses the position; the exact locate
        // then returns to the same patient.
        const QString code = Query1->text(QStringLiteral("cust_no"));
        loadPatients();
        Query1->locate(QStringLiteral("cust_no"), code, db::Query::Exact);
        // Called directly because loadPatients reopens the query with its signals blocked.
        ShowPatientPictures();
    });
}

void Thistory_picture::SpeedButton4Click()
{
    // Inside an MDI area the parent is the sub-window, which is closed so that its frame goes
    // together with the form.
    if (auto *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

void Thistory_picture::Image5Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_picture.mp4"));
}

// Handles two things that have no signal here: a press on a treatment picture, which enlarges it,
// and Enter in the search grid, which acts like Enter in Edit5. Both are consumed by returning
// true; other events go on to QWidget.
bool Thistory_picture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = Before; i <= After; ++i)
            if (watched == frames[i]) {
                LargeView(Picture(i));
                return true;
            }
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit5KeyPress();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Thistory_picture::closeEvent(QCloseEvent *event)
{
    // Both queries run on m_conn, so they are closed before it.
    Query1->close();
    Query2->close();
    m_conn.close();
    QWidget::closeEvent(event);
}
