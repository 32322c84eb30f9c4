/*
 * Lists receipt lines from order1 whose expiry date lies in a chosen range, each with the balance
 * of its lot, for screen, print and CSV. A run first fixes the branch in m_branch; statement()
 * then turns the controls and that branch into the text and parameters of Query1. The result names
 * given by fields() tie the query to the grid columns, the sort clauses and the printed layout, so
 * a renamed field has to change in all of them.
 */
#include "reports/stock/cexpire_product.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "db/Dialect.h"
#include "registers/StockOnHandSets.h"
#include "reports/stock/StockReportSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using reports::Field;

namespace
{

bool english()
{
    return languageIsEnglish();
}

// The expiry text rebuilt as year, month, day; empty for a data set that has no form of it
// (every line of the search is listed then).
QString expiryText(const db::Dialect &dialect)
{
    // For another data set the empty result works as a switch in statement(): it drops the range
    // condition, leaves mBegin and mEnd unbound, and turns sort choice 2 into the order by name.
    static const QStringList known = {"1", "2", "3", "4"};
    if (!known.contains(my_dataset_no))
        return QString();
    return dialect.sortableDate(QStringLiteral("exp_date"));
}

// The captions of the search box by search mode.
const QStringList &searchCaptions()
{
    // The index is the button id of RadioGroup1: 0 name, 1 code, 2 all, although the buttons are
    // numbered 1, 3 and 5 on screen.
    static const QStringList captions = {QStringLiteral("ชื่อสินค้า"), QStringLiteral("รหัสสินค้า"),
                                         QStringLiteral("สินค้าทั้งหมด")};
    return captions;
}

} // namespace

Texpire_product::Texpire_product(QWidget *parent)
    : ReportFrame(QStringLiteral("expire_product"), QStringLiteral(" สินค้าหมดอายุ"), parent)
{
    policies.startDateRule = false;
    policies.csvThai = QStringLiteral("รายการยาหมดอายุ.csv");
    policies.csvEnglish = QStringLiteral("Report_Product_Expire.csv");
    policies.confirmation = false;
    DBGrid2 = DBGrid1;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // This class declares its own Label1, which hides the frame's, so the frame's start label has
    // to be named with its class. A plain Label1 here would be the search label, which has not
    // been created yet.
    Label3 = ReportFrame::Label1;
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("วันที่หมดอายุ (เริ่มต้น)"));
    Label4 = ReportFrame::Label2;
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(QStringLiteral("วันที่หมดอายุ (เสิ้นสุด)"));

    Label1 = chrome::named(new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา")), "Label1");
    // The search mode's caption changes; the boxes beside it stay.
    chrome::reserveWidth(Label1, searchCaptions() + QStringList{Label1->text(),
                                                                QStringLiteral("Search Data..."),
                                                                QStringLiteral("Search data...")});
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setFixedWidth(220);
    Edit1->installEventFilter(this);
    searchMode = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup(
        "RadioGroup1", QStringLiteral(" ค้นหาโดย "),
        {QStringLiteral("1. ชื่อ"), QStringLiteral("3. รหัส"), QStringLiteral("5. ทั้งหมด")},
        searchMode);
    chrome::setChoice(searchMode, 0);
    sortChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral(" จัด เรียงโดย  "),
        {QStringLiteral("1.ชื่อ"), QStringLiteral("2.รหัส"), QStringLiteral("3.วันหมดอายุ")},
        sortChoice);
    chrome::setChoice(sortChoice, 0);
    Label31 = chrome::named(new QLabel(QStringLiteral("ต้องการดู สนง / สาขา")), "Label31");
    ComboBox2 = chrome::named(new QComboBox, "ComboBox2");
    // Though hidden, the chooser is still read by RunExpiryReport(). In Thai and English its first
    // item is the one for all branches, so a run with that item selected has no branch condition.
    Label31->hide();
    ComboBox2->hide();
    ComboBox2->setEnabled(false);
    auto *search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1);
    filterBar()->insertLayout(0, search);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(RadioGroup2);
    filterBar()->addWidget(Label31);
    filterBar()->addWidget(ComboBox2);
    connect(searchMode, &QButtonGroup::idClicked, this, &Texpire_product::RadioGroup1Click);

    Button3 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "Button3");
    buttonBar()->addWidget(Button3);
    connect(Button3, &QPushButton::clicked, this, &Texpire_product::RunExpiryReport);
    SpeedButton8 = makePreviewButton("SpeedButton8", QStringLiteral("รายงาน"), 1);
    Button1 = makeExportButton("Button1", QStringLiteral("Export CSV"));
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เลิก"));

    using reports::gridColumn;
    const bool en = english();
    setGridColumns(
        {gridColumn(QStringLiteral("INV_NO"), QStringLiteral("ใบสำคัญ"), 110),
         gridColumn(QStringLiteral("pro_no"), en ? "Product No." : QStringLiteral("รหัสยา"), 120),
         gridColumn(QStringLiteral("pro_name"),
                    en ? "Product Name" : QStringLiteral("ชื่อยา - เวชภัณฑ์"), 300),
         gridColumn(QStringLiteral("ATTRIB"), en ? "Lot No.-S/N" : QStringLiteral("Lot No - S/N"),
                    130),
         gridColumn(QStringLiteral("mtotal"), en ? "Balance" : QStringLiteral("จำนวนคงเหลือ"), 120,
                    reports::rightAligned),
         gridColumn(QStringLiteral("pro_unit"), en ? "Unit" : QStringLiteral("หน่วยนับ"), 90,
                    reports::centred),
         gridColumn(QStringLiteral("EXP_DATE"), en ? "Expire Date" : QStringLiteral("วันหมดอายุ"),
                    110, reports::centred)});
}

