/*
 * Runs each raw step through the db::Query kept at the step's position in the list, so later runs
 * reuse the same objects.
 */
#include "tools/bench/BenchReplay.h"
#include "db/Query.h"

namespace bench
{

DatasetReplay::DatasetReplay(QSqlDatabase db) : m_db(db) {}

// Defined here because the header only declares db::Query, and unique_ptr needs the full type to
// delete it.
DatasetReplay::~DatasetReplay() = default;

void DatasetReplay::run(const QList<RawStep> &steps)
{
    while (m_queries.size() < size_t(steps.size()))
        m_queries.push_back(std::make_unique<db::Query>(m_db));
    for (int i = 0; i < steps.size(); ++i) {
        const RawStep &s = steps.at(i);
        if (s.firstRowOnly) {
            db::Query::selectOne(m_db, s.sql, s.params);
            continue;
        }
        db::Query &q = *m_queries[size_t(i)];
        q.clearParams();
        q.setSql(s.sql);
        for (auto p = s.params.begin(); p != s.params.end(); ++p)
            q.setParam(p.key(), p.value());
        if (s.sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            q.open();
        else
            q.exec();
    }
}

} // namespace bench
