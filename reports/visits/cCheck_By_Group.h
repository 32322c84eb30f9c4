#pragma once
// Visits of a date range in states 0 to 2, all or those of one disease-group code.

#include "reports/visits/DiseaseFilterReport.h"

class QComboBox;

class TCheck_By_Group : public reports::DiseaseFilterReport
{
    Q_OBJECT
public:
    explicit TCheck_By_Group(QWidget *parent = nullptr);

    QComboBox *Edit1; // a disease-group code, typed or picked

protected:
    void firstActivation() override;
    QString filterText() const override;
    void setFilterText(const QString &text) override;
};