// Pairs each result name with its SQL over order1 (alias o). The balance is a computed expression
// that is handed byBranch, so statement() must pass the same value that decides its own branch
// condition, or the balance and the listed lines could cover different branches.
QVector<Field> Texpire_product::fields(bool byBranch)
{
    return {{QStringLiteral("pro_no"), QStringLiteral("o.pro_no")},
            {QStringLiteral("pro_name"), QStringLiteral("o.pro_name")},
            {QStringLiteral("ATTRIB"), QStringLiteral("o.attrib")},
            {QStringLiteral("pro_unit"), QStringLiteral("o.pro_unit")},
            {QStringLiteral("EXP_DATE"), QStringLiteral("o.exp_date")},
            {QStringLiteral("mtotal"), stockonhand::lotBalanceExpression(
                                           QStringLiteral("o.pro_no"), QStringLiteral("o.attrib"),
                                           QStringLiteral("o.inv_no"), byBranch)},
            {QStringLiteral("INV_NO"), QStringLiteral("o.inv_no")}};
}

// Both captions of the first item mean no branch, whatever the language. The comparison comes
// before the trim and minds case: "All" gives an empty string, " 01 " gives "01", and "all" would
// be taken as a branch number.
QString Texpire_product::BranchFromChooser(const QString &text)
{
    if (text == QStringLiteral("ทั้งหมด") || text == QLatin1String("All"))
        return QString();
    return text.trimmed();
}

void Texpire_product::firstActivation()
{
    Picker1->setDate(QDate::currentDate());
    Picker2->setDate(QDate::currentDate());
    if (english())
        applyEnglish();
    Edit1->setFocus();
    Query_Temp->setSql(QStringLiteral(" select distinct(of_no) from order0 order by of_no "));
    Query_Temp->open();
    ComboBox2->clear();
    if (languageIsThai())
        ComboBox2->addItem(QStringLiteral("ทั้งหมด"));
    else if (english())
        ComboBox2->addItem(QStringLiteral("All"));
    for (int r = 0; r < Query_Temp->recordCount(); ++r)
        ComboBox2->addItem(Query_Temp->value(r, 0).toString());
    Query_Temp->close();
    ComboBox2->setCurrentIndex(0);
}

// Rewords the controls in place and changes two choices with them: the search starts at All
// instead of name, and the order goes back to name. The second reset matters because the third
// order button is hidden here and could otherwise stay chosen unseen.
void Texpire_product::applyEnglish()
{
    setWindowTitle(QStringLiteral(" Report Product Expire"));
    Button3->setText(QStringLiteral("Process"));
    SpeedButton8->setText(QStringLiteral("Report"));
    SpeedButton2->setText(QStringLiteral("Exit"));
    Button1->setText(QStringLiteral("Export to CSV"));
    RadioGroup2->setTitle(QStringLiteral(" Order by "));
    sortChoice->button(0)->setText(QStringLiteral("Product Name"));
    sortChoice->button(1)->setText(QStringLiteral("Product No."));
    sortChoice->button(2)->hide(); // the expiry order is not offered in English
    chrome::setChoice(sortChoice, 0);
    RadioGroup1->setTitle(QStringLiteral(" Search by "));
    searchMode->button(0)->setText(QStringLiteral("Product Name"));
    searchMode->button(1)->setText(QStringLiteral("Product No"));
    searchMode->button(2)->setText(QStringLiteral("All"));
    chrome::setChoice(searchMode, 2);
    Label1->setText(QStringLiteral("Search Data..."));
    Label3->setText(QStringLiteral("Expire Begin"));
    Label4->setText(QStringLiteral("Expire End"));
    Label31->setText(QStringLiteral("Offfice No. / Branch ..."));
}

// Fits the search box to the chosen mode. With English captions just the label is set, so the box
// stays as it is. Otherwise mode 2 disables the box, since statement() uses no search text then,
// and mode 1 empties it, so a name typed before is not searched as a code.
void Texpire_product::RadioGroup1Click()
{
    const int mode = searchMode->checkedId();
    if (englishCaptions()) {
        Label1->setText(QStringLiteral("Search data..."));
        return;
    }
    if (mode >= 0 && mode < searchCaptions().size())
        Label1->setText(searchCaptions().at(mode));
    SpeedButton8->setEnabled(true);
    Label1->setEnabled(true);
    Edit1->setEnabled(mode != 2);
    if (mode == 1)
        Edit1->clear();
    if (mode != 2)
        Edit1->setFocus();
}

