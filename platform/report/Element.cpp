/*
 * Turns a value into the text an element prints and loads an element's picture.
 */
#include "platform/report/Element.h"
#include "platform/text/FormatFloat.h"

namespace report
{
namespace
{

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Element::loadImage(const QString &path)
{
    image = QImage();
    return image.load(path);
}

QString Element::formatValue(const QVariant &v) const
{
    // Empty but not null, so Document::textOf can tell a printed empty value from an element that
    // drew nothing.
    if (v.isNull())
        return QStringLiteral("");
    if (!isNumber(v))
        return v.toString();
    if (!mask.isEmpty())
        return text::formatFloat(mask, v.toDouble());
    // Up to 15 significant digits without trailing zeros: 12.50 prints as 12.5.
    return QString::number(v.toDouble(), 'g', 15);
}

} // namespace report
