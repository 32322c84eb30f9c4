/*
 * Runs SQL with named parameters and holds the result as rows with a current position. Reads go
 * through fetchRows(), which picks between ODBC blocks, SQLite's own statement and Qt's driver;
 * open() then publishes the rows between rowsAboutToChange and opened, so a listener can reset
 * around the swap. A windowed list wraps the same SQL in limit and offset, keeps pages by number
 * in m_pages, and lets m_known and m_complete say how far the list reaches. Moves go through
 * emitMove(), the end-of-list flags being set before it signals.
 */
#include "db/Query.h"
#include "db/Connection.h"
#include "db/Logging.h"
#include "db/QueryOdbc.h"
#include "db/QueryStatement.h"
#include "platform/Failure.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>
#include <stdexcept>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace db
{

// Scans once, copying quoted text untouched. For example "select :a, x::int where t = ':b'"
// becomes "select ?, x::int where t = ':b'" and names receives just "a". A name used twice is
// listed twice, one entry for each '?', so names and marks stay in step. Names keep the spelling
// of the text, and names may be null when only the rewritten SQL is wanted.
QString positionalSql(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            // A doubled quote inside a literal ('it''s') closes and at once reopens it, so it
            // needs no case of its own.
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
            // Both colons of a cast are consumed together; otherwise the second one would start a
            // parameter named after the type.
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
                // The loop's own ++i then lands on the first character after the name. A colon
                // with no name behind it falls through and is copied as it is.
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

// database() prefers m_connection, so it has to be dropped here or the database just given would
// be ignored.
void Query::setDatabase(const QSqlDatabase &db)
{
    m_connection = nullptr;
    m_db = db;
}

// The connection is asked at each call rather than its handle kept, so a query follows whatever
// database the connection currently gives.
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

// The line break keeps the last word of one line from running into the first word of the next.
void Query::addSql(const QString &line)
{
    if (!m_sql.isEmpty())
        m_sql += QLatin1Char('\n');
    m_sql += line;
}

// One leading colon is dropped and the rest lower-cased, so ":PatientId" and "patientid" set the
// same entry and the later call wins. param() applies the same rule, and lowerKeys() does so for
// the static calls.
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

// The field appears at the next open(), after the SQL's own columns. Having even one makes
// fetchRowsOnce() read value by value, because the calculation needs a QSqlRecord for each row.
void Query::addCalculatedField(const QString &name, Calculation calc)
{
    m_calcs.append({name, std::move(calc)});
}

namespace
{

using detail::onLink;
using detail::onlyReads;
using detail::Statement;

// The SQLite statement under a Qt result, when the connection is SQLite's.
sqlite3_stmt *sqliteStatement(const QSqlQuery &q)
{
    // The handle is a QVariant whose type name tells which driver made it, and which holds the
    // pointer itself, hence the extra level of indirection in the cast. An invalid handle has no
    // type name, which qstrcmp accepts.
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(h.constData());
}

// The statement without its final "order by ...", for counting its rows.
QString withoutOrderBy(const QString &sql)
{
    // Only an "order by" outside quotes and parentheses counts, so "select row_number() over
    // (order by a) from t order by b" loses just " order by b"'s clause. The last one found wins,
    // and everything after it goes too, which is why a windowed list's SQL must end with its
    // ordering. The two words are recognised with a single space between them.
    int depth = 0, last = -1;
    QChar quote;
    const QString lower = sql.toLower();
    for (int i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && lower.mid(i, 8) == QLatin1String("order by")) {
            last = i;
        }
    }
    return last < 0 ? sql : sql.left(last);
}

// Row numbers of a windowed list never come from the text: these are the list's own values.
const QString limitParam = QStringLiteral("window_rows");
const QString offsetParam = QStringLiteral("window_skip");

} // namespace

// An empty orderField turns windowing off. Otherwise a page has at least one row, since row
// numbers are divided by m_pageRows. Nothing is read here; the next open() applies the setting to
// the rows.
void Query::setWindow(const QString &orderField, int pageRows)
{
    m_windowField = orderField;
    m_pageRows = orderField.isEmpty() ? 0 : qMax(1, pageRows);
}

Query::Rows Query::fetchRows(const QString &sql, const QVariantMap &params,
                             QSqlRecord *fields) const
{
    const QSqlDatabase db = database();
    return onLink(db, true, [&] { return fetchRowsOnce(db, sql, params, fields); });
}

// The rows as the driver hands them over, a value at a time, with the calculated fields.
void Query::readByValue(QSqlQuery &q, int columns, Rows &rows) const
{
    // The calculated values follow the SQL's columns in the order of m_calcs, the same order in
    // which fetchRowsOnce() appends their fields to the record. Each calculation sees the SQL's
    // fields only, not the results of other calculations.
    QVector<QVariant> values;
    while (q.next()) {
        values.clear();
        values.reserve(rows.columns());
        for (int i = 0; i < columns; ++i)
            values.append(q.value(i));
        if (!m_calcs.isEmpty()) {
            const QSqlRecord r = q.record();
            for (const auto &c : m_calcs)
                values.append(c.second(r));
        }
        rows.appendRow(values);
    }
}

Query::Rows Query::fetchRowsOnce(const QSqlDatabase &db, const QString &sql,
                                 const QVariantMap &params, QSqlRecord *fields) const
{
    Rows rows;
    QString error;
    {
        // On a server, the rows a block at a time (db/QueryOdbc.h), unless the statement is
        // for Qt's driver to run and read value by value.
        const bool inBlocks = m_calcs.isEmpty() && detail::readsOdbcBlocks(db);
        Statement st(db, sql, params, inBlocks);
        QSqlQuery &q = st.query();
        if (inBlocks &&
            detail::runOdbcBlocks(st.prepared(), params, rows, fields) == detail::OdbcRun::Read)
            return rows;
        // After a block attempt that did not end in Read, the query is not executed again from
        // here: it is either already active, and its rows are read below, or its error is
        // reported.
        if (inBlocks ? q.isActive() : q.exec()) {
            QSqlRecord record = q.record();
            const int columns = record.count();
            for (const auto &c : m_calcs)
                record.append(QSqlField(c.first, QMetaType(QMetaType::QVariant)));
            rows = Rows(int(record.count()));
            // On SQLite the rows are read from the statement itself, which the driver has
            // already stepped to the first row: the driver would turn every text into UTF-16
            // twice on the way, and the rows keep the texts as SQLite gives them.
            if (sqlite3_stmt *s = m_calcs.isEmpty() ? sqliteStatement(q) : nullptr) {
                // A data count of zero means the first step found no row, so an empty result skips
                // the loop. Otherwise the current row must be stored before stepping, or the first
                // row would be lost.
                int rc = sqlite3_data_count(s) > 0 ? SQLITE_ROW : SQLITE_DONE;
                while (rc == SQLITE_ROW) {
                    rows.appendSqliteRow(s);
                    rc = sqlite3_step(s);
                }
                if (rc != SQLITE_DONE)
                    error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(s)));
            } else {
                readByValue(q, columns, rows);
            }
            if (fields)
                *fields = record;
        }
        // An error met while stepping SQLite directly is kept in preference to the driver's. The
        // failure is raised only after this block, when the Statement has already been released.
        if (error.isEmpty() && q.lastError().isValid())
            error = q.lastError().text();
    }
    if (!error.isEmpty())
        ui::fail(error);
    return rows;
}

