#pragma once
// Amounts of money in words for the printouts, in Thai and in English, exactly as the forms
// print them, blanks included. The amount comes as text ("1234.56"), is rounded half up to
// whole satang and may be up to 999,999,999.99; zero or less gives the zero text. A text that
// is not a number, or a larger amount, fails (ui::Failure) instead of printing wrong words.

#include <QString>

// " หนึ่งพัน สองร้อยสามสิบสี่บาท ห้าสิบหกสตางค์ " for 1234.56; "ศูนย์บาทถ้วน" for 0.
QString ThaiBahtText(const QString &amount);
// " one thousand  two hundred thirty-four Baht and fifty-six Stang " for 1234.56;
// "0 Baht only" for 0.
QString EngBahtText(const QString &amount);

// Words of one group of three digits ("001" to "999"; "000" gives "").
QString ThaiHundredsText(const QString &group);
QString ThaiThousandsText(const QString &group); // with แสน, หมื่น, พัน
QString ThaiMillionsText(const QString &group);
QString EngHundredsText(const QString &group);
QString EngThousandsText(const QString &group);
QString EngMillionsText(const QString &group);

// Words of a satang count "1" to "99" with their unit: "ห้าสิบหกสตางค์ ", "fifty-six Stang ".
QString ThaiSatangText(const QString &satang);
QString EngStangText(const QString &satang);
