#include "db/QueryOdbc.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/QueryStatement.h"
#include "platform/Failure.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <vector>

namespace db::detail
{
namespace
{

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide texts are UTF-16");

const char *const blocksProperty = "clinic_odbc_blocks";

// A block's buffers stay within this many bytes, however wide its rows.
constexpr qsizetype blockBytes = 256 * 1024;
constexpr SQLULEN mostRowsPerBlock = 256;
// A text column wider than this many characters is read value by value.
constexpr qsizetype widestBoundText = 8192;

// One bound column: the C type its values are read as, the type Qt's driver gives them, and a
// block's values and their lengths.
struct BoundColumn {
    SQLSMALLINT cType = 0;
    SQLLEN width = 0; // bytes per value
    QMetaType type;
    std::vector<char> values;
    std::vector<SQLLEN> lengths;
};

SQLHANDLE handleOf(const QVariant &h)
{
    if (!h.isValid() || h.metaType().sizeOf() != sizeof(SQLHANDLE))
        return nullptr;
    return *static_cast<const SQLHANDLE *>(h.constData());
}

QString diagnostics(SQLSMALLINT kind, SQLHANDLE handle)
{
    QString text;
    SQLWCHAR state[6], message[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1; SQL_SUCCEEDED(SQLGetDiagRecW(kind, handle, i, state, &native, message,
                                                         SQLSMALLINT(std::size(message)), &length));
         ++i) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::fromUtf16(reinterpret_cast<const char16_t *>(message),
                                   qMin<qsizetype>(length, std::size(message) - 1));
    }
    return text.isEmpty() ? QStringLiteral("the ODBC driver could not read the rows") : text;
}

// The column bound as Qt's driver reads it, or false when its values are not for a buffer.
bool describe(const QSqlField &field, QSql::NumericalPrecisionPolicy precision, BoundColumn *bound)
{
    bound->type = field.metaType();
    switch (field.metaType().id()) {
    case QMetaType::Int:
        bound->cType = SQL_C_SLONG;
        bound->width = sizeof(SQLINTEGER);
        return true;
    case QMetaType::UInt:
        bound->cType = SQL_C_ULONG;
        bound->width = sizeof(SQLUINTEGER);
        return true;
    case QMetaType::LongLong:
        bound->cType = SQL_C_SBIGINT;
        bound->width = sizeof(SQLBIGINT);
        return true;
    case QMetaType::ULongLong:
        bound->cType = SQL_C_UBIGINT;
        bound->width = sizeof(SQLUBIGINT);
        return true;
    case QMetaType::Double:
        // Qt's driver reads a real as double under its default precision only.
        bound->cType = SQL_C_DOUBLE;
        bound->width = sizeof(SQLDOUBLE);
        return precision == QSql::LowPrecisionDouble;
    case QMetaType::QString: {
        // The column's size in characters, as the driver described it to Qt's.
        const qsizetype characters = field.length();
        if (characters <= 0 || characters > widestBoundText)
            return false;
        // A character may take two UTF-16 units; one more for the terminating zero.
        bound->cType = SQL_C_WCHAR;
        bound->width = SQLLEN((2 * characters + 1) * sizeof(SQLWCHAR));
        return true;
    }
    default:
        return false;
    }
}

void appendValue(const BoundColumn &c, SQLULEN row, RowSet &rows)
{
    const SQLLEN length = c.lengths[row];
    if (length == SQL_NULL_DATA) {
        // Qt's driver gives a NULL text as an invalid value, other NULLs of their types.
        rows.appendNull(c.cType == SQL_C_WCHAR ? QMetaType() : c.type);
        return;
    }
    const char *at = c.values.data() + row * SQLULEN(c.width);
    auto number = [at](auto sample) {
        decltype(sample) v;
        memcpy(&v, at, sizeof v);
        return v;
    };
    switch (c.cType) {
    case SQL_C_SLONG:
        rows.appendInteger(number(SQLINTEGER()), c.type);
        break;
    case SQL_C_ULONG:
        rows.appendInteger(number(SQLUINTEGER()), c.type);
        break;
    case SQL_C_SBIGINT:
        rows.appendInteger(number(SQLBIGINT()), c.type);
        break;
    case SQL_C_UBIGINT:
        rows.appendInteger(qint64(number(SQLUBIGINT())), c.type);
        break;
    case SQL_C_DOUBLE:
        rows.appendReal(number(SQLDOUBLE()));
        break;
    default:
        rows.appendUtf16(reinterpret_cast<const char16_t *>(at),
                         qsizetype(length / SQLLEN(sizeof(SQLWCHAR))));
    }
}

bool truncated(const BoundColumn &c, SQLULEN row)
{
    return c.cType == SQL_C_WCHAR && c.lengths[row] != SQL_NULL_DATA &&
           (c.lengths[row] == SQL_NO_TOTAL || c.lengths[row] > c.width - SQLLEN(sizeof(SQLWCHAR)));
}

// A value bound as Qt's driver binds it to a Unicode driver: a text as UTF-16 (a long one as
// a long text), a whole number as int or bigint, a real as double, a NULL with its type.
struct Parameter {
    SQLSMALLINT cType = 0, sqlType = 0;
    union {
        SQLINTEGER int32;
        SQLUINTEGER uint32;
        SQLBIGINT int64;
        SQLUBIGINT uint64;
        SQLDOUBLE real;
    };
    QString text;
    SQLLEN length = 0;

