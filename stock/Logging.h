#pragma once
// The logs of the stock folder: the stock-receipt form ("clinic.stock") and the trade documents
// ("clinic.trade": the document core and the older file's sale, purchase and quotation form). Every
// failure caught there is written with its original text; debug lines (refusals that are part of
// normal use) show only when asked for: QT_LOGGING_RULES="clinic.stock.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStock)
Q_DECLARE_LOGGING_CATEGORY(lcTrade)
