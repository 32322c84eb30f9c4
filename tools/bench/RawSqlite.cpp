/*
 * Replays SQL through the SQLite C library, and records the statements the program runs so that
 * they can be replayed. The recorder hooks the trace callback of open connections: a start event
 * stores the SQL, its file and its values, and a finish event tells whether the rows were read to
 * the end. The values are recovered by walking the SQL and its expanded text side by side.
 * RawFiles then sends each recorded step to the connection of its file, where a cached statement
 * is bound, stepped and reset. SQLite keeps one trace callback per connection, so a counter and a
 * recorder on the same connection displace each other.
 */
#include "tools/bench/RawSqlite.h"
#include "platform/ui/Guard.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

namespace bench
{

RawSqlite::RawSqlite(const QString &file) : m_file(file)
{
    // Without the create flag a missing file is an error instead of a new empty database.
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        ui::fail(QStringLiteral("raw side: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
    // Waits up to five seconds for a lock, which another connection to the same file may hold.
    sqlite3_busy_timeout(m_db, 5000);
    // SQLite keeps this setting per connection, so it has to be given here for writes to do their
    // foreign-key work.
    sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
}

RawSqlite::~RawSqlite()
{
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (auto &s : m_statements)
        sqlite3_finalize(s.second);
    sqlite3_close(m_db);
}

// The exact SQL text is the key, so texts that differ in a space are prepared apart. A statement
// that fails to prepare is not stored.
sqlite3_stmt *RawSqlite::statement(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return it->second;
    sqlite3_stmt *s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK)
        ui::fail(
            QStringLiteral("raw side: %1\n%2").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), sql));
    m_statements.emplace(sql, s);
    return s;
}

// Types without a branch of their own are bound as text. SQLITE_TRANSIENT makes SQLite take its
// own copy, which it needs because the byte arrays end with this function.
static void bindValue(sqlite3_stmt *s, int i, const QVariant &v)
{
    if (v.isNull()) {
        sqlite3_bind_null(s, i);
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(s, i, v.toLongLong());
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(s, i, v.toDouble());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

// Indexed values win over named ones if there are any. A parameter without a value is bound as
// NULL; this also covers gaps, such as index 2 in SQL that uses only ?1 and ?3.
void RawSqlite::bind(sqlite3_stmt *s, const RawStep &step)
{
    for (int i = 1, n = sqlite3_bind_parameter_count(s); i <= n; ++i) {
        if (!step.byIndex.empty()) {
            const auto it = step.byIndex.find(i);
            bindValue(s, i, it == step.byIndex.end() ? QVariant() : it->second);
            continue;
        }
        // Drops the leading sign, as the step's names are written without it. A plain ? has no
        // name and so finds no value here.
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(s, i)).mid(1);
        QVariant v;
        for (auto p = step.params.begin(); p != step.params.end(); ++p)
            if (p.key().compare(name, Qt::CaseInsensitive) == 0)
                v = p.value();
        bindValue(s, i, v);
    }
}

int RawSqlite::run(const RawStep &step)
{
    sqlite3_stmt *s = statement(step.sql);
    bind(s, step);
    int rows = 0, rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        // Tested after the step, so a one-row look-up is stepped twice if it can be; a second row
        // ends the loop unread. The code is set to done so that the check below does not take the
        // early stop for an error.
        if (step.firstRowOnly && rows == 1) {
            rc = SQLITE_DONE;
            break;
        }
        ++rows;
        // Each value is fetched in its stored type, so that the cost of reading it counts without
        // a conversion between numbers and text.
        for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                (void)sqlite3_column_int64(s, c);
                break;
            case SQLITE_FLOAT:
                (void)sqlite3_column_double(s, c);
                break;
            case SQLITE_NULL:
                break;
            default:
                (void)sqlite3_column_text(s, c);
                (void)sqlite3_column_bytes(s, c);
            }
        }
    }
    // Comes before the error check, so that a failed statement also goes back to the cache ready
    // for use, and read locks are let go.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE)
        ui::fail(QStringLiteral("raw side: %1\n%2")
                     .arg(QString::fromUtf8(sqlite3_errmsg(m_db)), step.sql));
    return rows;
}

