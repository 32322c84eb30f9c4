/*
 * Prints a medical certificate for one visit in either of two layouts, from a small window with
 * its own database connection. The constructor builds both layouts with named, still empty
 * elements and gives them one shared beforePrint hook. Showing the window, rendering or previewing
 * goes through FormActivate, which opens the visit and clinic queries until it has succeeded once.
 * The hook then copies those rows into the elements by name, the body first and the signature
 * after it. The doctor's licence is looked up through a calculated field of the visit query, so
 * the fill code reads it like a column.
 */
#include "printouts/slips/cCertificate.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlRecord>

namespace
{
// Letter is 215.9 mm wide; less two margins of 9.906 that leaves 196.088, rounded down here. A
// change of the margins in designFrame has to be followed here.
constexpr double pageWidth = 196; // Letter less the margins
constexpr double indent = 15;
constexpr double row = 9;

report::FontSpec textFont(double size = 16, bool bold = false)
{
    report::FontSpec f;
    f.pointSize = size;
    f.bold = bold;
    return f;
}

// The button is created without a parent. It gets one when the constructor adds it to the window's
// layout, and the window then deletes it.
QPushButton *button(const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Keeps a visible mark where the certificate would otherwise have an empty space. Text made of
// blanks only is not empty and stays as it is.
QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// The value, then one blank and the next part only when that part is not empty.
QString joined(const QString &first, const QStringList &more)
{
    QString out = first;
    for (const QString &part : more)
        if (!part.isEmpty())
            out += QLatin1Char(' ') + part;
    return out;
}

// The clinic header, the title and the closing footer both layouts share.
void designFrame(report::Report &r)
{
    r.page = report::PageSetup::letter();
    r.page.setMargins(9.906, 9.906, 9.906, 9.906);
    // The page has 279.4 - 2 * 9.906 = 259.588 mm of height. The 200 here and the 48 of the footer
    // take 248, so a certificate fits on one page; there is little room to enlarge either band.
    report::Band &title = r.addBand(report::BandKind::Title, 200, QStringLiteral("TitleBand1"));
    title.addText(QStringLiteral("clinicName"), QRectF(0, 0, pageWidth, 10), QString(),
                  textFont(20, true), Qt::AlignCenter);
    title.addText(QStringLiteral("clinicLine1"), QRectF(0, 10, pageWidth, 8), QString(), textFont(),
                  Qt::AlignCenter);
    title.addText(QStringLiteral("clinicLine2"), QRectF(0, 18, pageWidth, 8), QString(), textFont(),
                  Qt::AlignCenter);
    title.addLine(QStringLiteral("rule"), 0, 28, pageWidth, 28);
    title.addText(QStringLiteral("heading"), QRectF(0, 32, pageWidth, 12),
                  QStringLiteral("ใบรับรองแพทย์"), textFont(22, true), Qt::AlignCenter);

    report::Band &foot =
        r.addBand(report::BandKind::PageFooter, 48, QStringLiteral("PageFooterBand1"));
    foot.addText(QStringLiteral("capTrue"), QRectF(90, 0, 106, row),
                 QStringLiteral("ขอรับรองว่าข้อความดังกล่าวเป็นความจริง"), textFont(), Qt::AlignCenter);
    // The caption above ends at 9 and the name starts at 20, which leaves 11 for the signature
    // between them.
    foot.addText(QStringLiteral("signName"), QRectF(90, 20, 106, row), QString(), textFont(),
                 Qt::AlignCenter);
    foot.addText(QStringLiteral("capExaminer"), QRectF(90, 29, 106, row),
                 QStringLiteral("แพทย์ผู้ตรวจ"), textFont(), Qt::AlignCenter);
    foot.addLine(QStringLiteral("footRule"), 0, 40, pageWidth, 40);
    foot.addText(QStringLiteral("footDate"), QRectF(pageWidth - 50, 40, 50, 7), QString(),
                 textFont(14), Qt::AlignRight | Qt::AlignVCenter);
}

// A caption followed by its value on one row; returns the value's element.
report::Element &captionAndValue(report::Band &band, const QString &name, double x, double y,
                                 const QString &caption, double captionWidth, double valueWidth)
{
    // The caption's name is derived from the value's, for example cap_makerName for makerName, so
    // the two stay distinct and the fill code can address the value alone.
    band.addText(QStringLiteral("cap_") + name, QRectF(x, y, captionWidth, row), caption,
                 textFont());
    report::Element &value =
        band.addText(name, QRectF(x + captionWidth, y, valueWidth, row), QString(), textFont());
    // A long name or diagnosis is made smaller instead of running into the next element on the
    // row.
    value.shrinkToFit = true;
    return value;
}

// The closing of both certificates: the opinion under its caption, then the date of issue.
void opinionAndIssueDate(report::Band &band, double y, const QString &captionName,
                         const QString &caption, int opinionRows, double gapAfter)
{
    // The position is passed by value, so the caller's copy does not move. For the general
    // certificate it is 110: the caption is at 110, the memo from 119 to 155 (4 rows of 9), and
    // the date at 159 after the gap of 4. That ends at 168, inside the band's 200.
    band.addText(captionName, QRectF(indent, y, 60, row), caption, textFont());
    y += row;
    band.addMemo(QStringLiteral("opinion"),
                 QRectF(indent, y, pageWidth - indent, opinionRows * row), QString(), textFont());
    y += opinionRows * row + gapAfter;
    captionAndValue(band, QStringLiteral("issuedDate"), indent, y,
                    QStringLiteral("ใบรับรองแพทย์ฉบับนี้ ออกให้ ณ วันที่ "), 72, 40);
}

} // namespace

// The visit number is copied from the global here, so a later change of the global does not switch
// an open window to another visit. The connection is a member and is ready before the queries that
// use it are created.
TCertificate::TCertificate(QWidget *parent)
    : QWidget(parent), m_servNo(my_cert_serv_no),
      Database1(my_conn_string, QStringLiteral("TCertificate")),
      QuickRep1(QStringLiteral("QuickRep1")), QuickRep2(QStringLiteral("QuickRep2"))
{
    setObjectName(QStringLiteral("TCertificate"));
    setWindowTitle(QStringLiteral(" ใบรับรองแพทย์"));
    Query1 = new db::Query(&Database1, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query4 = new db::Query(&Database1, this);
    Query4->setObjectName(QStringLiteral("Query4"));
    // Runs the licence lookup for the visit's record and offers the result as mMak_Id. It is
    // registered here, before FormActivate opens the query.
    Query1->addCalculatedField(QStringLiteral("mMak_Id"), [this](const QSqlRecord &visit) {
        return VisitDoctorLicence(visit.value(QStringLiteral("maker_no")).toString(),
                                  visit.value(QStringLiteral("maker_name")).toString());
    });

    auto *strip = new QHBoxLayout(this);
    SpeedButton8 = button("SpeedButton8", QStringLiteral("พิมพ์ใบรับรองแพทย์ (1)"));
    SpeedButton1 = button("SpeedButton1", QStringLiteral("พิมพ์ใบรับรองแพทย์ ( 2 )"));
    SpeedButton3 = button("SpeedButton3", QStringLiteral("สั่งทำพิเศษ"));
    SpeedButton2 = button("SpeedButton2", QStringLiteral("เลิก"));
    for (QPushButton *b : {SpeedButton8, SpeedButton1, SpeedButton3, SpeedButton2})
        strip->addWidget(b);
    setFixedSize(729, 134);
    connect(SpeedButton8, &QPushButton::clicked, this, &TCertificate::SpeedButton8Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TCertificate::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TCertificate::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TCertificate::SpeedButton2Click);

    designGeneral();
    designFitness();
    // One hook serves both layouts because they use the same names for the same data. It captures
    // the window, which is valid as long as the reports are, since they are its members.
    for (report::Report *r : {&QuickRep1, &QuickRep2})
        r->beforePrint = [this](report::Report &rep) {
            PageHeaderBand1BeforePrint(rep);
            PageFooterBand1BeforePrint(rep);
        };
}

TCertificate::~TCertificate()
{
    // The queries are children of the window and are deleted only by the base class, after the
    // member Database1 is gone. They are therefore closed here, while the connection still exists.
    // This also covers a window that is destroyed without having been closed.
    Query1->close();
    Query4->close();
    Database1.close();
}

// Adds the body of the general certificate below the shared heading, which ends at 44. The running
// position goes 52, 61, 70, then 81 for the treatment memo and 110 for the opinion. The elements
// on a row are sized to end at the page width at most: the patient's name starts at 15 + 55, and
// 70 + 30 + 96 = 196.
void TCertificate::designGeneral()
{
    designFrame(QuickRep1);
    report::Band &b = *QuickRep1.band(QStringLiteral("TitleBand1"));
    double y = 52;
    captionAndValue(b, QStringLiteral("makerName"), indent, y, QStringLiteral("ข้าพเจ้า"), 18, 82);
    b.addText(QStringLiteral("capLicence"), QRectF(indent + 101, y, 80, row),
              QStringLiteral("ใบอนุญาตประกอบวิชาชีพเวชกรรม"), textFont());
    y += row;
    captionAndValue(b, QStringLiteral("makId"), indent, y, QStringLiteral("เลขที่"), 14, 40);
    captionAndValue(b, QStringLiteral("custName"), indent + 55, y, QStringLiteral("ได้ตรวจร่างกาย"),
                    30, 96);
    y += row;
    captionAndValue(b, QStringLiteral("servDate"), indent, y, QStringLiteral("เมื่อวันที่"), 20, 34);
    captionAndValue(b, QStringLiteral("sickness"), indent + 55, y, QStringLiteral("ปรากฏว่าเป็นโรค"),
                    30, 96);
    y += row + 2;
    b.addMemo(QStringLiteral("treatment"), QRectF(indent, y, pageWidth - indent, 3 * row),
              QString(), textFont());
    y += 3 * row + 2;
    opinionAndIssueDate(b, y, QStringLiteral("capOpinion"), QStringLiteral("มีความเห็นว่า"), 4, 4);
}

void TCertificate::designFitness()
{
    designFrame(QuickRep2);
    report::Band &b = *QuickRep2.band(QStringLiteral("TitleBand1"));
    double y = 52;
    captionAndValue(b, QStringLiteral("makerName"), indent, y, QStringLiteral("ข้าพเจ้า"), 18, 62);
    captionAndValue(b, QStringLiteral("makId"), indent + 81, y,
                    QStringLiteral("ใบอนุญาตประกอบวิชาชีพเวชกรรม เลขที่"), 72, 28);
    y += row;
    captionAndValue(b, QStringLiteral("custName"), indent, y, QStringLiteral("ได้ตรวจร่างกาย"), 30,
                    96);
    captionAndValue(b, QStringLiteral("servDate"), indent + 127, y, QStringLiteral("เมื่อวันที่"), 20,
                    34);
    y += row;
    // The patient's name appears twice in this layout, so the second place needs a name of its
    // own; the fill code gives both the same text.
    captionAndValue(b, QStringLiteral("custName2"), indent, y, QStringLiteral("ขอรับรองว่า "), 24,
                    60);
    b.addText(QStringLiteral("capNotDisabled"),
              QRectF(indent + 85, y, pageWidth - indent - 85, row),
              QStringLiteral("ไม่เป็นผู้มีกายทุพพลภาพจนไม่สามารถปฏิบัติหน้าที่ได้"), textFont());
    const QStringList fixed{
        QStringLiteral("ไม่ปรากฏอาการของโรคจิต หรือจิตฟั่นเฟือน หรือปัญญาอ่อน  "
                       "ไม่ปรากฏอาการของการติดยาเสพติดให้โทษ และอาการของโรคพิษสุรา"),
        QStringLiteral("เรื้อรัง และไม่ปรากฏอาการและอาการแสดงของโรคต่อไปนี้"),
        QStringLiteral("(1) โรคเรื้อนในระยะติดต่อหรือในระยะที่ปรากฏอาการเป็นที่รังเกียจแก่สังคม"),
        QStringLiteral("(2) โรควัณโรคในระยะอันตราย"),
        QStringLiteral("(3) โรคเท้าช้างในระยะที่ปรากฏอาการเป็นที่รังเกียจแก่สังคม"),
        QStringLiteral(
            "(4) ..............................................................................."
            "......................................................"),
        QStringLiteral("......................................................................."
                       ".............................................................")};
    // The position advances before each line, so the first is at 79, one row under the name at 70,
    // and the seventh at 133. From the third line on the text is indented to 25 and its width
    // drops to 171, which keeps the right edge at 196.
    for (int i = 0; i < fixed.size(); ++i) {
        y += row;
        const double x = i >= 2 ? indent + 10 : indent;
        b.addText(QStringLiteral("fixed%1").arg(i + 1), QRectF(x, y, pageWidth - x, row),
                  fixed.at(i), textFont())
            .shrinkToFit = true;
    }
    // From 133 this gives 144. The three-row opinion then ends at 180 and the date row at 191, so
    // only 9 of the band's 200 are left for more lines.
    y += row + 2;
    opinionAndIssueDate(b, y, QStringLiteral("capSummary"), QStringLiteral("สรุปความเห็นของแพทย์"), 3,
                        2);
}

void TCertificate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends this event each time the window is shown; the flag in FormActivate keeps the later
    // ones from reading the data again.
    FormActivate();
}

// Loads the visit and the clinic row, and does nothing once that has succeeded. The rendering and
// preview methods call it too, so they work on a window that has not been shown.
void TCertificate::FormActivate()
{
    if (!m_firstActivation)
        return;
    chrome::placeFixed(this, QPoint(0, 50));
    ui::guard([&] {
        Query1->setSql(QStringLiteral("select * from service where serv_no =:pserv_no "));
        Query1->setParam(QStringLiteral("pserv_no"), m_servNo);
        Query1->open();
        Query4->setSql(QStringLiteral("SELECT * FROM norvasys"));
        Query4->open();
        // Cleared only after both queries are open. If one of them throws, the flag stays true and
        // the next show, render or preview tries again.
        m_firstActivation = false;
    });
}

QString TCertificate::FindDoctorLicence(const QString &doctorName)
{
    const QSqlRecord r = db::Query::selectOne(
        Database1.db(),
        QStringLiteral("select mak_no, mak_name, mak_id from maker where mak_name =:q_t_name "),
        {{QStringLiteral("q_t_name"), doctorName}});
    // Index 2 is mak_id, the third column of the select, so the column order in the statement
    // matters.
    return r.isEmpty() ? QString() : r.value(2).toString();
}

QString TCertificate::VisitDoctorLicence(const QString &doctorCode, const QString &doctorName)
{
    // Two doctors may share a name; the code says which one examined the patient.
    const QString code = doctorCode.trimmed();
    // The code is trimmed first, so one made of blanks counts as missing and the name is used.
    if (code.isEmpty())
        return FindDoctorLicence(doctorName);
    const QSqlRecord r = db::Query::selectOne(
        Database1.db(), QStringLiteral("select mak_id from maker where mak_no =:q_mak_no "),
        {{QStringLiteral("q_mak_no"), code}});
    // A code that is not in the table gives an empty licence. It does not fall back to the name,
    // which could put the number of another doctor with the same name on the certificate.
    return r.isEmpty() ? QString() : r.value(0).toString();
}

// Fills whichever layout is about to print. A name the layout does not have is skipped, which lets
// one list serve both: treatment and sickness exist only in the general certificate, custName2
// only in the fitness one. The date of issue and the footer date are both the visit's date, so a
// certificate printed later still carries the day of the visit.
void TCertificate::PageHeaderBand1BeforePrint(report::Report &r)
{
    const db::Query &v = *Query1;
    const db::Query &c = *Query4;
    auto set = [&](const char *name, const QString &text) {
        if (report::Element *e = r.element(QLatin1String(name)))
            e->text = text;
    };
    set("treatment", orDash(v.text(QStringLiteral("rem2"))));
    set("opinion", orDash(v.text(QStringLiteral("rem"))));
    set("clinicName", c.text(QStringLiteral("of_name")));
    set("clinicLine1",
        joined(c.text(QStringLiteral("of_add1")), {c.text(QStringLiteral("of_add2"))}));
    set("clinicLine2",
        joined(c.text(QStringLiteral("of_add4")),
               {c.text(QStringLiteral("of_zip")), c.text(QStringLiteral("of_tel"))}));
    set("makerName", v.text(QStringLiteral("maker_name")));
    set("makId", v.text(QStringLiteral("mMak_Id")));
    set("custName", v.text(QStringLiteral("cust_name")));
    set("custName2", v.text(QStringLiteral("cust_name")));
    set("servDate", v.text(QStringLiteral("serv_date")));
    set("sickness", v.text(QStringLiteral("sickness")));
    set("issuedDate", v.text(QStringLiteral("serv_date")));
    set("footDate", v.text(QStringLiteral("serv_date")));
}

void TCertificate::PageFooterBand1BeforePrint(report::Report &r)
{
    // Used without a null test: designFrame puts signName into both layouts, and it has to stay
    // there.
    r.element(QStringLiteral("signName"))->text =
        QStringLiteral("( ") + Query1->text(QStringLiteral("maker_name")) + QStringLiteral(" )");
}

report::Document TCertificate::renderGeneral()
{
    FormActivate();
    return QuickRep1.render();
}

report::Document TCertificate::renderFitness()
{
    FormActivate();
    return QuickRep2.render();
}

// Loads the data if that has not succeeded yet, then renders, so the hook has filled the elements
// before the pages are shown.
void TCertificate::preview(report::Report &r)
{
    FormActivate();
    const report::Document document = r.render();
    ui::preview(document, QStringLiteral("ใบรับรองแพทย์"));
}

void TCertificate::SpeedButton8Click()
{
    // The guard encloses loading, rendering and showing, so an error in any of these steps is
    // raised inside it.
    ui::guard([&] { preview(QuickRep1); });
}

void TCertificate::SpeedButton1Click()
{
    ui::guard([&] { preview(QuickRep2); });
}

void TCertificate::SpeedButton3Click()
{
    ui::guard([&] { preview(QuickRep1); });
}

void TCertificate::SpeedButton2Click()
{
    // Inside an MDI area the frame around this widget is what has to close; as a window of its own
    // it closes itself. The class is tested by its name, so no MDI header is needed.
    if (auto *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

void TCertificate::closeEvent(QCloseEvent *event)
{
    // The queries are closed before the connection they run on, in the same order as in the
    // destructor.
    Query1->close();
    Query4->close();
    Database1.close();
    QWidget::closeEvent(event);
}
