/*
 * Turns dates to and from dd/mm/yyyy text with the year 543 higher: 31 January 2002 reads
 * 31/01/2545.
 */
#pragma once
// TEMPORARY until the date routines land.
#include <QDate>
#include <QString>
inline QString DateToThaiStr(const QDate &d) { return d.isValid() ? QString("%1/%2/%3").arg(d.day(),2,10,QChar('0')).arg(d.month(),2,10,QChar('0')).arg(d.year()+543) : QString("  /  /    "); }
inline QDate ThaiStrToDate(const QString &t) { return QDate(t.mid(6,4).toInt()-543, t.mid(3,2).toInt(), t.mid(0,2).toInt()); }
inline bool IsThaiDate(const QString &t) { return t.trimmed().size()==10 && ThaiStrToDate(t).isValid(); }
// Born 20 May 2000, on 10 March 2024: 286 months, less 1 because day 10 comes before 20, is 285,
// so 23 years and 9 months.
inline QString AgeText(const QDate &b, const QDate &r) { int m=(r.year()-b.year())*12+r.month()-b.month(); if(r.day()<b.day()) --m; if (r<b) m=0; return QString("%1 ป-%2 ด").arg(m/12).arg(m%12); }
inline QString DueDateText(const QString &d, const QString &) { return d; }
