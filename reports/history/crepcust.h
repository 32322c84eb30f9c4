#pragma once
// The customer listing: the patient and customer register searched in seven ways, printed as
// an address list and exported.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Trepcust : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trepcust(QWidget *parent = nullptr);

    QTableView *DBGrid2;       // the listing (the frame's grid)
    QLabel *Label1;            // the search text's caption
    QLineEdit *Edit1;          // the search text
    QGroupBox *RadioGroup1;    // ค้นหาโดย: seven ways
    QButtonGroup *searchMode;  // its items 0 to 6
    QGroupBox *RadioGroup2;    // จัด เรียงโดย: name, code, group
    QButtonGroup *sortOrder;   // its items
    QPushButton *Button1;      // ประมวลผล
    QPushButton *SpeedButton8; // รายงาน
    QPushButton *Button2;      // Export CSV
    QPushButton *SpeedButton2; // เลิก

    static QVector<reports::Field> fields();
    // The second line of a customer's block.
    static QString addressLine(const QString &add1, const QString &add2, const QString &add4,
                               const QString &zip, const QString &tel, const QString &fax);

public slots:
    void RunCustomerListing();
    void RadioGroup1Click();
    void DBGrid2CellClick(const QModelIndex &index);

protected:
    void firstActivation() override;
    void statement() override;
    void design(report::Report &report, int layout) override;
};
