/*
 * Keeps rows as one flat run of cells in row order, with text and blob bytes in one shared buffer
 * and variants in a vector of their own, each found by the offset or index in its cell. The append
 * methods add at the end, so offsets already stored stay valid. value() picks the cell by row and
 * column and builds a QVariant from its kind. A set without columns has no cells and counts its
 * rows instead.
 */
#include "db/RowSet.h"

#include <sqlite3.h>

#include <algorithm>

namespace db
{

void RowSet::appendBytes(Kind kind, const char *data, int size)
{
    Cell c;
    c.kind = kind;
    c.size = quint32(size);
    // Taken before the insert, and as an offset rather than a pointer, because the buffer may move
    // when it grows.
    c.at = m_bytes.size();
    m_bytes.insert(m_bytes.end(), data, data + size);
    m_cells.push_back(c);
}

void RowSet::appendSqliteRow(sqlite3_stmt *s)
{
    if (m_columns == 0) {
        ++m_rows;
        return;
    }
    for (int i = 0; i < m_columns; ++i) {
        Cell c;
        switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
            c.kind = Kind::Integer;
            c.integer = sqlite3_column_int64(s, i);
            m_cells.push_back(c);
            break;
        case SQLITE_FLOAT:
            c.kind = Kind::Real;
            c.real = sqlite3_column_double(s, i);
            m_cells.push_back(c);
            break;
        case SQLITE_NULL:
            // A fresh cell is already Kind::Null.
            m_cells.push_back(c);
            break;
        case SQLITE_BLOB:
            appendBytes(Kind::Blob, static_cast<const char *>(sqlite3_column_blob(s, i)),
                        sqlite3_column_bytes(s, i));
            break;
        default:
            appendBytes(Kind::Text, reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                        sqlite3_column_bytes(s, i));
        }
    }
}

void RowSet::appendRow(const QVector<QVariant> &values)
{
    if (m_columns == 0) {
        ++m_rows;
        return;
    }
    for (int i = 0; i < m_columns; ++i) {
        Cell c;
        // A short row is filled up with NULL cells, so that the next row still starts at a
        // multiple of m_columns.
        if (i < values.size()) {
            c.kind = Kind::Variant;
            c.at = m_variants.size();
            m_variants.push_back(values.at(i));
        }
        m_cells.push_back(c);
    }
}

void RowSet::appendInteger(qint64 value, QMetaType type)
{
    Cell c;
    switch (type.id()) {
    case QMetaType::Int:
        c.kind = Kind::Int32;
        break;
    case QMetaType::UInt:
        c.kind = Kind::UInt32;
        break;
    case QMetaType::ULongLong:
        // The 64 bits are kept as signed and cast back in value(): a value passed as -1 reads back
        // as 18446744073709551615.
        c.kind = Kind::UInteger;
        break;
    default:
        c.kind = Kind::Integer;
    }
    c.integer = value;
    m_cells.push_back(c);
}

void RowSet::appendReal(double value)
{
    Cell c;
    c.kind = Kind::Real;
    c.real = value;
    m_cells.push_back(c);
}

// With 3 bytes stored, one filler byte is added and the text starts at 4; no cell covers the
// filler. value() relies on this when it reads the bytes as char16_t.
void RowSet::appendUtf16(const char16_t *text, qsizetype units)
{
    // Every UTF-16 text starts on an even byte.
    if (m_bytes.size() % 2)
        m_bytes.push_back(0);
    appendBytes(Kind::Utf16, reinterpret_cast<const char *>(text), int(units * 2));
}

void RowSet::appendNull(QMetaType type)
{
    Cell c;
    c.kind = Kind::TypedNull;
    c.at = quint64(type.id());
    m_cells.push_back(c);
}

void RowSet::reserve(int rows)
{
    m_cells.reserve(m_cells.size() + size_t(rows) * size_t(m_columns));
}

void RowSet::append(const RowSet &other)
{
    // Only a set that is still wholly empty takes over the other's column count.
    if (m_columns == 0 && m_cells.empty() && m_rows == 0)
        m_columns = other.m_columns;
    m_rows += other.m_rows;
    // The other set's UTF-16 texts stay on even bytes.
    if (m_bytes.size() % 2)
        m_bytes.push_back(0);
    // Measured after the filler byte: with 5 bytes here the base is 6, and a text at 4 in the
    // other set moves to 10.
    const quint64 bytes = m_bytes.size(), variants = m_variants.size();
    for (Cell c : other.m_cells) {
        // Only these kinds hold a position. The other kinds use the same union for a number or a
        // type id, which shifting would corrupt.
        if (c.kind == Kind::Text || c.kind == Kind::Blob || c.kind == Kind::Utf16)
            c.at += bytes;
        else if (c.kind == Kind::Variant)
            c.at += variants;
        m_cells.push_back(c);
    }
    m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
    m_variants.insert(m_variants.end(), other.m_variants.begin(), other.m_variants.end());
}

void RowSet::reverse()
{
    const int rows = size();
    if (m_columns == 0)
        return;
    // Swaps whole rows from both ends inwards: of 5 rows, 0 with 4 and 1 with 3, while 2 stays.
    // Bytes and variants need not move, as the cells carry their offsets along.
    for (int a = 0, b = rows - 1; a < b; ++a, --b)
        std::swap_ranges(m_cells.begin() + qsizetype(a) * m_columns,
                         m_cells.begin() + qsizetype(a + 1) * m_columns,
                         m_cells.begin() + qsizetype(b) * m_columns);
}

QVariant RowSet::value(int row, int column) const
{
    // size() counts full rows only, so a row still being added value by value cannot be read until
    // its last column is in.
    if (row < 0 || column < 0 || column >= m_columns || row >= size())
        return QVariant();
    const Cell &c = m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    switch (c.kind) {
    case Kind::Null:
        return QVariant(QMetaType::fromType<QString>());
    case Kind::Integer:
        return qlonglong(c.integer);
    case Kind::Real:
        return c.real;
    case Kind::Text:
        return QString::fromUtf8(m_bytes.data() + c.at, qsizetype(c.size));
    case Kind::Blob:
        return QByteArray(m_bytes.data() + c.at, qsizetype(c.size));
    case Kind::Variant:
        return m_variants[size_t(c.at)];
    case Kind::Int32:
        return int(c.integer);
    case Kind::UInt32:
        return uint(c.integer);
    case Kind::UInteger:
        return qulonglong(c.integer);
    case Kind::Utf16:
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(m_bytes.data() + c.at),
                                  qsizetype(c.size / 2));
    case Kind::TypedNull:
        return QVariant(QMetaType(int(c.at)));
    }
    return QVariant();
}

} // namespace db