// A failing step throws, and the steps after it do not run.
void RawSqlite::run(const QList<RawStep> &steps)
{
    for (const RawStep &s : steps)
        run(s);
}

RawFiles::RawFiles(const QString &clinicFile) : m_clinicFile(clinicFile) {}

RawFiles::~RawFiles() = default;

RawSqlite &RawFiles::of(const QString &file)
{
    const QString f = file.isEmpty() ? m_clinicFile : file;
    // The slot is made empty and filled on first use. If opening throws, it stays empty and the
    // next call tries again.
    auto &slot = m_files[f];
    if (!slot)
        slot = std::make_unique<RawSqlite>(f);
    return *slot;
}

void RawFiles::run(const QList<RawStep> &steps)
{
    for (const RawStep &s : steps)
        of(s.file).run(s);
}

// A null handle is accepted: nothing is traced and the count stays 0.
StatementCounter::StatementCounter(void *sqliteHandle) : m_db(static_cast<sqlite3 *>(sqliteHandle))
{
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::onTrace, this);
}

StatementCounter::~StatementCounter()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

// SQLite also sends this event when a trigger's program starts, so trigger work is part of the
// count.
int StatementCounter::onTrace(unsigned, void *self, void *, void *)
{
    ++static_cast<StatementCounter *>(self)->m_count;
    return 0;
}

void *sqliteHandleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    // The variant holds the pointer itself, so its data is the address of a pointer and is
    // dereferenced once. The type name is checked first, because another driver's handle would be
    // misread.
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<void *const *>(h.constData());
}

StatementRecorder::StatementRecorder()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // The false keeps Qt from opening a closed connection just to look at it. Two names can
        // share one handle, which is traced once.
        auto *db = static_cast<sqlite3 *>(sqliteHandleOf(QSqlDatabase::database(name, false)));
        if (db && !m_connections.contains(db)) {
            m_connections << db;
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE,
                             &StatementRecorder::onTrace, this);
        }
    }
}

