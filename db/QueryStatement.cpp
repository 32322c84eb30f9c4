/*
 * Keeps each connection's prepared statements for reuse and lends them out one run at a time. A
 * Statement looks its SQL text up in the cache, prepares it when the entry is empty or its handle
 * is gone, and binds the parameters; its destructor finishes the query and gives the entry back. A
 * busy entry is neither lent again nor erased, and one forgotten while busy is emptied on its
 * return.
 */
#include "db/QueryStatement.h"
#include "db/Query.h"
#include "db/QueryOdbc.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <unordered_map>

namespace db
{
namespace
{

using detail::PreparedStatement;

// The prepared statements of one connection, by SQL text. It lives as a child of the
// connection's driver, so it goes when the connection goes; a statement the driver finalised
// when the connection closed is prepared again.
class StatementCache : public QObject
{
public:
    using QObject::QObject;

    static StatementCache *of(const QSqlDatabase &db, bool create = true)
    {
        QSqlDriver *driver = db.driver();
        if (!driver)
            return nullptr;
        auto *cache = driver->findChild<StatementCache *>(QString(), Qt::FindDirectChildrenOnly);
        if (!cache && create)
            cache = new StatementCache(driver);
        return cache;
    }

    std::unordered_map<QString, PreparedStatement> entries; // elements stay put as it grows

    // Busy entries must stay: a live Statement holds pointers into them.
    void forgetIdle()
    {
        std::erase_if(entries, [](const auto &e) { return !e.second.busy; });
    }

    void forgetAll()
    {
        forgetIdle();
        for (auto &e : entries)
            e.second.stale = true;
    }
};

// Forms build their SQL from a few texts; a connection that meets very many starts afresh.
constexpr int maxStatements = 300;

// A handle that is a null pointer means finalised, and an invalid one that nothing was prepared; a
// valid handle of a non-pointer type counts as alive.
bool statementAlive(const QSqlQuery &q)
{
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || !(h.metaType().flags() & QMetaType::IsPointer))
        return h.isValid();
    return *static_cast<void *const *>(h.constData()) != nullptr;
}

void prepareInto(const QSqlDatabase &db, const QString &sql, PreparedStatement *entry)
{
    entry->blocks.reset();
    entry->names.clear();
    const QString text = positionalSql(sql, &entry->names);
    entry->query = QSqlQuery(db);
    entry->query.setForwardOnly(true);
    if (!entry->query.prepare(text)) {
        const QString error = entry->query.lastError().text();
        // An empty query has no lastQuery, so the next run of this text prepares it again.
        entry->query = QSqlQuery();
        ui::fail(error);
    }
}

} // namespace

namespace detail
{

Statement::Statement(const QSqlDatabase &db, const QString &sql, const QVariantMap &params,
                     bool inBlocks)
{
    restoreLink(db);
    StatementCache *cache = StatementCache::of(db);
    PreparedStatement *entry = cache ? &cache->entries[sql] : nullptr;
    if (entry && entry->busy)
        entry = nullptr;
    if (entry && !statementAlive(entry->query)) {
        entry->blocks.reset();
        entry->query = QSqlQuery();
    }
    if (entry && entry->query.lastQuery().isEmpty()) {
        // The entry just looked up counts too: the 301st text empties the cache of idle entries,
        // itself included, hence the second lookup.
        if (cache->entries.size() > maxStatements) {
            cache->forgetIdle();
            entry = &cache->entries[sql];
        }
        prepareInto(db, sql, entry);
    }
    if (entry) {
        m_entry = entry;
        // Set only after preparing, since a constructor that throws never reaches the destructor
        // that clears it.
        m_entry->busy = true;
        m_query = &m_entry->query;
        m_names = &m_entry->names;
    } else {
        m_own = std::make_unique<PreparedStatement>();
        prepareInto(db, sql, m_own.get());
        m_query = &m_own->query;
        m_names = &m_own->names;
    }
    if (!inBlocks)
        releaseOdbcBlocks(prepared());
    for (int i = 0; i < m_names->size(); ++i) {
        const QString key = m_names->at(i).toLower();
        // A name without a value is bound as NULL, and so is one whose key in params is not
        // lower-case.
        m_query->bindValue(i, params.contains(key) ? params.value(key) : QVariant());
    }
}

Statement::~Statement()
{
    m_query->finish();
    if (m_entry) {
        m_entry->busy = false;
        if (m_entry->stale)
            *m_entry = PreparedStatement();
    }
}

bool onlyReads(const QString &sql)
{
    static const QRegularExpression read(QStringLiteral("^\\s*(select|with)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return read.match(sql).hasMatch();
}

} // namespace detail

void forgetStatements(const QSqlDatabase &db)
{
    // No cache is created just to be emptied.
    if (StatementCache *cache = StatementCache::of(db, false))
        cache->forgetAll();
}

} // namespace db
