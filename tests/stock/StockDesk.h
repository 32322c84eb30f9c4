#pragma once
// The stock-receipt desk of the stock tests: a data folder with a supplier, staff and drugs,
// the receipt form opened as the menu opens it, and the steps a user takes on it, by component
// name.

#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <memory>

class Tinstock;

namespace stocktest
{

struct Settings {
    QString haveVat = QStringLiteral("0");
    QString typeVat = QStringLiteral("0");
    QString prefix = QStringLiteral("RCPT");
    int userLevel = 1;
    QString lang = QStringLiteral("0");
};

// Supplier S01 (30-day term, discount 5), staff E01, drugs P1 (rate 7, counted, buying price
// 50, warranty "1 ป.", default lot OLD) and P0 (rate 0).
void seedRegisters(testing::DataFolderFixture &f);
void applySettings(testing::DataFolderFixture &f, const Settings &s);

// Opens the form through the form table with my_instock_mode 3, shown and active.
std::unique_ptr<Tinstock> openReceipt();

template <typename T> T *part(QWidget *w, const QString &name)
{
    return testing::component<T>(*w, name);
}
QLineEdit *edit(QWidget *w, const QString &name);
void click(QWidget *w, const QString &name);
void enter(QWidget *w, const QString &name); // Enter in the component
void setText(QWidget *w, const QString &name, const QString &text);
QString text(QWidget *w, const QString &name);

// A new document: add, party code + Enter, date, term, staff as the staff picker hands it.
void fillNewHeader(Tinstock *form, const QString &party, const QString &date, const QString &term,
                   const QString &saleNo = QStringLiteral("E01"),
                   const QString &saleName = QStringLiteral("สมศรี"));
// Add, fill and save, answering the first-number question with firstSix when it comes.
void addDocument(Tinstock *form, testing::ScriptedUi &ui, const QString &party, const QString &date,
                 const QString &term, const QString &firstSix = QStringLiteral("000001"));

struct Line {
    QString product;
    QString lot;
    double qty = 1;
    double price = 50;
    double discount = 0;
    QString expiry = QStringLiteral("31/12/2570");
};
// Opens the line panel for add if it is closed, enters the line and presses OK, answering
// the lot-default question.
void addLine(Tinstock *form, testing::ScriptedUi &ui, const Line &line, bool lotDefault = true);

} // namespace stocktest
