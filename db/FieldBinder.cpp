/*
 * Copies fields of a query's current row into widgets. Each row change signalled by the query runs
 * refresh(), which formats the values and hands them to setWidgetText(), where the widget's type
 * decides how the text is placed. Nothing flows back to the query.
 */
#include "db/FieldBinder.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace db
{

void setWidgetText(QWidget *widget, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(widget))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(widget))
        l->setText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(widget))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(widget))
        t->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(widget)) {
        // A text not in the list goes into the edit part of an editable box; otherwise the
        // selection is cleared, so no earlier row's choice remains.
        const int i = c->findText(text);
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(-1);
    } else if (auto *b = qobject_cast<QCheckBox *>(widget))
        b->setChecked(text == QLatin1String("1") || text.compare("true", Qt::CaseInsensitive) == 0);
}

FieldBinder::FieldBinder(Query *query, QObject *parent) : QObject(parent), m_query(query)
{
    connect(query, &Query::currentChanged, this, &FieldBinder::refresh);
}

void FieldBinder::bind(QWidget *widget, const QString &field, const QString &format)
{
    m_bindings.append({widget, field, format});
    // Redraws the earlier bindings too, replacing text typed into them meanwhile.
    refresh();
}

void FieldBinder::refresh()
{
    for (const Binding &b : m_bindings) {
        // The guarded pointer turns null once its widget is destroyed.
        if (!b.widget)
            continue;
        // Stays empty without a current row, for an unknown field or for null, so the widget is
        // blanked.
        QString text;
        if (m_query && m_query->row() >= 0 && m_query->hasField(b.field)) {
            const QVariant v = m_query->field(b.field);
            if (!v.isNull()) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                // With the mask "0.00" the text "12" shows as "12.00", while "n/a" stays
                // unchanged.
                text = (!b.format.isEmpty() && ok) ? text::formatFloat(b.format, d) : v.toString();
            }
        }
        setWidgetText(b.widget, text);
    }
}

} // namespace db
