#pragma once
// The treatment detail: every visit of a date range with each of its lines, its screening
// values and the patient's sex, birth date and allergies, all patients or those whose name
// contains a text; a line list and a detailed record per visit.

#include "reports/visits/VisitStateReport.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfMaster7 : public reports::VisitStateReport
{
    Q_OBJECT
public:
    explicit TfMaster7(QWidget *parent = nullptr);

    QGroupBox *RadioGroup2;      // ลูกค้า - คนไข้: all or part of one name
    QButtonGroup *patientChoice; // its items; none chosen at first
    QLabel *Label3;              // the name filter's caption
    QLineEdit *Edit1;            // part of a patient name; follows the grid's current row
    QPushButton *Button3;        // &ประมวลผล
    QPushButton *SpeedButton4;   // &รายงาน 1: QuickRep2, one line per visit line
    QPushButton *SpeedButton3; // &รายงานละเอียด: QuickRep3, a record per visit
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก

    static QVector<reports::Field> fields();
    // The age of the detailed layout: "0ป. 0ด." when either date text is not a date.
    static QString ageText(const QString &birth, const QString &visitDate);

public slots:
    void RadioGroup2Click();
    void copyCurrentName();

protected:
    void firstActivation() override;
    void statement() override;
    void design(report::Report &report, int layout) override;

private:
    void designLines(report::Report &report);
    void designRecords(report::Report &report);
};
