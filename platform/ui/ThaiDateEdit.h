#pragma once
// A date picker that shows and takes Buddhist-era years (dd/MM/yyyy + 543), as every other
// date of the program does; the date it holds is the ordinary one. It drops down a calendar
// that names the same years.

#include <QDateEdit>

namespace ui
{

class ThaiDateEdit : public QDateEdit
{
public:
    explicit ThaiDateEdit(QWidget *parent = nullptr);
    explicit ThaiDateEdit(const QDate &date, QWidget *parent = nullptr);

protected:
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
};

} // namespace ui
