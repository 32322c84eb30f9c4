#include "db/Query.h"
#include "db/Connection.h"
#include "platform/ui/Guard.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <cmath>

namespace db
{

QString positionalSql(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
            continue;
        }
        if (c == QLatin1Char(':')) {
            if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char(':')) {
                out += QStringLiteral("::");
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            if (j > i + 1) {
                if (names)
                    names->append(sql.mid(i + 1, j - i - 1));
                out += QLatin1Char('?');
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

Query::Query(QObject *parent) : QObject(parent) {}

Query::Query(Connection *connection, QObject *parent) : QObject(parent), m_connection(connection) {}

Query::Query(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db) {}

void Query::setConnection(Connection *connection)
{
    m_connection = connection;
}

void Query::setDatabase(const QSqlDatabase &db)
{
    m_connection = nullptr;
    m_db = db;
}

QSqlDatabase Query::database() const
{
    return m_connection ? m_connection->db() : m_db;
}

void Query::setSql(const QString &sql)
{
    m_sql = sql;
}

void Query::clearSql()
{
    m_sql.clear();
}

void Query::addSql(const QString &line)
{
    if (!m_sql.isEmpty())
        m_sql += QLatin1Char('\n');
    m_sql += line;
}

void Query::setParam(const QString &name, const QVariant &value)
{
    QString key = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    m_params.insert(key.toLower(), value);
}

QVariant Query::param(const QString &name) const
{
    QString key = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    return m_params.value(key.toLower());
}

void Query::clearParams()
{
    m_params.clear();
}

QStringList Query::paramNames() const
{
    QStringList names;
    positionalSql(m_sql, &names);
    return names;
}

void Query::addCalculatedField(const QString &name, Calculation calc)
{
    m_calcs.append({name, std::move(calc)});
}

void Query::prepare(QSqlQuery &q, const QString &sql, const QVariantMap &params)
{
    QStringList names;
    const QString text = positionalSql(sql, &names);
    q.setForwardOnly(true);
    if (!q.prepare(text))
        ui::fail(q.lastError().text());
    for (const QString &n : names) {
        const QString key = n.toLower();
        q.addBindValue(params.contains(key) ? params.value(key) : QVariant());
    }
}

void Query::open()
{
    QVector<QVector<QVariant>> rows;
    QSqlRecord fields;
    QString error;
    try {
        QSqlQuery q(database());
        prepare(q, m_sql, m_params);
        if (q.exec()) {
            fields = q.record();
            const int columns = fields.count();
            for (const auto &c : m_calcs)
                fields.append(QSqlField(c.first, QMetaType(QMetaType::QVariant)));
            // Rows keep only their values: a whole record per row costs more than the
            // statement itself on a wide table.
            while (q.next()) {
                QVector<QVariant> values;
                values.reserve(fields.count());
                for (int i = 0; i < columns; ++i)
                    values.append(q.value(i));
                if (!m_calcs.isEmpty()) {
                    const QSqlRecord r = q.record();
                    for (const auto &c : m_calcs)
                        values.append(c.second(r));
                }
                rows.append(std::move(values));
            }
        }
        if (q.lastError().isValid())
            error = q.lastError().text();
        q.finish();
    } catch (const ui::Failure &e) {
        error = e.message();
    }
    if (!error.isEmpty()) {
        close();
        ui::fail(error);
    }
    emit rowsAboutToChange();
    m_rows = std::move(rows);
    m_fields = fields;
    m_open = true;
    m_row = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit opened();
    emit currentChanged();
}

int Query::exec()
{
    return execute(database(), m_sql, m_params);
}

QVariantMap Query::lowerKeys(const QVariantMap &params)
{
    QVariantMap lower;
    for (auto it = params.begin(); it != params.end(); ++it) {
        QString key = it.key().startsWith(QLatin1Char(':')) ? it.key().mid(1) : it.key();
        lower.insert(key.toLower(), it.value());
    }
    return lower;
}

int Query::execute(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q(db);
    prepare(q, sql, lowerKeys(params));
    if (!q.exec())
        ui::fail(q.lastError().text());
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

QSqlRecord Query::selectOne(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q(db);
    prepare(q, sql, lowerKeys(params));
    if (!q.exec())
        ui::fail(q.lastError().text());
    QSqlRecord r;
    if (q.next())
        r = q.record();
    q.finish();
    return r;
}

void Query::close()
{
    if (!m_open && m_rows.isEmpty())
        return;
    emit rowsAboutToChange();
    m_rows.clear();
    m_open = false;
    m_row = -1;
    m_eof = m_bof = true;
    emit closed();
    emit currentChanged();
}

void Query::refresh()
{
    QVariant key;
    const int oldRow = m_row;
    if (!m_keyField.isEmpty() && m_row >= 0)
        key = field(m_keyField);
    open();
    if (key.isValid() && locate(m_keyField, key, Exact))
        return;
    if (oldRow >= 0 && oldRow < recordCount())
        setRow(oldRow);
}

void Query::emitMove(int newRow)
{
    if (newRow == m_row)
        return;
    m_row = newRow;
    emit currentChanged();
}

void Query::setRow(int row)
{
    if (m_rows.isEmpty())
        return;
    m_bof = m_eof = false;
    emitMove(qBound(0, row, recordCount() - 1));
}

void Query::first()
{
    m_eof = m_rows.isEmpty();
    m_bof = true;
    if (!m_rows.isEmpty())
        emitMove(0);
}

void Query::last()
{
    m_eof = true;
    m_bof = m_rows.isEmpty();
    if (!m_rows.isEmpty())
        emitMove(recordCount() - 1);
}

void Query::next()
{
    m_bof = false;
    if (m_row + 1 >= recordCount()) {
        m_eof = true;
        return;
    }
    m_eof = false;
    emitMove(m_row + 1);
}

void Query::prior()
{
    m_eof = false;
    if (m_row <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    emitMove(m_row - 1);
}

QStringList Query::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_fields.count(); ++i)
        names << m_fields.fieldName(i);
    return names;
}

int Query::fieldIndex(const QString &name) const
{
    return m_fields.indexOf(name);
}

// A misspelt field name is an error even when there is no row to read it from.
void Query::checkField(const QString &name) const
{
    if (m_open && fieldIndex(name) < 0)
        ui::fail(QStringLiteral("Field '%1' not found").arg(name));
}

QVariant Query::field(const QString &name) const
{
    checkField(name);
    if (m_row < 0 || m_row >= recordCount())
        return QVariant();
    return value(m_row, name);
}

QString Query::text(const QString &name) const
{
    const QVariant v = field(name);
    return v.isNull() ? QString() : v.toString();
}

double Query::number(const QString &name) const
{
    return field(name).toDouble();
}

// Whole numbers as stored; a fraction, whether stored as a number or as text, rounds half
// away from zero.
int Query::integer(const QString &name) const
{
    return int(std::llround(field(name).toDouble()));
}

bool Query::isNull(const QString &name) const
{
    return field(name).isNull();
}

QVariant Query::value(int row, const QString &name) const
{
    if (row < 0 || row >= recordCount())
        return QVariant();
    const int i = m_fields.indexOf(name);
    if (i < 0)
        ui::fail(QStringLiteral("Field '%1' not found").arg(name));
    return m_rows.at(row).value(i);
}

QVariant Query::value(int row, int column) const
{
    if (row < 0 || row >= recordCount())
        return QVariant();
    return m_rows.at(row).value(column);
}

bool Query::locate(const QString &fieldName, const QVariant &value, int options)
{
    checkField(fieldName);
    const int col = fieldIndex(fieldName);
    if (col < 0)
        return false;
    const Qt::CaseSensitivity cs =
        (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = value.toString();
    for (int r = 0; r < recordCount(); ++r) {
        const QString have = m_rows.at(r).value(col).toString();
        const bool hit =
            (options & PartialKey) ? have.startsWith(wanted, cs) : have.compare(wanted, cs) == 0;
        if (hit) {
            m_bof = m_eof = false;
            emitMove(r);
            return true;
        }
    }
    return false;
}

} // namespace db
