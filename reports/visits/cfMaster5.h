#pragma once
// Visits of a date range in states 0 to 2 with the patient's age at the visit and sex,
// counted by visits and by patients.

#include "reports/visits/VisitStateReport.h"

#include <QHash>

class QLabel;
class QPushButton;

class TfMaster5 : public reports::VisitStateReport
{
    Q_OBJECT
public:
    explicit TfMaster5(QWidget *parent = nullptr);

    QPushButton *SpeedButton3; // &ประมวลผล
    QPushButton *SpeedButton2; // &รายงาน 1
    QPushButton *SpeedButton4; // &รายงาน 2
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก

    static QVector<reports::Field> fields();
    // The footer counts of the last run: "3 ครั้ง", "1 ราย".
    QString visitCount() const { return m_visits; }
    QString patientCount() const { return m_patients; }

protected:
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;

private:
    QString m_visits = QStringLiteral("0 ครั้ง"), m_patients = QStringLiteral("0 ราย");
    QHash<QString, QString> m_sexByCode; // CUST_SEX of the range's patients
};
