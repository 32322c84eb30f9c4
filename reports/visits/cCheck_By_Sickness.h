#pragma once
// Visits of a date range in states 0 to 2, all or those whose diagnosis begins with a text.

#include "reports/visits/DiseaseFilterReport.h"

class QLineEdit;

class TCheck_By_Sickness : public reports::DiseaseFilterReport
{
    Q_OBJECT
public:
    explicit TCheck_By_Sickness(QWidget *parent = nullptr);

    QLineEdit *Edit1; // the beginning of a diagnosis

protected:
    QString filterText() const override;
    void setFilterText(const QString &text) override;
};
