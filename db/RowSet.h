#pragma once
// The rows a query has read, kept compactly: one cell of 16 bytes per value, and the bytes of
// every text in one buffer as SQLite hands them over (UTF-8). A value becomes a QVariant only
// when it is asked for, so reading a long list costs little more than the statement itself and
// keeps a fraction of the memory a variant per value would. Values that came from another
// driver, or from a calculation, are kept as the variants they came as.
//
// A value from SQLite reads back as the Qt SQLite driver would give it: an integer as
// qlonglong, a real as double, a text as QString, a blob as QByteArray and NULL as a null
// QString. A value given one by one (from a server's driver) reads back as the type it was
// given as.

#include <QVariant>
#include <QVector>
#include <vector>

struct sqlite3_stmt;

namespace db
{

class RowSet
{
public:
    explicit RowSet(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    int size() const { return m_columns > 0 ? int(m_cells.size() / m_columns) : m_rows; }
    bool isEmpty() const { return size() == 0; }

    // The statement's current row: the first columns() values.
    void appendSqliteRow(sqlite3_stmt *statement);
    // A row of values as they came; values beyond columns() are dropped, missing ones NULL.
    void appendRow(const QVector<QVariant> &values);
    // A row's values one by one, columns() of them to a row: an integer of the type given
    // (int, uint, qlonglong or qulonglong), a real, a text of UTF-16 units, a NULL of a type.
    void appendInteger(qint64 value, QMetaType type);
    void appendReal(double value);
    void appendUtf16(const char16_t *text, qsizetype units);
    void appendNull(QMetaType type);
    // Room for this many more rows.
    void reserve(int rows);
    // The other set's rows after these (both of the same columns).
    void append(const RowSet &other);
    // The rows in the opposite order.
    void reverse();
    void clear() { *this = RowSet(m_columns); }

    // The value of a row and column; an invalid QVariant outside the rows or columns.
    QVariant value(int row, int column) const;

private:
    enum class Kind : quint8 {
        Null,
        Integer,
        Real,
        Text,
        Blob,
        Variant,
        Int32,     // read back as int
        UInt32,    // ... as uint
        UInteger,  // ... as qulonglong
        Utf16,     // a text of UTF-16 units
        TypedNull, // a NULL read back as a null value of the type in at
    };
    struct Cell {
        Kind kind = Kind::Null;
        quint32 size = 0; // bytes of a text or blob
        union {
            qint64 integer;
            double real;
            quint64 at; // a text or blob: its first byte in m_bytes; a variant: its index
        };
        Cell() : integer(0) {}
    };

    void appendBytes(Kind kind, const char *data, int size);

    int m_columns;
    int m_rows = 0; // rows of a set without columns
    std::vector<Cell> m_cells;
    std::vector<char> m_bytes;
    std::vector<QVariant> m_variants;
};

} // namespace db