StatementRecorder::~StatementRecorder()
{
    for (sqlite3 *db : std::as_const(m_connections))
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

QList<RawStep> StatementRecorder::take()
{
    // The map holds positions in the list that is handed over, so it must be emptied too. A
    // statement still running at this moment keeps firstRowOnly false, and its later finish event
    // is ignored.
    m_running.clear();
    QList<RawStep> out;
    out.swap(m_steps);
    return out;
}

// What x points to depends on the event: SQL text at a start, a time in nanoseconds at a finish.
// It may be read as text only in the first branch.
int StatementRecorder::onTrace(unsigned type, void *self, void *statement, void *x)
{
    auto *r = static_cast<StatementRecorder *>(self);
    auto *s = static_cast<sqlite3_stmt *>(statement);
    if (type == SQLITE_TRACE_STMT) {
        // A trigger's own statements come as comments ("-- TRIGGER ..."): the raw side's run
        // of the statement fires them again.
        if (!qstrncmp(static_cast<const char *>(x), "--", 2))
            return 0;
        r->started(s);
    } else if (type == SQLITE_TRACE_PROFILE) {
        r->finished(s);
    }
    return 0;
}

// The values are read at the start event, while they are still bound; the program may bind others
// for its next run.
void StatementRecorder::started(sqlite3_stmt *s)
{
    RawStep step;
    step.sql = QString::fromUtf8(sqlite3_sql(s));
    char *expanded = sqlite3_expanded_sql(s);
    step.byIndex = boundValues(step.sql, QString::fromUtf8(expanded));
    sqlite3_free(expanded);
    // A database without a file name gives an empty string, which RawFiles takes as the clinic
    // file.
    const char *file = sqlite3_db_filename(sqlite3_db_handle(s), "main");
    step.file = QString::fromUtf8(file ? file : "");
    // The size before the append is the position the new step will have.
    m_running[s] = int(m_steps.size());
    m_steps << step;
}

void StatementRecorder::finished(sqlite3_stmt *s)
{
    const auto it = m_running.find(s);
    if (it == m_running.end())
        return;
    // Reset before it ran to its end: the program read only the rows it wanted (its first).
    m_steps[it->second].firstRowOnly = sqlite3_stmt_busy(s) != 0;
    m_running.erase(it);
}

namespace
{

// Reads the SQL literal that sqlite3_expanded_sql wrote for a value at e[j]; moves j past it.
QVariant literalAt(const QString &e, qsizetype &j)
{
    if (e.mid(j, 4) == QLatin1String("NULL")) {
        j += 4;
        return {};
    }
    // A doubled quote stands for one quote, and a single one ends the value: 'it''s' is read as
    // it's.
    if (e.at(j) == QLatin1Char('\'')) {
        QString text;
        for (++j; j < e.size(); ++j) {
            if (e.at(j) == QLatin1Char('\'')) {
                if (j + 1 < e.size() && e.at(j + 1) == QLatin1Char('\'')) {
                    text += QLatin1Char('\'');
                    ++j;
                    continue;
                }
                ++j;
                return text;
            }
            text += e.at(j);
        }
        ui::fail(QStringLiteral("recorder: an unterminated text value"));
    }
    // A blob is written in hex: x'0aff' becomes the two bytes 0a and ff.
    if (e.mid(j, 2) == QLatin1String("x'")) {
        const qsizetype end = e.indexOf(QLatin1Char('\''), j + 2);
        const QByteArray hex = e.mid(j + 2, end - j - 2).toLatin1();
        j = end + 1;
        return QByteArray::fromHex(hex);
    }
    // A point or an exponent makes the number a real: -12 is returned as an integer, 1.5e+03 as
    // the double 1500. This keeps the type the value was bound with.
    const qsizetype from = j;
    bool real = false;
    while (j < e.size()) {
        const QChar c = e.at(j);
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+')) {
        } else if (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')) {
            real = true;
        } else {
            break;
        }
        ++j;
    }
    const QString number = e.mid(from, j - from);
    // No digits here means that the two texts have fallen out of step, so it stops before binding
    // a wrong value.
    if (number.isEmpty())
        ui::fail(QStringLiteral("recorder: no value at: ") + e.mid(from, 40));
    return real ? QVariant(number.toDouble()) : QVariant(number.toLongLong());
}

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

// i walks the SQL and j the expanded text. For a=:x or b=:x against a=5 or b=5, both stand at 2 at
// the first parameter; i then moves to 4 and j to 3, and the result is index 1 with the value 5.
std::map<int, QVariant> boundValues(const QString &sql, const QString &expanded)
{
    std::map<int, QVariant> values;
    std::map<QString, int> named;
    int highest = 0;
    qsizetype i = 0, j = 0;
    const qsizetype n = sql.size();
    // Outside parameters the two texts are the same, so both positions move by the same distance.
    auto copyThrough = [&](qsizetype end) {
        j += end - i;
        i = end;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        // Quoted text is passed over whole, since a ? or :name in it is no parameter. A doubled
        // quote simply reads as two quoted parts side by side.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            qsizetype end = i + 1;
            while (end < n && sql.at(end) != c)
                ++end;
            copyThrough(end + 1);
        } else if (c == QLatin1Char('[')) {
            copyThrough(sql.indexOf(QLatin1Char(']'), i) + 1);
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            copyThrough(end < 0 ? n : end);
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i);
            copyThrough(end < 0 ? n : end + 2);
        } else if (c == QLatin1Char('?') ||
                   ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) &&
                    i + 1 < n && isIdentifierChar(sql.at(i + 1)))) {
            qsizetype end = i + 1;
            while (end < n && isIdentifierChar(sql.at(end)))
                ++end;
            const QString token = sql.mid(i, end - i);
            // Follows SQLite's numbering: a plain ? takes one more than the highest index so far,
            // ?N takes N, and a repeated name keeps its first index. The sequence ?3, ?, :n, ?, :n
            // gives 3, 4, 5, 6, 5.
            int index;
            if (token == QLatin1String("?")) {
                index = ++highest;
            } else if (c == QLatin1Char('?')) {
                index = token.mid(1).toInt();
                highest = qMax(highest, index);
            } else {
                const auto seen = named.find(token);
                index = seen != named.end() ? seen->second : (named[token] = ++highest);
            }
            i = end;
            // Needed for a repeated parameter as well: its value is written out again in the
            // expanded text, and j has to get past it.
            values[index] = literalAt(expanded, j);
        } else {
            ++i;
            ++j;
        }
    }
    return values;
}

} // namespace bench
