/*
 * Sets up the diagnosis-filtered report for disease names, with a plain line edit as its filter.
 * The base class does the querying and the layout; this class only describes the variant and moves
 * text in and out of the editor.
 */
#include "reports/visits/cCheck_By_Sickness.h"

#include "core/FormChrome.h"

#include <QLineEdit>
#include <QPushButton>

namespace
{

// Matched to Spec's members by position: the first flag appends "%" to the typed text, the second
// leaves the group column out.
reports::DiseaseFilterReport::Spec spec()
{
    return {QStringLiteral("Check_By_Sickness"),
            QStringLiteral(" การตรวจ - รักษา แยกตามชื่อโรค"),
            QStringLiteral("เฉพาะโรค"),
            QStringLiteral("ชื่อโรค"),
            QStringLiteral("sickness"),
            QStringLiteral("psickness"),
            true,
            false,
            QStringLiteral(" รายงาน การตรวจ - รักษา แยกตามชื่อโรค"),
            QStringLiteral("รายงานการตรวจรักษาตามชื่อโรค.csv")};
}

} // namespace

TCheck_By_Sickness::TCheck_By_Sickness(QWidget *parent)
    : DiseaseFilterReport(spec(), chrome::named(new QLineEdit, "Edit1"), parent)
{
    Edit1 = static_cast<QLineEdit *>(m_edit);
    // Enter only moves the focus to the run button; a second key press is needed to start the run.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1->setFocus(); });
}

QString TCheck_By_Sickness::filterText() const
{
    return chrome::textOf(Edit1);
}

void TCheck_By_Sickness::setFilterText(const QString &text)
{
    Edit1->setText(text);
}