    Parameter() : int64(0) {}
    // False for a value Qt's driver binds in a way of its own.
    bool take(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QString:
            text = v.toString();
            length = SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR)));
            cType = SQL_C_WCHAR;
            sqlType = length > 254 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            break;
        case QMetaType::Int:
            int32 = v.toInt();
            set(SQL_C_SLONG, SQL_INTEGER, sizeof int32);
            break;
        case QMetaType::UInt:
            uint32 = v.toUInt();
            set(SQL_C_ULONG, SQL_BIGINT, sizeof uint32);
            break;
        case QMetaType::LongLong:
            int64 = v.toLongLong();
            set(SQL_C_SBIGINT, SQL_BIGINT, sizeof int64);
            break;
        case QMetaType::ULongLong:
            uint64 = v.toULongLong();
            set(SQL_C_UBIGINT, SQL_BIGINT, sizeof uint64);
            break;
        case QMetaType::Double:
            real = v.toDouble();
            set(SQL_C_DOUBLE, SQL_DOUBLE, sizeof real);
            break;
        default:
            return false;
        }
        if (v.isNull())
            length = SQL_NULL_DATA;
        return true;
    }
    void set(SQLSMALLINT c, SQLSMALLINT sql, size_t bytes)
    {
        cType = c;
        sqlType = sql;
        length = SQLLEN(bytes);
    }
    SQLPOINTER value() { return cType == SQL_C_WCHAR ? SQLPOINTER(text.data()) : &int64; }
    SQLLEN bufferLength() const
    {
        return cType == SQL_C_WCHAR ? SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR))) : 0;
    }
};

SQLHANDLE statementOf(const PreparedStatement &p)
{
    return p.query.result() ? handleOf(p.query.result()->handle()) : nullptr;
}

} // namespace

class OdbcBlocks
{
public:
    QSqlRecord record;              // the result's columns, as Qt's driver described them
    std::vector<BoundColumn> bound; // empty: the columns are not for buffers
    SQLULEN fetched = 0;            // the rows of the last block
    bool unsuited = false;          // read by Qt's driver, always
    bool bindsKept = false;         // the buffers are bound to the statement
};

void releaseOdbcBlocks(PreparedStatement &p)
{
    if (!p.blocks || !p.blocks->bindsKept)
        return;
    if (SQLHANDLE statement = statementOf(p)) {
        SQLFreeStmt(statement, SQL_UNBIND);
        SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    }
    p.blocks->bindsKept = false;
    p.blocks->bound.clear();
}

bool readsOdbcBlocks(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (!driver || db.driverName() != QLatin1String("QODBC") || !Dialect::of(db).isPostgres())
        return false;
    const QVariant known = driver->property(blocksProperty);
    if (known.isValid())
        return known.toBool();
    bool blocks = false;
    if (SQLHANDLE connection = handleOf(driver->handle())) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT length = 0;
        if (SQL_SUCCEEDED(SQLGetInfoW(connection, SQL_DRIVER_NAME, name, sizeof name, &length)))
            blocks = QString::fromUtf16(reinterpret_cast<const char16_t *>(name))
                         .startsWith(QLatin1String("psqlodbcw"), Qt::CaseInsensitive);
    }
    driver->setProperty(blocksProperty, blocks);
    return blocks;
}

namespace
{

// Binds the buffers of the record's columns to the statement, to stay; false when a column is
// not for a buffer.
bool bindBlocks(SQLHANDLE statement, QSql::NumericalPrecisionPolicy precision, OdbcBlocks &b)
{
    const int columns = b.record.count();
    if (columns == 0)
        return false;
    std::vector<BoundColumn> bound(static_cast<size_t>(columns));
    qsizetype rowBytes = 0;
    for (int i = 0; i < columns; ++i) {
        if (!describe(b.record.field(i), precision, &bound[i]))
            return false;
        rowBytes += bound[i].width + qsizetype(sizeof(SQLLEN));
    }
    const SQLULEN rowsPerBlock =
        qBound<SQLULEN>(1, SQLULEN(blockBytes / rowBytes), mostRowsPerBlock);
    b.bound = std::move(bound);
    b.bindsKept = true; // from here on released, whatever fails
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(statement, SQL_ATTR_ROW_BIND_TYPE,
                                      reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0)) ||
        !SQL_SUCCEEDED(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                      reinterpret_cast<SQLPOINTER>(rowsPerBlock), 0)) ||
        !SQL_SUCCEEDED(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &b.fetched, 0)))
        return false;
    for (int i = 0; i < columns; ++i) {
        BoundColumn &c = b.bound[size_t(i)];
        c.values.resize(size_t(c.width) * rowsPerBlock);
        c.lengths.resize(rowsPerBlock);
        if (!SQL_SUCCEEDED(SQLBindCol(statement, SQLUSMALLINT(i + 1), c.cType, c.values.data(),
                                      c.width, c.lengths.data())))
            return false;
    }
    return true;
}

