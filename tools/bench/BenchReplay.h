#pragma once
// The program's dataset layer running the raw side's statements: one db::Query per statement,
// kept from run to run as the forms keep theirs, so the two sides differ only by the layer.

#include "tools/bench/RawSqlite.h"

#include <QSqlDatabase>
#include <memory>
#include <vector>

namespace db
{
class Query;
}

namespace bench
{

class DatasetReplay
{
public:
    explicit DatasetReplay(QSqlDatabase db);
    ~DatasetReplay();
    void run(const QList<RawStep> &steps);

private:
    QSqlDatabase m_db;
    std::vector<std::unique_ptr<db::Query>> m_queries;
};

} // namespace bench
