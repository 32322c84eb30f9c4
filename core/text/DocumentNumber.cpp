/*
 * Cuts by position without checking length; an empty number gives "--".
 */
#include "core/text/DocumentNumber.h"

QString PrintedDocumentNumber(const QString &number)
{
    return number.left(4) + QLatin1Char('-') + number.mid(4, 1) + QLatin1Char('-') +
           number.mid(5, 6);
}
