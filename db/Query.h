#pragma once
// The dataset the forms work with: SQL text with named parameters bound by name (never by
// splicing text), open/exec, the fetched rows, a current row, fields by name, locate by prefix,
// and a signal when the current row moves. open() fetches every row and finishes the
// statement, so no read holds a lock while the form waits for the user.
//
// A long pick list can be windowed instead (setWindow): open() then reads the first page, the
// list grows a page at a time as the grid scrolls (canFetchMore/fetchMore), a row is read when
// asked for, and locate on the ordering field asks the database where the row stands, so it
// finds rows not fetched yet. Every page is its own finished statement.
//
// Statements are prepared once per SQL text and connection and reused (db/QueryStatement.h);
// parameters are bound afresh at every run, and every run is finished before it returns. On
// SQLite the rows are read from the C library under the driver, on a PostgreSQL server a block
// of rows at a time through ODBC (db/QueryOdbc.h). A server connection whose link broke is
// opened again as db/Connection.h says.

#include "db/RowSet.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace db
{

class Connection;

class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    Query(Connection *connection, QObject *parent = nullptr);
    Query(const QSqlDatabase &db, QObject *parent = nullptr);

    void setConnection(Connection *connection);
    void setDatabase(const QSqlDatabase &db);
    QSqlDatabase database() const;

    // SQL text, built like the form's SQL lines: clear, add, add...
    void setSql(const QString &sql);
    void clearSql();
    void addSql(const QString &line);
    QString sql() const { return m_sql; }

    // Parameter by name, with or without the leading ':' ; unset parameters are NULL.
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams();
    QStringList paramNames() const; // in the order they appear in the SQL text

    // A calculated field: computed for each fetched row from the row's own fields.
    using Calculation = std::function<QVariant(const QSqlRecord &row)>;
    void addCalculatedField(const QString &name, Calculation calc);

    // select: fetches all rows, current row 0. On failure the query is closed (no rows) and
    // ui::Failure carries the database's message.
    void open();
    int exec();     // other statements: returns the number of rows affected; throws ui::Failure
    void close();   // forgets the rows
    void refresh(); // opens again, keeping the current row by the value of keyField if set
    void setKeyField(const QString &field) { m_keyField = field; }

    // Windowed reading for a list ordered by orderField (the SQL must end with an "order by"
    // that begins with it and nothing after it; the order should be total, so that every page
    // is read in the same order); pageRows 0 reads every row again at the next open.
    void setWindow(const QString &orderField, int pageRows = 200);
    bool isWindowed() const { return m_pageRows > 0; }
    bool canFetchMore() const { return isWindowed() && m_open && !m_complete; }
    void fetchMore(); // the next page of a windowed list
    void fetchAll();  // a windowed list counts its rows and takes them all into its range
    // Every row of the list read in one statement, for an export or a print that needs them
    // all (read page by page, each page would cost more than the one before): a query of its
    // own with this one's SQL, parameters and calculated fields, opened without a window.
    // Throws ui::Failure.
    std::unique_ptr<Query> everyRow() const;

    bool isOpen() const { return m_open; }
    bool isEmpty() const { return recordCount() == 0; }
    // The rows fetched so far (a windowed list: the rows within reach of the grid).
    int recordCount() const { return isWindowed() ? m_known : int(m_rows.size()); }
    int row() const { return m_row; } // -1 when empty
    void setRow(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    QStringList fieldNames() const;
    int fieldIndex(const QString &name) const; // case-insensitive; -1 if none
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Fields of the current row (null / empty / 0 when there is none).
    QVariant field(const QString &name) const;
    QString text(const QString &name) const;
    double number(const QString &name) const;
    int integer(const QString &name) const; // a fraction rounds half away from zero
    bool isNull(const QString &name) const;

    // Fields of any row.
    QVariant value(int row, const QString &name) const;
    QVariant value(int row, int column) const;

    // Moves to the first row whose field starts with (or equals) value; true if found.
    enum LocateOption { Exact = 0, PartialKey = 1, CaseInsensitive = 2 };
    bool locate(const QString &field, const QVariant &value,
                int options = PartialKey | CaseInsensitive);

    // Runs one statement with parameters and returns the first row (empty record when none).
    static QSqlRecord selectOne(const QSqlDatabase &db, const QString &sql,
                                const QVariantMap &params = {});
    // Runs one statement with parameters; returns rows affected; throws ui::Failure.
    static int execute(const QSqlDatabase &db, const QString &sql, const QVariantMap &params = {});

signals:
    void currentChanged();    // the current row moved, or the rows changed
    void rowsAboutToChange(); // just before the rows are replaced: followed by opened or closed
    void opened();
    void closed();
    void rowsAboutToBeAppended(int first, int last); // a windowed list grows
    void rowsAppended();

private:
    using Rows = RowSet;
    Rows fetchRows(const QString &sql, const QVariantMap &params, QSqlRecord *fields) const;
    Rows fetchRowsOnce(const QSqlDatabase &db, const QString &sql, const QVariantMap &params,
                       QSqlRecord *fields) const;
    void readByValue(class QSqlQuery &q, int columns, Rows &rows) const;
    Rows fetchPage(int page) const;
    Rows pageAround(const QString &base, const QString &field, QVariantMap params, int place) const;
    // The rows that hold a row of the list, and the row's place among them; null when the row
    // cannot be read.
    const Rows *rowsOf(int row, int *at) const;
    void growTo(int known, bool complete);
    bool locateInWindow(const QString &field, const QString &wanted, int options, bool *found);
    bool locateByScan(int column, const QString &wanted, int options);
    void emitMove(int newRow);
    void checkField(const QString &name) const;
    static QVariantMap lowerKeys(const QVariantMap &params);
    static void prepare(class QSqlQuery &q, const QString &sql, const QVariantMap &params);

    Connection *m_connection = nullptr;
    QSqlDatabase m_db;
    QString m_sql;
    QVariantMap m_params; // keys lower-case
    QVector<QPair<QString, Calculation>> m_calcs;
    Rows m_rows;                      // values in the order of m_fields (not windowed)
    QString m_windowField;            // the field a windowed list is ordered by
    int m_pageRows = 0;               // rows per page; 0 when not windowed
    int m_known = 0;                  // windowed: rows within reach, 0 .. m_known - 1
    bool m_complete = true;           // windowed: m_known is every row
    mutable QHash<int, Rows> m_pages; // windowed: the pages read, by page number
    // A page could not be read: logged once, until one is read again.
    mutable bool m_pageUnread = false;
    QSqlRecord m_fields;
    QStringList m_fieldNames;                  // m_fields' names, in order
    mutable QHash<QString, int> m_indexByName; // names asked for since the open: their field
    QString m_keyField;
    int m_row = -1;
    bool m_open = false;
    bool m_eof = true;
    bool m_bof = true;
};

// Drops the statements prepared on the connection (its link is about to be opened again).
void forgetStatements(const QSqlDatabase &db);

// Rewrites ":name" placeholders (outside quotes and "::" casts) into positional '?' and
// returns the names in order, so one binding rule serves every driver.
QString positionalSql(const QString &sql, QStringList *names);

} // namespace db
