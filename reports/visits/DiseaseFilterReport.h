#pragma once
// The two visit reports filtered by the diagnosis: by the beginning of the disease name, or
// by a disease-group code. Both are the treatment summary with a choice "one / all", a
// filter edit that a click on the grid fills, and their own title and file.

#include "reports/visits/VisitStateReport.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace reports
{

class DiseaseFilterReport : public VisitStateReport
{
    Q_OBJECT
public:
    struct Spec {
        QString objectName, caption;
        QString oneItem;     // the first item of RadioGroup2
        QString filterLabel; // Label3
        QString column;      // sickness or sick_group
        QString param;       // psickness or pgroup
        bool prefixMatch;    // "%" appended to the typed text
        bool groupColumn;    // SICK_GROUP selected after SICKNESS
        QString title;       // the layout's title
        QString csvThai;
    };
    DiseaseFilterReport(const Spec &spec, QWidget *filterEdit, QWidget *parent = nullptr);

    QGroupBox *RadioGroup2;     // กำหนดโดย: one disease (group) or all
    QButtonGroup *filterChoice; // its items
    QLabel *Label3;             // the filter's caption
    QPushButton *Button1;       // &ประมวลผล: the run
    QPushButton *SpeedButton2;  // &รายงาน 1
    QPushButton *SpeedButton4;  // &รายงาน 2
    QPushButton *SpeedButton8;  // Export CSV
    QPushButton *SpeedButton1;  // เ&ลิก

    QVector<Field> fields() const;

public slots:
    void RadioGroup2Click();
    void DBGrid1CellClick();

protected:
    // The typed filter text, and the editor showing a clicked row's value.
    virtual QString filterText() const = 0;
    virtual void setFilterText(const QString &text) = 0;

    void firstActivation() override;
    void statement() override;
    void design(report::Report &report, int layout) override;

    QWidget *m_edit;

private:
    Spec m_spec;
};

} // namespace reports
