#pragma once
// The expiry report: received lots whose expiry date falls into a range, each receipt line
// with the balance left of its lot.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Texpire_product : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Texpire_product(QWidget *parent = nullptr);

    QLabel *Label1;            // the search field's label
    QLabel *Label3;            // the first expiry date's label (the frame's start label)
    QLabel *Label4;            // the last expiry date's label
    QLabel *Label31;           // the branch chooser's label (hidden)
    QLineEdit *Edit1;          // the text searched for, bound as typed (mspr_no)
    QGroupBox *RadioGroup1;    // ค้นหาโดย: name (0), code (1), all (2)
    QGroupBox *RadioGroup2;    // จัด เรียงโดย: name (0), code (1), expiry (2)
    QButtonGroup *searchMode;  // the buttons of RadioGroup1
    QButtonGroup *sortChoice;  // the buttons of RadioGroup2
    QComboBox *ComboBox2;      // branch chooser: hidden and disabled
    QTableView *DBGrid2;       // the grid (the frame's grid)
    QPushButton *Button3;      // ประมวลผล: RunExpiryReport
    QPushButton *SpeedButton8; // รายงาน: preview of QuickRep1
    QPushButton *Button1;      // Export CSV
    QPushButton *SpeedButton2; // เลิก

    static QVector<reports::Field> fields(bool byBranch);
    // Empty for the "all" item, else the branch number trimmed.
    static QString BranchFromChooser(const QString &text);

public slots:
    void RunExpiryReport();
    void RadioGroup1Click();

protected:
    void statement() override;
    void firstActivation() override;
    void design(report::Report &report, int layout) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyEnglish();
    QString m_branch; // the branch of the current run
};