Query::Rows Query::fetchPage(int page) const
{
    // The copy keeps the window's two values out of m_params, where param() and everyRow() would
    // see them. With 200 rows to a page, page 3 skips 600; the product is taken in 64 bits so that
    // a high page number does not overflow.
    QVariantMap params = m_params;
    params.insert(limitParam, m_pageRows);
    params.insert(offsetParam, qint64(page) * m_pageRows);
    // All three texts are given to one arg() call, which replaces them in a single pass, so a "%1"
    // inside the list's own SQL is not mistaken for a place to fill.
    return fetchRows(QStringLiteral("select * from (%1) as w limit :%2 offset :%3")
                         .arg(m_sql, limitParam, offsetParam),
                     params, nullptr);
}

void Query::open()
{
    // Everything is read into locals first, so the old rows stay readable until the new ones are
    // complete. If reading fails, the list is closed before the failure goes on.
    Rows rows;
    QSqlRecord fields;
    try {
        if (isWindowed()) {
            QVariantMap params = m_params;
            params.insert(limitParam, m_pageRows);
            params.insert(offsetParam, 0);
            rows = fetchRows(QStringLiteral("select * from (%1) as w limit :%2 offset :%3")
                                 .arg(m_sql, limitParam, offsetParam),
                             params, &fields);
        } else {
            rows = fetchRows(m_sql, m_params, &fields);
        }
    } catch (const ui::Failure &) {
        close();
        throw;
    }
    // Listeners must hear this while the old rows are still in place, and opened only once rows,
    // fields and position all agree, since they may read the query from inside the signal.
    emit rowsAboutToChange();
    m_pages.clear();
    if (isWindowed()) {
        m_known = int(rows.size());
        // A first page shorter than m_pageRows is the whole list. A full one may have more behind
        // it, even if the next page turns out to be empty.
        m_complete = rows.size() < m_pageRows;
        m_pages.insert(0, std::move(rows));
        m_rows.clear();
    } else {
        m_rows = std::move(rows);
    }
    m_fields = fields;
    m_fieldNames.clear();
    for (int i = 0; i < m_fields.count(); ++i)
        m_fieldNames << m_fields.fieldName(i);
    // The cached positions belong to the previous fields, including names that were not found
    // then.
    m_indexByName.clear();
    m_open = true;
    m_row = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    emit opened();
    // Emitted directly instead of through emitMove(), because row 0 may now hold different data
    // although its number is unchanged.
    emit currentChanged();
}