// Enter in the search box moves the focus to the run button and does not start the run. Returning
// true ends the handling of that key; other keys and other widgets go on to the frame's filter.
bool Texpire_product::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button3->setFocus();
            return true;
        }
    }
    return ReportFrame::eventFilter(watched, event);
}

void Texpire_product::RunExpiryReport()
{
    // The branch is read once and kept for the run, because statement() uses it both for the
    // balance expression and for the condition on of_no. It has to be set before runFromButton().
    m_branch = BranchFromChooser(ComboBox2->currentText());
    my_expiry_branch = m_branch;
    reports::WaitCursor wait;
    // A failed run shows its error: an empty list must never read as "nothing expires".
    runFromButton();
}

// Builds one select over a derived table x, with the conditions inside it and the order outside.
// The inner "where 1 = 1" lets each condition that follows start with "and", whichever of them are
// present.
void Texpire_product::statement()
{
    const bool byBranch = !m_branch.isEmpty();
    // The lines in a derived table, so that every database orders them by an expression.
    Query1->addSql(QStringLiteral(" select * from (select distinct ") +
                   reports::selectList(fields(byBranch)) +
                   QStringLiteral(" from order1 o where 1 = 1 "));
    const int mode = searchMode->checkedId();
    if (mode == 0 || mode == 1) {
        Query1->addSql(mode == 0 ? QStringLiteral(" and o.pro_name like :mspr_no ")
                                 : QStringLiteral(" and o.pro_no like :mspr_no "));
        // The pattern is bound without added wildcards, so the user types them: "PARA%" finds
        // names that begin with PARA, while "PARA" finds that name alone. Mode 2 adds no condition
        // and binds no parameter.
        Query1->setParam(QStringLiteral("mspr_no"), chrome::textOf(Edit1));
    }
    const QString expiry = expiryText(dialect());
    if (!expiry.isEmpty()) {
        Query1->addSql(QStringLiteral(" and ") + expiry +
                       QStringLiteral(" between :mBegin and :mEnd "));
        bindRange(*Query1);
    }
    if (byBranch) {
        Query1->addSql(QStringLiteral(" and o.of_no = :branch "));
        Query1->setParam(QStringLiteral("branch"), m_branch);
    }
    Query1->addSql(QStringLiteral(") x "));
    // Sorting by expiry uses the rebuilt date, because the order of the stored text need not be
    // the order of time. The quoted names are the derived table's result names, so they must be
    // spelled as in fields(), case included.
    const int sort = sortChoice->checkedId();
    if (sort == 1)
        Query1->addSql(QStringLiteral(" order by  \"pro_no\", \"INV_NO\" "));
    else if (sort == 2 && !expiry.isEmpty())
        Query1->addSql(QStringLiteral(" order by ") +
                       dialect().sortableDate(QStringLiteral("x.\"EXP_DATE\"")) +
                       QStringLiteral(", \"pro_name\", \"INV_NO\" "));
    else
        Query1->addSql(QStringLiteral(" order by  \"pro_name\", \"INV_NO\" "));
}

// The layout number is ignored, as this report has one layout. listLayout() has to come first: the
// footer band is looked up by name afterwards and has to exist by then.
void Texpire_product::design(report::Report &report, int)
{
    const bool en = english();
    reports::ListLayout spec;
    spec.title =
        en ? QStringLiteral("Report Product Expire") : QStringLiteral("ยา - เวชภัณฑ์ที่หมดอายุ");
    spec.pageNumberInHeader = false;
    spec.columns = {
        {en ? "Item" : QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("INV_NO"), 1.4},
        {en ? "Product No." : QStringLiteral("รหัสยา"), QStringLiteral("pro_no"), 1.3},
        {en ? "Product Name" : QStringLiteral("ชื่อยา - เวชภัณฑ์"), QStringLiteral("pro_name"), 3},
        {en ? "Lot No.-S/N" : QStringLiteral("Lot No-S/N"), QStringLiteral("ATTRIB"), 1.3},
        {en ? "Balance" : QStringLiteral("จำนวนคงเหลือ"), QStringLiteral("mtotal"), 1.2,
         reports::rightAligned},
        {en ? "Unit" : QStringLiteral("หน่วยนับ"), QStringLiteral("pro_unit"), 0.9},
        {en ? "Expire Date" : QStringLiteral("วันหมดอายุ"), QStringLiteral("EXP_DATE"), 1.1,
         reports::rightAligned}};
    listLayout(report, spec);
    const double width = report.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    report::Band *footer = report.band(QStringLiteral("PageFooterBand1"));
    // Placed back from the right edge in millimetres: on a content width of 190 the caption runs
    // from 162 to 172 and the number from 172 to 190.
    footer->addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                    en ? QStringLiteral("Page") : QStringLiteral("หน้า"), font);
    footer
        ->add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
              QRectF(width - 18, 2, 18, 6))
        .font = font;
}
