#pragma once
// The sale, purchase and quotation form on the older file, opened on a fresh data folder with
// a customer, a supplier, a staff member and two products, and driven by component name.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stock/StockForms.h"
#include "stock/older/cmobile_service.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

namespace testing
{

// The older file of a fresh data folder with a customer, a supplier, a staff member and two
// products (P1 with VAT 7 and sale price 50, P0 without VAT).
class MobileDesk
{
public:
    explicit MobileDesk(const QString &fPer1 = QStringLiteral("0"))
    {
        folder.loadGlobals();
        main_user_level = 1;
        my_abs_file = folder.dataPath() + "dat_clinic.abs";
        m_db = db::openSqliteFile(my_abs_file, "mobile_fixture");
        exec("update sevrsys set F_PER1 = :f", {{"f", fPer1}});
        exec("insert into customer (CUST_NO, CUST_NAME, CUST_CARD, CUST_ADD1, CUST_CRE, CUST_DISC)"
             " values ('C0007', 'ร้านขายยาสุขใจ', '3100500123456', '9 ถนนรามคำแหง', '30 ว.', 5)");
        exec("insert into supply (CUST_NO, CUST_NAME, CUST_ADD1, CUST_CRE, CUST_DISC) values"
             " ('S0001', 'บริษัท ยาดี จำกัด', '55 ถนนพระราม 4', 'สด', 3)");
        exec("insert into sale (SALE_NO, SALE_NAME) values ('E01', 'สมศรี')");
        exec("insert into product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_BPRICE, TAX_RATE,"
             " CUT_STOCK, PRO_TOTAL, WARN_TERM) values ('P1', 'ยาแก้ปวด', 'ชิ้น', 50, 30, 7,"
             " '1', 0, '')");
        exec("insert into product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_BPRICE, TAX_RATE,"
             " CUT_STOCK, PRO_TOTAL) values ('P0', 'สำลี', 'ห่อ', 20, 10, 0, '1', 0)");
    }
    ~MobileDesk()
    {
        form.reset();
        m_db = QSqlDatabase();
        db::removeConnection("mobile_fixture");
    }

    void exec(const QString &sql, const QVariantMap &params = {})
    {
        db::Query::execute(m_db, sql, params);
    }
    QVariant scalar(const QString &sql, const QVariantMap &params = {})
    {
        return row(sql, params).value(0);
    }
    QSqlRecord row(const QString &sql, const QVariantMap &params = {})
    {
        return db::Query::selectOne(m_db, sql, params);
    }
    // Stock movements written by other forms of the file.
    void received(const QString &pro, double qty)
    {
        exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('X', :p, :q, 2)",
             {{"p", pro}, {"q", qty}});
    }
    void sold(const QString &pro, double qty)
    {
        exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('X', :p, :q, 1)",
             {{"p", pro}, {"q", qty}});
    }
    void usedInVisit(const QString &pro, double qty)
    {
        exec("insert into service1 (serv_no, spr_no, qty, stk_post) values ('V', :p, :q, 1)",
             {{"p", pro}, {"q", qty}});
    }

    Tmobile_service *open(int mode)
    {
        my_mobile_mode = mode;
        form = std::make_unique<Tmobile_service>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->resize(1366, 768);
        // The form closes itself at its activation when the older file is missing.
        activate(*form);
        return form.get();
    }

    template <typename T> T *part(const QString &name) { return component<T>(*form, name); }
    QLineEdit *edit(const QString &name) { return part<QLineEdit>(name); }
    QString text(const QString &name) { return edit(name)->text(); }
    void setText(const QString &name, const QString &t) { edit(name)->setText(t); }
    void click(const QString &name)
    {
        auto *b = part<QAbstractButton>(name);
        if (!b->isEnabled() || !b->isVisibleTo(form.get()))
            qWarning("%s clicked while disabled or hidden", qPrintable(name));
        b->click();
    }
    void enter(const QString &name)
    {
        QWidget *w = part<QWidget>(name);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    void chooseTerm(const QString &term)
    {
        auto *c = part<QComboBox>("ComboBox1");
        c->setCurrentIndex(c->findText(term));
        form->ComboBox1Click();
    }

    // Add, leave the party page, type the code, choose the term and save.
    void addDocument(const QString &party, const QString &term = QStringLiteral("สด"),
                     const QString &discount = QString())
    {
        click("SpeedButton1");
        click("Button3");
        setText("Edit2", party);
        enter("Edit2");
        chooseTerm(term);
        if (!discount.isEmpty())
            setText("DBEdit6", discount);
        click("SpeedButton8");
    }
    // Opens the line panel, takes the product by code and saves the line.
    void addLine(const QString &product, double qty, const QString &price = QString(),
                 double discount = 0)
    {
        click("BitBtn1");
        setText("MaskEdit1", product);
        enter("MaskEdit1");
        setText("Edit5", QString::number(qty));
        if (!price.isEmpty())
            setText("Edit10", price);
        setText("Edit6", QString::number(discount));
        click("Button2");
    }
    QString head() const { return form->currentNumber().left(5); }

    void savePng(const QString &stem)
    {
        const QString dir = qEnvironmentVariable("CLINIC_REPORT_PNG");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        form->grab().save(QDir(dir).filePath(stem + ".png"));
    }

    DataFolderFixture folder{testing::DataFolderFixture::noUser()};
    testing::ScriptedUi ui;
    testing::ReportCapture capture{ui};
    std::unique_ptr<Tmobile_service> form;

private:
    QSqlDatabase m_db;
};

} // namespace testing