// A windowed list keeps a bounded number of pages; one read again costs one short statement.
constexpr int maxPagesKept = 64;

const Query::Rows *Query::rowsOf(int row, int *at) const
{
    if (row < 0 || row >= recordCount())
        return nullptr;
    if (!isWindowed()) {
        *at = row;
        return &m_rows;
    }
    // With 200 rows to a page, row 450 is place 50 of page 2. The page may be missing though the
    // row is within reach: it was dropped, or fetchAll() or locateInWindow() extended the range
    // past it. The returned pointer lasts only until m_pages changes, so it is to be used at once,
    // as value() does.
    const int page = row / m_pageRows;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        Rows rows;
        try {
            rows = fetchPage(page);
        } catch (const ui::Failure &e) {
            // Every row drawn asks again: one line in the log for the whole outage.
            if (!m_pageUnread)
                qCWarning(lcDb).noquote() << "a page of the list cannot be read:" << e.message();
            m_pageUnread = true;
            return nullptr; // drawn empty; the next look tries again
        }
        m_pageUnread = false;
        // All pages go at once rather than the oldest; those still on view are read again when
        // next asked for.
        if (m_pages.size() >= maxPagesKept)
            m_pages.clear();
        it = m_pages.insert(page, std::move(rows));
    }
    *at = row % m_pageRows;
    // A page read again can be shorter than before if rows were deleted meanwhile, so the place is
    // checked against what actually came back.
    return *at < it->size() ? &*it : nullptr;
}

// The range only ever grows here, and m_known changes between the two signals because a table
// model must announce an insertion before its row count changes. When nothing is added, complete
// can still turn true but not back to false.
void Query::growTo(int known, bool complete)
{
    if (known > m_known) {
        emit rowsAboutToBeAppended(m_known, known - 1);
        m_known = known;
        m_complete = complete;
        emit rowsAppended();
    } else {
        m_complete = m_complete || complete;
    }
}

