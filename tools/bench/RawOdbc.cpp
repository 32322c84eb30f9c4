/*
 * Runs SQL steps over one ODBC connection and counts the rows they read, keeping the client's own
 * work small. A step goes through the prepared-statement cache, has its values bound, is executed
 * and is fetched in blocks of rows into buffers that belong to the cached statement. The first
 * execution also describes the result columns and binds those buffers; later runs reuse them. ODBC
 * keeps the addresses it is given, so much of the order here is about objects staying in place
 * while the driver may use them. A failed call that goes through check ends in ui::fail with the
 * driver's message and the SQL.
 */
#include "tools/bench/RawOdbc.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace bench
{
namespace
{

// The header declares lengths and counters as plain long and short, and their addresses go to ODBC
// as SQLLEN and SQLULEN pointers. Where long is narrower than SQLLEN, as on 64-bit Windows, the
// driver would write past them, so the build stops here.
static_assert(sizeof(SQLLEN) == sizeof(long) && sizeof(SQLULEN) == sizeof(unsigned long) &&
                  sizeof(SQLSMALLINT) == sizeof(short),
              "the header's column buffers hold the driver manager's types");

// A block of rows per fetch; a text into a buffer of its column's width, this many characters
// at most.
constexpr SQLULEN rowsPerBlock = 64;
constexpr SQLULEN widestText = 1024;

// Takes the first diagnostic record only. When the handle has none, the message is just the prefix
// and the SQL.
QString diagnostics(SQLSMALLINT kind, SQLHANDLE handle, const QString &sql)
{
    // An SQLSTATE is five characters and a closing null.
    SQLCHAR state[6], message[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    QString text = QStringLiteral("raw side (ODBC): ");
    if (SQL_SUCCEEDED(
            SQLGetDiagRecA(kind, handle, 1, state, &native, message, sizeof message, &length)))
        text += QString::fromUtf8(reinterpret_cast<const char *>(message));
    return text + QLatin1Char('\n') + sql;
}

// SQL_NO_DATA passes because it is an ordinary outcome: the end of a fetch loop, or an update or
// delete that touched no row.
void check(SQLRETURN r, SQLSMALLINT kind, SQLHANDLE handle, const QString &sql)
{
    if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA)
        ui::fail(diagnostics(kind, handle, sql));
}

// A parameter's value as the program's driver binds it: whole numbers, reals, texts, NULL.
struct Parameter {
    // NULL and text values keep these defaults; the constructor changes them for numbers only.
    SQLSMALLINT cType = SQL_C_WCHAR, sqlType = SQL_WVARCHAR;
    SQLBIGINT integer = 0;
    SQLDOUBLE real = 0;
    QString text;
    // The length in bytes, or SQL_NULL_DATA. The driver reads it through its address at execution,
    // so it must live until then.
    SQLLEN length = 0;

    explicit Parameter(const QVariant &v)
    {
        if (v.isNull()) {
            length = SQL_NULL_DATA;
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
            integer = v.toLongLong();
            length = sizeof integer;
        } else if (v.typeId() == QMetaType::Double) {
            cType = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            real = v.toDouble();
            length = sizeof real;
        } else {
            // Any other type travels as its text, a bool as "true" or "false". The length is in
            // bytes, not characters: "abc" gives 6.
            text = v.toString();
            length = SQLLEN(text.size() * sizeof(char16_t));
        }
    }
    // Points into this object, which therefore must not move or be destroyed between binding and
    // execution.
    SQLPOINTER value()
    {
        return cType == SQL_C_SBIGINT  ? SQLPOINTER(&integer)
               : cType == SQL_C_DOUBLE ? SQLPOINTER(&real)
                                       : SQLPOINTER(text.data());
    }
};

// The whole text must be the word, apart from case and outer spaces: " COMMIT " matches, while
// "commit;" does not and is prepared like other SQL.
bool isStep(const QString &sql, const char *word)
{
    return sql.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

RawOdbc::RawOdbc(const QString &connection)
{
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment);
    // The ODBC version has to be set before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection);
    const QByteArray text = connection.toUtf8();
    const SQLRETURN r = SQLDriverConnectA(
        m_connection, nullptr, reinterpret_cast<SQLCHAR *>(const_cast<char *>(text.constData())),
        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    check(r, SQL_HANDLE_DBC, m_connection, QStringLiteral("connect"));
}

RawOdbc::~RawOdbc()
{
    // ODBC wants this order: statements go before the connection is closed, the connection handle
    // after that, and the environment last.
    for (auto &p : m_prepared)
        SQLFreeHandle(SQL_HANDLE_STMT, p.second.statement);
    SQLDisconnect(m_connection);
    SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

int RawOdbc::run(const QList<PgStep> &steps)
{
    return runSteps(*this, steps);
}

RawOdbc::Prepared &RawOdbc::prepared(const QString &sql)
{
    auto it = m_prepared.find(sql);
    if (it != m_prepared.end())
        return it->second;
    // This copy goes into the map while it has no bound buffers. Binding waits until the entry is
    // in its final place, since the driver keeps the address of its row counter; map entries do
    // not move when others are added.
    Prepared p;
    SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &p.statement);
    const QString text = db::positionalSql(sql, &p.names);
    std::vector<SQLWCHAR> wide(text.utf16(), text.utf16() + text.size());
    check(SQLPrepareW(p.statement, wide.data(), SQLINTEGER(wide.size())), SQL_HANDLE_STMT,
          p.statement, sql);
    return m_prepared.emplace(sql, p).first->second;
}

int RawOdbc::run(const PgStep &step)
{
    // With autocommit off the transaction begins at the next statement, so there is nothing to
    // execute here.
    if (isStep(step.sql, "begin")) {
        SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, SQLPOINTER(SQL_AUTOCOMMIT_OFF), 0);
        return 0;
    }
    if (isStep(step.sql, "commit")) {
        check(SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_COMMIT), SQL_HANDLE_DBC, m_connection,
              step.sql);
        SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, SQLPOINTER(SQL_AUTOCOMMIT_ON), 0);
        return 0;
    }
    Prepared &p = prepared(step.sql);
    SQLHANDLE s = p.statement;
    std::vector<Parameter> parameters;
    parameters.reserve(size_t(p.names.size()));
    // A name the step gives no value for yields an invalid QVariant, which is bound as NULL.
    for (const QString &name : p.names)
        parameters.emplace_back(step.params.value(name));
    // A separate loop, so that addresses are taken only once the vector is complete.
    for (size_t i = 0; i < parameters.size(); ++i) {
        Parameter &v = parameters[i];
        check(SQLBindParameter(s, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, v.cType, v.sqlType, 0, 0,
                               v.value(), v.length, &v.length),
              SQL_HANDLE_STMT, s, step.sql);
    }
    check(SQLExecute(s), SQL_HANDLE_STMT, s, step.sql);
    if (!p.described)
        bindColumns(p);
    int rows = 0;
    // A statement without result columns, such as an update, has no cursor to fetch from and
    // counts as 0 rows.
    if (!p.columns.empty())
        for (;;) {
            // A fetch brings up to 64 rows: 150 rows come as 64, 64 and 22, and a fourth call
            // reports the end.
            const SQLRETURN r = SQLFetch(s);
            if (r == SQL_NO_DATA)
                break;
            check(r, SQL_HANDLE_STMT, s, step.sql);
            rows += int(p.fetched);
        }
    // Closing the cursor lets the statement be executed again and leaves the column buffers bound.
    // The parameters are unbound because their addresses lie in a local vector.
    SQLFreeStmt(s, SQL_CLOSE);
    SQLFreeStmt(s, SQL_RESET_PARAMS);
    return rows;
}

