#pragma once
// The visit-state editor: finds visits by number, patient or doctor in one state and moves the
// chosen visit to another state of its road.

#include "db/Connection.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

class Tchange_process : public QWidget
{
    Q_OBJECT
public:
    explicit Tchange_process(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1; // search by: number, patient, doctor, all
    QButtonGroup *searchKind;
    QLineEdit *Edit1;       // search text
    QGroupBox *RadioGroup2; // state filter 0..3
    QButtonGroup *stateFilter;
    QPushButton *BitBtn1; // ค้นหา
    QPushButton *BitBtn2; // ดำเนินการแก้ไขสถานะ
    QPushButton *BitBtn3; // เลิก
    QTableView *DBGrid1;
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3; // visit number, patient name, state
    QLabel *Label5;                         // the state's name
    QGroupBox *RadioGroup3;                 // target state
    QButtonGroup *targetState;
    QToolButton *Image1;
    db::Query *Query1;

    // The state names of the label.
    static QString stateName(const QString &process);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Query1AfterScroll();
    void Image1Click();

private:
    void search();

    db::Connection m_conn;
    db::QueryModel *m_model = nullptr;
};
