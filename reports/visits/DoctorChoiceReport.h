#pragma once
// The reports that list all doctors or one doctor: the choice "0. ทั้งหมด" / "1. เฉพาะราย",
// the doctor panel with its list filled by each run for all doctors, and the rule that one
// doctor may be chosen only after a run for all has found rows.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace reports
{

class DoctorChoiceReport : public ReportFrame
{
    Q_OBJECT
public:
    DoctorChoiceReport(const QString &objectName, const QString &caption,
                       const QString &choiceCaption, QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;     // all doctors or one
    QButtonGroup *doctorChoice; // its items 0 and 1
    QWidget *Panel3;            // the doctor panel, shown for one doctor
    QLabel *Label3; // ชื่อแพทย์ที่ต้องการให้แสดง
    QComboBox *ComboBox1; // the doctors of the last run for all

    bool rowsFound() const { return m_rowsFound; }
    bool oneDoctor() const;

public slots:
    void RadioGroup1Click();
    void ComboBox1Click();

protected:
    void firstActivation() override;
    void afterRun() override;
    // Fills the doctor list from Query2's MAKER_NAME (ordered by name): each name once.
    void fillDoctorList();
    // Before a run for all doctors.
    void clearDoctorList();
    // What the choice "0" does besides hiding the panel (the appointment report clears the
    // label as well).
    virtual void showPanel(bool shown);

private:
    bool m_rowsFound = false;
};

} // namespace reports
