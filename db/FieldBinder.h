#pragma once
// Data-aware edits: keeps line edits, labels, text boxes, combo boxes and check boxes showing
// a field of a query's current row. The forms write through their own SQL, so the binding only
// shows; read the edits back when saving.

#include "db/Query.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

namespace db
{

class FieldBinder : public QObject
{
    Q_OBJECT
public:
    explicit FieldBinder(Query *query, QObject *parent = nullptr);

    // format: a number mask for numeric fields ("#######0.00"); empty shows the text.
    void bind(QWidget *widget, const QString &field, const QString &format = QString());
    void refresh(); // shows the current row again (also done on every row change)

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        QString format;
    };
    QPointer<Query> m_query;
    QVector<Binding> m_bindings;
};

// Puts a text into any of the supported widgets.
void setWidgetText(QWidget *widget, const QString &text);

} // namespace db
