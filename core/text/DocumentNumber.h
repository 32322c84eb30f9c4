#pragma once
// Document and visit numbers as they are printed: the eleven characters of a number split
// after the prefix and after the series digit ("ABCD1000123" -> "ABCD-1-000123").

#include <QString>

QString PrintedDocumentNumber(const QString &number);