void Query::fetchMore()
{
    if (!canFetchMore())
        return;
    // While the list is incomplete, m_known is a whole number of pages, so the division gives the
    // first page out of reach: 400 known rows of 200 give page 2.
    const int page = m_known / m_pageRows;
    Rows rows = fetchPage(page);
    const int count = int(rows.size());
    // Stored before growTo(), whose signal may make a view read the new rows at once; otherwise
    // rowsOf() would fetch the same page a second time.
    m_pages.insert(page, std::move(rows));
    growTo(page * m_pageRows + count, count < m_pageRows);
    if (count == 0 && m_known == 0)
        m_complete = true;
}

void Query::fetchAll()
{
    if (!canFetchMore())
        return;
    // Only the count is read. The rows come within reach and rowsOf() fetches their pages when
    // they are looked at.
    const QSqlRecord r = selectOne(
        database(), QStringLiteral("select count(*) from (%1) as w").arg(withoutOrderBy(m_sql)),
        m_params);
    growTo(r.value(0).toInt(), true);
    m_complete = true;
}

std::unique_ptr<Query> Query::everyRow() const
{
    // The window settings are not copied, which is what makes open() read the whole list; the key
    // field and current row are not carried over either.
    auto whole = std::make_unique<Query>();
    whole->m_connection = m_connection;
    whole->m_db = m_db;
    whole->m_sql = m_sql;
    whole->m_params = m_params;
    whole->m_calcs = m_calcs;
    whole->open();
    return whole;
}

int Query::exec()
{
    return execute(database(), m_sql, m_params);
}

QVariantMap Query::lowerKeys(const QVariantMap &params)
{
    // Two spellings of one name fall together, and the one later in the map's order wins.
    QVariantMap lower;
    for (auto it = params.begin(); it != params.end(); ++it) {
        QString key = it.key().startsWith(QLatin1Char(':')) ? it.key().mid(1) : it.key();
        lower.insert(key.toLower(), it.value());
    }
    return lower;
}

int Query::execute(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    const QVariantMap bound = lowerKeys(params);
    return onLink(db, false, [&] {
        Statement st(db, sql, bound);
        QSqlQuery &q = st.query();
        if (!q.exec())
            ui::fail(q.lastError().text());
        return q.numRowsAffected();
    });
}

QSqlRecord Query::selectOne(const QSqlDatabase &db, const QString &sql, const QVariantMap &params)
{
    const QVariantMap bound = lowerKeys(params);
    // Unlike execute(), which passes false, the statement's text decides here, since this call
    // also serves statements that change data and return a row.
    const bool read = onlyReads(sql);
    return onLink(db, read, [&] {
        // A server's read goes through ODBC as a list's rows do (db/QueryOdbc.h), one row of it.
        const bool inBlocks = read && detail::readsOdbcBlocks(db);
        Statement st(db, sql, bound, inBlocks);
        QSqlQuery &q = st.query();
        QSqlRecord r;
        if (inBlocks) {
            Rows rows;
            if (detail::runOdbcBlocks(st.prepared(), bound, rows, &r, 1) == detail::OdbcRun::Read) {
                // A record without fields, not one with null values, stands for "no row";
                // locateInWindow() tells a miss from a hit by it.
                if (rows.isEmpty())
                    return QSqlRecord();
                for (int i = 0; i < r.count(); ++i)
                    r.setValue(i, rows.value(0, i));
                return r;
            }
        }
        if (!(inBlocks ? q.isActive() : q.exec()))
            ui::fail(q.lastError().text());
        if (q.next())
            r = q.record();
        return r;
    });
}

void Query::close()
{
    // Closing an already closed, empty query stays silent, so listeners are not reset for nothing.
    // m_fields is kept, so the field names of the last open remain available after closing.
    if (!m_open && m_rows.isEmpty() && m_pages.isEmpty())
        return;
    emit rowsAboutToChange();
    m_rows.clear();
    m_pages.clear();
    m_known = 0;
    m_complete = true;
    m_open = false;
    m_row = -1;
    m_eof = m_bof = true;
    emit closed();
    emit currentChanged();
}

// The key is read before open() replaces the rows. If it is gone afterwards, the old row number is
// used, and if the list has become shorter than that, the first row stays current. On a windowed
// list, a key field other than the ordering one is searched by scanning, which may fetch many
// pages.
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
    if (isEmpty())
        return;
    // Cleared before the move, so that a slot on currentChanged already sees the right flags.
    m_bof = m_eof = false;
    emitMove(qBound(0, row, recordCount() - 1));
}

