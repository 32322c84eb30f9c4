#pragma once
// One unit of writes: begun on construction, rolled back on destruction unless committed.
// On SQLite a write transaction starts with BEGIN IMMEDIATE, so a desk that reads a number or
// a stock figure and then writes holds the write lock from the start and two desks never
// deadlock; the other waits up to the busy timeout and then fails cleanly. On a PostgreSQL
// server the same holds through one transaction-scoped advisory lock that every write
// transaction takes first (its wait bounded by the connection's lock_timeout).
//
// A server's link that broke is opened again before a transaction begins, and once more when it
// breaks while the write lock is taken (nothing is written yet then). A link that breaks later
// loses the transaction with it: the server rolls it back, and the failure says so
// (db/Connection.h), so the user saves again.

#include <QSqlDatabase>
#include <functional>

namespace db
{

class Transaction
{
public:
    explicit Transaction(QSqlDatabase db); // throws ui::Failure when it cannot begin
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit(); // throws ui::Failure; the transaction is rolled back then
    void rollback();
    bool active() const { return m_active; }

private:
    void begin();
    bool takeWriteLock(); // false when the link broke first
    void end();

    QSqlDatabase m_db;
    bool m_active = false;
    bool m_manual = false; // begun with our own statement rather than the driver's
};

// True while a Transaction is open on the connection (any copy of its handle).
bool transactionOpen(const QSqlDatabase &db);

// Runs body inside a transaction; any failure rolls back and is thrown on.
void inTransaction(QSqlDatabase db, const std::function<void()> &body);

// As inTransaction, but a failure is written to the log (clinic.db) and its text reported
// instead of thrown; a programming error goes on. Returns true on commit.
bool tryTransaction(QSqlDatabase db, const std::function<void()> &body, QString *error = nullptr);

} // namespace db
