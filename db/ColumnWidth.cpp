/*
 * Scans the schema text with two regular expressions into a lookup of declared widths, then uses
 * it to cap input widgets. The lookup is built on the first call and kept, so later calls cost one
 * hash search. Names are lowered both when stored and when sought, which makes them match in any
 * case.
 */
#include "db/ColumnWidth.h"
#include "db/Schema.h"
#include "platform/ui/TextLimit.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace db
{

namespace
{
using Widths = QHash<QString, int>; // "table.column" in lower case

Widths readWidths()
{
    Widths widths;
    // The lazy body ends at the first ")" followed by ";", so the bracket closing varchar(40) does
    // not cut the table short.
    static const QRegularExpression table(
        QStringLiteral(R"(create\s+table\s+(\w+)\s*\((.*?)\)\s*;)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"((\w+)\s+varchar\s*\(\s*(\d+)\s*\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto t = table.globalMatch(clinicSchemaSql()); t.hasNext();) {
        const auto tm = t.next();
        const QString name = tm.captured(1).toLower();
        for (auto c = column.globalMatch(tm.captured(2)); c.hasNext();) {
            const auto cm = c.next();
            widths.insert(name + QLatin1Char('.') + cm.captured(1).toLower(),
                          cm.captured(2).toInt());
        }
    }
    return widths;
}

} // namespace

int columnWidth(const QString &table, const QString &column)
{
    static const Widths widths = readWidths();
    return widths.value(table.toLower() + QLatin1Char('.') + column.toLower(), 0);
}

void fitToColumn(QWidget *box, const QString &table, const QString &column)
{
    const int width = columnWidth(table, column);
    if (width <= 0)
        return;
    QLineEdit *line = qobject_cast<QLineEdit *>(box);
    // lineEdit() is null for a combo box that is not editable, which leaves that box untouched.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        line = combo->lineEdit();
    if (line) {
        line->setMaxLength(qMin(line->maxLength(), width)); // a tighter limit of the form stays
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        // A limit of 0 counts as none set, so it must be tested apart from the comparison.
        if (ui::textLimit(plain) == 0 || ui::textLimit(plain) > width)
            ui::limitText(plain, width);
    }
}

} // namespace db
