#pragma once
// The statements under db::Query: prepared once per SQL text and connection and reused, their
// parameters bound afresh by name at every run, every run finished before it returns; and the
// rule for a run whose server link broke under it (db/Connection.h).

#include "db/Connection.h"
#include "platform/Failure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace db::detail
{

class OdbcBlocks;

// One prepared statement of a connection.
struct PreparedStatement {
    QSqlQuery query;
    QStringList names;  // parameter names in the order of the '?'
    bool busy = false;  // running now: a nested run of the same text gets its own
    bool stale = false; // prepared on a link that was opened again since: prepare anew
    // A server statement's columns bound for reading in blocks, kept between its runs
    // (db/QueryOdbc.h).
    std::shared_ptr<OdbcBlocks> blocks;
};

// Borrows the prepared statement of sql, binding params (keys lower-case) by name; gives it
// back when it goes. A server link that broke under an earlier statement is opened again first.
// A statement borrowed for Qt's driver to read (not inBlocks) has no buffers bound.
class Statement
{
public:
    Statement(const QSqlDatabase &db, const QString &sql, const QVariantMap &params,
              bool inBlocks = false);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    QSqlQuery &query() { return *m_query; }
    PreparedStatement &prepared() { return m_entry ? *m_entry : *m_own; }

private:
    PreparedStatement *m_entry = nullptr;     // the connection's, when borrowed
    std::unique_ptr<PreparedStatement> m_own; // its own, when the connection's is busy
    QSqlQuery *m_query = nullptr;
    QStringList *m_names = nullptr;
};

// A statement that only reads, which may run again when the link broke under it.
bool onlyReads(const QString &sql);

// Runs a statement; when the link broke under a read outside a transaction, once more on the
// link opened again (db/Connection.h says what happens otherwise).
template <typename Run> auto onLink(const QSqlDatabase &db, bool read, Run run) -> decltype(run())
{
    try {
        return run();
    } catch (const platform::ConnectionFailure &) {
        throw; // the link was known lost before the statement ran, and could not be opened
    } catch (const platform::Failure &e) {
        if (!retryOnNewLink(db, e.message(), read))
            throw;
    }
    try {
        return run();
    } catch (const platform::ConnectionFailure &) {
        throw;
    } catch (const platform::Failure &e) {
        if (!linkLost(db))
            throw;
        qCWarning(lcDb).noquote() << e.message();
        throw platform::ConnectionFailure(serverAwayText());
    }
}

} // namespace db::detail
