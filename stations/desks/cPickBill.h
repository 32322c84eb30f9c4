#pragma once
// The visit-number lookup page find_bill of the payment counter: typing a number moves the
// counter's visit list to the first visit whose number begins with it.

#include <QObject>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace stations
{

class StationFrame;

class BillLookup : public QObject
{
    Q_OBJECT
public:
    // open: the counter's bill search button (SpeedButton5).
    BillLookup(StationFrame *frame, QAbstractButton *open);

public slots:
    void SpeedButton5Click(); // open
    void Edit2Change();
    void gridClick();
    void closeClick(); // "ปิด" and the other ways back to the visit page

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QWidget *find_bill = nullptr;
    QLineEdit *Edit2 = nullptr;
    QTableView *BillGrid = nullptr;
    QPushButton *BillClose = nullptr;

private:
    StationFrame *m_frame;
};

} // namespace stations
