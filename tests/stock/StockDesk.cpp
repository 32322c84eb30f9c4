/*
 * Fills a test data folder with register rows and settings, then opens the stock-receipt form and
 * works it through its named components. Callers seed and apply the settings before opening the
 * form, since user level, language and mode travel in process-wide globals. The document and line
 * steps are built from the small click, enter and setText helpers. Both saving steps put a handler
 * in ui.decide just before the saving click and clear it afterwards, which also drops a handler
 * the test had set itself.
 */
#include "tests/stock/StockDesk.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "registers/RegistersForms.h"
#include "stock/StockForms.h"
#include "stock/cinstock.h"

#include <QFrame>
#include <QTest>

namespace stocktest
{

void seedRegisters(testing::DataFolderFixture &f)
{
    f.exec("insert into supply (cust_no, cust_name, cust_card, cust_add1, cust_add2, cust_add4,"
           " cust_zip, cust_tel, cust_fax, cust_cre, cust_disc) values ('S01', 'บริษัท ยาดี จำกัด',"
           " '0105500000001', '9 ถนนยา', 'บางรัก', 'กรุงเทพฯ', '10500', '02-111-1111',"
           " '02-111-1112', '30 ว.', 5)");
    f.exec("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values ('S02',"
           " 'ร้านเวชภัณฑ์', 'สด', 0)");
    f.exec("insert into sale (sale_no, sale_name, sale_com) values ('E01', 'สมศรี', 0)");
    // E02 shares its name with E01, so only the number tells the two apart.
    f.exec("insert into sale (sale_no, sale_name, sale_com) values ('E02', 'สมศรี', 0)");
    f.exec("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice,"
           " tax_rate, cut_stock, warn_term, lot_default, pro_total) values ('P1',"
           " 'พาราเซตามอล 500', 'D', 'เม็ด', 50, 2.5, 7, '1', '1 ป.', 'OLD', 0)");
    f.exec("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice,"
           " tax_rate, cut_stock, warn_term, lot_default, pro_total) values ('P0',"
           " 'ผ้าก๊อซ', 'S', 'ห่อ', 50, 10, 0, '1', '', '', 0)");
}

void applySettings(testing::DataFolderFixture &f, const Settings &s)
{
    f.exec("update norvasys set HAVE_VAT = :v, TYPE_VAT = :t",
           {{"v", s.haveVat}, {"t", s.typeVat}});
    f.exec("update servsys set PREFIX3 = :p", {{"p", s.prefix}});
    // The load follows the updates so that it reads them, and comes before the assignments below
    // so that it cannot replace them.
    f.loadGlobals();
    main_user_level = s.userLevel;
    my_lang = s.lang;
    my_office_no = QStringLiteral("001");
}

std::unique_ptr<Tinstock> openReceipt()
{
    // Registration is needed once per process, while each test may open its own form.
    static bool registered = false;
    if (!registered) {
        registerRegistersForms();
        registerStockForms();
        registered = true;
    }
    forms::setMdiArea(nullptr);
    // Set before the form is created, because forms::open() is given only the form's name.
    my_instock_mode = 3;
    auto *form = qobject_cast<Tinstock *>(forms::open(QStringLiteral("Tinstock")));
    if (!form)
        qFatal("Tinstock is not registered");
    // The returned unique_ptr owns the form; deletion on close as well would destroy it twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->resize(1366, 768);
    if (!testing::activate(*form))
        qWarning("receipt window did not become active");
    return std::unique_ptr<Tinstock>(form);
}

QLineEdit *edit(QWidget *w, const QString &name)
{
    return testing::lineEditOf(*w, name);
}

void click(QWidget *w, const QString &name)
{
    auto *b = part<QAbstractButton>(w, name);
    if (!b->isEnabled() || !b->isVisibleTo(w))
        qWarning("%s clicked while disabled or hidden", qPrintable(name));
    // On a disabled button click() does nothing, but a hidden, enabled one is still pressed after
    // the warning.
    b->click();
}

void enter(QWidget *w, const QString &name)
{
    QWidget *c = part<QWidget>(w, name);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
}

void setText(QWidget *w, const QString &name, const QString &text)
{
    // Setting text sends no key press and no editingFinished, so callers add enter() or a direct
    // form call where the form must react.
    edit(w, name)->setText(text);
}

QString text(QWidget *w, const QString &name)
{
    return edit(w, name)->text();
}

void fillNewHeader(Tinstock *form, const QString &party, const QString &date, const QString &term,
                   const QString &saleNo, const QString &saleName)
{
    click(form, "SpeedButton1");
    setText(form, "Edit2", party);
    enter(form, "Edit2");
    setText(form, "DBEdit1", date);
    setText(form, "ComboBox1", term);
    // Called by hand once both date and term are in place, as setting the combo's text is not a
    // user's pick.
    form->UpdateDueDate();
    form->setStaff(saleNo, saleName);
}

void addDocument(Tinstock *form, testing::ScriptedUi &ui, const QString &party, const QString &date,
                 const QString &term, const QString &firstSix)
{
    fillNewHeader(form, party, date, term);
    ui.decide = [firstSix](const ui::Prompt &p, ui::Answer &a) {
        if (p.kind != ui::PromptKind::Input)
            return false;
        a = {true, firstSix};
        return true;
    };
    click(form, "Button88");
    ui.decide = nullptr;
}

void addLine(Tinstock *form, testing::ScriptedUi &ui, const Line &line, bool lotDefault)
{
    // The panel may still be open from the line before, so BitBtn1 is pressed only when it is
    // closed.
    if (!part<QFrame>(form, "Panel8")->isVisible())
        click(form, "BitBtn1");
    // The product is confirmed first, so that the values typed below stand over whatever its
    // look-up fills in.
    setText(form, "MaskEdit1", line.product);
    enter(form, "MaskEdit1");
    setText(form, "DBEdit17", line.lot);
    setText(form, "Edit8", line.expiry);
    // QString::number() keeps six significant digits: 2.5 is typed as 2.5, but 1234.567 as
    // 1234.57.
    setText(form, "Edit5", QString::number(line.qty));
    setText(form, "Edit10", QString::number(line.price));
    setText(form, "Edit6", QString::number(line.discount));
    // Only the lot-default question is answered here; any other question gets the default.
    ui.decide = [lotDefault](const ui::Prompt &p, ui::Answer &a) {
        if (p.kind != ui::PromptKind::YesNo || !p.text.contains(QStringLiteral("Lot")))
            return false;
        a = {lotDefault, {}};
        return true;
    };
    click(form, "Button2");
    ui.decide = nullptr;
}

} // namespace stocktest