void Query::first()
{
    m_eof = isEmpty();
    m_bof = true;
    if (!isEmpty())
        emitMove(0);
}

// The full count is needed before the last row number is known, so a windowed list runs a
// statement here, and its failure leaves the position as it was.
void Query::last()
{
    fetchAll();
    m_eof = true;
    m_bof = isEmpty();
    if (!isEmpty())
        emitMove(recordCount() - 1);
}

// Stepping past the end sets eof and leaves the current row on the last one: with three rows,
// next() on row 2 keeps row 2. A loop therefore tests eof() after each next(). A windowed list
// gets one more page before the end is declared.
void Query::next()
{
    m_bof = false;
    if (m_row + 1 >= recordCount())
        fetchMore();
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
    // Also covers an empty list, whose row is -1.
    if (m_row <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    emitMove(m_row - 1);
}

QStringList Query::fieldNames() const
{
    return m_fieldNames;
}

// Forms and reports ask for fields by name row after row: each name is looked up among the
// fields once per open, not at every value.
int Query::fieldIndex(const QString &name) const
{
    const auto known = m_indexByName.constFind(name);
    if (known != m_indexByName.cend())
        return *known;
    const int i = m_fields.indexOf(name);
    // A miss is stored as -1 as well. The key is the spelling asked for, so "Code" and "code" take
    // two entries with the same position.
    m_indexByName.insert(name, i);
    return i;
}

// A misspelt field name is an error even when there is no row to read it from.
void Query::checkField(const QString &name) const
{
    if (m_open && fieldIndex(name) < 0)
        throw std::logic_error(QStringLiteral("Field '%1' not found").arg(name).toStdString());
}

QVariant Query::field(const QString &name) const
{
    // Done before the row test, because the null returned for an empty list would otherwise hide a
    // misspelt name.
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

// A null, a missing row and text that is no number all come out as 0; isNull() tells the first two
// from a stored zero.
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
    const int i = fieldIndex(name);
    if (i < 0)
        throw std::logic_error(QStringLiteral("Field '%1' not found").arg(name).toStdString());
    return value(row, i);
}

// Null is also the answer when the row's page could not be read, so it does not prove that the
// stored value is empty.
QVariant Query::value(int row, int column) const
{
    int at = 0;
    const Rows *rows = rowsOf(row, &at);
    return rows ? rows->value(at, column) : QVariant();
}

bool Query::locateByScan(int column, const QString &wanted, int options)
{
    const Qt::CaseSensitivity cs =
        (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Starts at row 0 whatever the current row is, and fetches further pages of a windowed list as
    // it reaches the end of the known ones. Rows made known this way stay known even when nothing
    // matches.
    for (int r = 0;; ++r) {
        if (r >= recordCount()) {
            if (!canFetchMore())
                return false;
            fetchMore();
            if (r >= recordCount())
                return false;
        }
        // A null compares as empty text, so an empty wanted text with PartialKey matches the first
        // row.
        const QString have = value(r, column).toString();
        const bool hit =
            (options & PartialKey) ? have.startsWith(wanted, cs) : have.compare(wanted, cs) == 0;
        if (hit) {
            m_bof = m_eof = false;
            emitMove(r);
            return true;
        }
    }
}

// The list is ordered by the field, so the first row that matches holds the smallest matching
// value, and its place is the number of rows ordered before it. Both come from the index.
bool Query::locateInWindow(const QString &field, const QString &wanted, int options, bool *found)
{
    const bool caseless = options & CaseInsensitive;
    const bool prefix = options & PartialKey;
    QString match;
    if (prefix)
        match = caseless ? QStringLiteral("lower(substr(%1, 1, :locate_len)) = lower(:locate_text)")
                         : QStringLiteral("substr(%1, 1, :locate_len) = :locate_text");
    else
        match = caseless ? QStringLiteral("lower(%1) = lower(:locate_text)")
                         : QStringLiteral("%1 = :locate_text");
    const QString base = withoutOrderBy(m_sql);
    QVariantMap params = m_params;
    // Capitals order before small letters: the matches all lie at or after the capitalised text.
    params.insert(QStringLiteral("locate_from"), caseless ? wanted.toUpper() : wanted);
    params.insert(QStringLiteral("locate_text"), wanted);
    params.insert(QStringLiteral("locate_len"), int(wanted.size()));
    const QSqlRecord hit = selectOne(
        database(),
        QStringLiteral("select %1 from (%2) as w where %1 >= :locate_from and %3 order by %1"
                       " limit 1")
            .arg(field, base, match.arg(field)),
        params);
    *found = !hit.isEmpty();
    if (!*found)
        return true;
    // The stored value of the hit, not the typed text, is what the counts compare with. Strictly
    // smaller values are counted, so among equal values the place is that of the first.
    params.insert(QStringLiteral("locate_hit"), hit.value(0));
    // Two counts rather than one with "or", so each is answered from the field's index; SQLite
    // orders empty values first, other databases last.
    const QString before =
        QStringLiteral("(select count(*) from (%1) as w where %2 < :locate_hit)").arg(base, field);
    const QString empty =
        Dialect::of(database()).isSqlite()
            ? QStringLiteral(" + (select count(*) from (%1) as w where %2 is null)")
                  .arg(base, field)
            : QString();
    const int place =
        selectOne(database(), QStringLiteral("select ") + before + empty, params).value(0).toInt();
    // A place already within reach needs no reading here, as rowsOf() loads its page on demand.
    // Otherwise, with 200 rows known and a place of 450, page 2 is stored and the range grows past
    // 400, while page 1 is left until someone looks at it.
    if (place >= m_known) {
        const int page = place / m_pageRows;
        Rows rows = pageAround(base, field, params, place);
        const int count = int(rows.size());
        m_pages.insert(page, std::move(rows));
        growTo(page * m_pageRows + count, count < m_pageRows);
    }
    if (place >= recordCount()) {
        *found = false; // the rows changed between the two looks
        return true;
    }
    m_bof = m_eof = false;
    emitMove(place);
    return true;
}

// The page that holds the located row, read from the field's index on either side of the row
// rather than skipped to: the rows before it on its page, then it and the rows after.
Query::Rows Query::pageAround(const QString &base, const QString &field, QVariantMap params,
                              int place) const
{
    // Place 450 with pages of 200 gives page 2 and 50 rows before the hit: those come in
    // descending order, nearest first, and are turned round, then up to 150 follow from the hit
    // onward.
    const int page = place / m_pageRows, before = place - page * m_pageRows;
    Rows rows;
    if (before > 0) {
        params.insert(limitParam, before);
        rows = fetchRows(QStringLiteral("select * from (%1) as w where %2 < :locate_hit order by"
                                        " %2 desc limit :%3")
                             .arg(base, field, limitParam),
                         params, nullptr);
        if (rows.size() < before) // empty values lead the page: read it as usual
            return fetchPage(page);
        rows.reverse();
    }
    params.insert(limitParam, m_pageRows - before);
    rows.append(fetchRows(QStringLiteral("select * from (%1) as w where %2 >= :locate_hit order"
                                         " by %2 limit :%3")
                              .arg(base, field, limitParam),
                          params, nullptr));
    return rows;
}

bool Query::locate(const QString &fieldName, const QVariant &value, int options)
{
    // A misspelt name throws only while the query is open. The database is asked only for the
    // ordering field of a windowed list and a text that is not empty; other searches go through
    // the rows one by one.
    checkField(fieldName);
    const int col = fieldIndex(fieldName);
    if (col < 0)
        return false;
    const QString wanted = value.toString();
    bool found = false;
    if (isWindowed() && !wanted.isEmpty() &&
        fieldName.compare(m_windowField, Qt::CaseInsensitive) == 0 &&
        locateInWindow(m_windowField, wanted, options, &found))
        return found;
    return locateByScan(col, wanted, options);
}

} // namespace db