// The blocks of the open result into rows, every one or until mostRows (0: every one) are in;
// false when a value was longer than its buffer.
bool fetchBlocks(SQLHANDLE statement, OdbcBlocks &b, RowSet &rows, int mostRows)
{
    for (;;) {
        if (mostRows > 0 && rows.size() >= mostRows)
            return true;
        const SQLRETURN r = SQLFetch(statement);
        if (r == SQL_NO_DATA)
            return true;
        if (!SQL_SUCCEEDED(r))
            platform::fail(diagnostics(SQL_HANDLE_STMT, statement));
        rows.reserve(int(b.fetched));
        const SQLULEN wanted =
            mostRows > 0 ? qMin<SQLULEN>(b.fetched, SQLULEN(mostRows - rows.size())) : b.fetched;
        for (SQLULEN row = 0; row < wanted; ++row)
            for (const BoundColumn &c : b.bound) {
                if (truncated(c, row))
                    return false;
                appendValue(c, row, rows);
            }
    }
}

// A run of the statement's own: its values bound, executed, its blocks read (as fetchBlocks
// does), the result closed. False, having run nothing, when a value is for Qt's driver to bind.
bool runOwn(PreparedStatement &p, SQLHANDLE statement, const QVariantMap &params, RowSet &rows,
            int mostRows, bool *fits)
{
    std::vector<Parameter> values(static_cast<size_t>(p.names.size()));
    for (qsizetype i = 0; i < p.names.size(); ++i) {
        const QString key = p.names.at(i).toLower();
        if (!values[size_t(i)].take(params.value(key)))
            return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        Parameter &v = values[i];
        if (!SQL_SUCCEEDED(SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT,
                                            v.cType, v.sqlType, 0, 0, v.value(), v.bufferLength(),
                                            &v.length)))
            platform::fail(diagnostics(SQL_HANDLE_STMT, statement));
    }
    // The values' buffers go with this run: the statement forgets them, whatever happens.
    struct Close {
        SQLHANDLE s;
        ~Close()
        {
            SQLFreeStmt(s, SQL_CLOSE);
            SQLFreeStmt(s, SQL_RESET_PARAMS);
        }
    } close{statement};
    const SQLRETURN r = SQLExecute(statement);
    if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA)
        platform::fail(diagnostics(SQL_HANDLE_STMT, statement));
    rows = RowSet(p.blocks->record.count());
    *fits = fetchBlocks(statement, *p.blocks, rows, mostRows);
    return true;
}

} // namespace

OdbcRun runOdbcBlocks(PreparedStatement &p, const QVariantMap &params, RowSet &rows,
                      QSqlRecord *columns, int mostRows)
{
    SQLHANDLE statement = statementOf(p);
    if (!statement) {
        p.query.exec();
        return OdbcRun::ByValue;
    }
    if (!p.blocks)
        p.blocks = std::make_shared<OdbcBlocks>();
    OdbcBlocks &b = *p.blocks;
    bool fits = true;
    if (b.bindsKept && runOwn(p, statement, params, rows, mostRows, &fits)) {
        if (fits) {
            if (columns)
                *columns = b.record;
            return OdbcRun::Read;
        }
        b.unsuited = true; // a value longer than its column's buffer: Qt's driver reads it
    }
    // Qt's run: the statement's first, or one whose values are for Qt's driver to bind.
    releaseOdbcBlocks(p);
    if (!p.query.exec())
        return OdbcRun::ByValue;
    b.record = p.query.record();
    if (b.unsuited || !bindBlocks(statement, p.query.numericalPrecisionPolicy(), b)) {
        b.unsuited = true;
        releaseOdbcBlocks(p);
        return OdbcRun::ByValue;
    }
    rows = RowSet(b.record.count());
    if (!fetchBlocks(statement, b, rows, mostRows)) {
        b.unsuited = true;
        releaseOdbcBlocks(p);
        rows.clear();
        p.query.exec();
        return OdbcRun::ByValue;
    }
    if (columns)
        *columns = b.record;
    return OdbcRun::Read;
}

} // namespace db::detail