// A lean client binds a statement's columns once, after its first run described them: whole
// numbers and reals as such, texts into buffers of the column's width.
void RawOdbc::bindColumns(Prepared &p)
{
    // Set before the early return, so that a statement without columns is not asked again.
    p.described = true;
    SQLSMALLINT columns = 0;
    SQLNumResultCols(p.statement, &columns);
    if (columns <= 0)
        return;
    SQLSetStmtAttr(p.statement, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(rowsPerBlock), 0);
    SQLSetStmtAttr(p.statement, SQL_ATTR_ROWS_FETCHED_PTR, &p.fetched, 0);
    p.columns.resize(size_t(columns));
    for (SQLSMALLINT c = 0; c < columns; ++c) {
        SQLSMALLINT type = 0, digits = 0, nullable = 0, nameLength = 0;
        SQLULEN size = 0;
        SQLDescribeColW(p.statement, SQLUSMALLINT(c + 1), nullptr, 0, &nameLength, &type, &size,
                        &digits, &nullable);
        Column &column = p.columns[size_t(c)];
        if (type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_BIGINT) {
            column.cType = SQL_C_SBIGINT;
            column.width = sizeof(SQLBIGINT);
        } else if (type == SQL_DOUBLE || type == SQL_FLOAT || type == SQL_REAL ||
                   type == SQL_NUMERIC || type == SQL_DECIMAL) {
            column.cType = SQL_C_DOUBLE;
            column.width = sizeof(SQLDOUBLE);
        } else {
            column.cType = SQL_C_WCHAR;
            // Two UTF-16 units per character leave room for surrogate pairs, and one more for the
            // closing null. With a two-byte SQLWCHAR, size 20 gives 41 units or 82 bytes; a
            // reported size of 0 counts as 1, and 5000 as 1024.
            column.width =
                SQLLEN((qBound<SQLULEN>(1, size, widestText) * 2 + 1) * sizeof(SQLWCHAR));
        }
        // Values of one column lie one after another, row k at k times the width; 82 bytes wide
        // makes 5248 for a block.
        column.values.resize(size_t(column.width) * rowsPerBlock);
        column.lengths.resize(rowsPerBlock);
        SQLBindCol(p.statement, SQLUSMALLINT(c + 1), column.cType, column.values.data(),
                   column.width, column.lengths.data());
    }
}

} // namespace bench
