/*
 * Sets up the diagnosis-filtered report for disease-group codes, with an editable combo as its
 * filter. The constructor hands the texts and the combo to the base class, and the first
 * activation fills the list from the codes found in the service table.
 */
#include "reports/visits/cCheck_By_Group.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/TypedCombo.h"

#include <QComboBox>

namespace
{

// The values are matched to Spec's members by position. The two flags mean no prefix match, so a
// code is compared whole, and the group column is shown.
reports::DiseaseFilterReport::Spec spec()
{
    return {QStringLiteral("Check_By_Group"),
            QStringLiteral(" การตรวจ - รักษา แยกตามกลุ่มโรค"),
            QStringLiteral("เฉพาะกลุ่ม"),
            QStringLiteral("กลุ่มโรค"),
            QStringLiteral("sick_group"),
            QStringLiteral("pgroup"),
            false,
            true,
            QStringLiteral(" รายงาน การตรวจ - รักษา แยกตามกลุ่มโรค"),
            QStringLiteral("รายงานการตรวจรักษาตามกลุ่มโรค.csv")};
}

QComboBox *groupCombo()
{
    auto *c = chrome::named(new QComboBox, "Edit1");
    ui::makeTypedEditable(c);
    return c;
}

} // namespace

TCheck_By_Group::TCheck_By_Group(QWidget *parent)
    : DiseaseFilterReport(spec(), groupCombo(), parent)
{
    // The cast holds because m_edit is the very combo made by groupCombo() in the initialiser
    // above.
    Edit1 = static_cast<QComboBox *>(m_edit);
}

void TCheck_By_Group::firstActivation()
{
    DiseaseFilterReport::firstActivation();
    // The codes are read once, at the first activation, so codes stored later are missing from the
    // list but can still be typed.
    Query_Temp->setSql(QStringLiteral(" select distinct(SICK_GROUP) from service "));
    Query_Temp->open();
    Edit1->clear();
    for (int row = 0; row < Query_Temp->recordCount(); ++row)
        Edit1->addItem(Query_Temp->value(row, 0).toString());
    Query_Temp->close();
    if (Edit1->count() > 0)
        Edit1->setCurrentIndex(0);
}

QString TCheck_By_Group::filterText() const
{
    const QString t = Edit1->currentText();
    // A null text is replaced by a non-null one, so the filter parameter is not built from a null
    // string.
    return t.isNull() ? QStringLiteral("") : t;
}

void TCheck_By_Group::setFilterText(const QString &text)
{
    Edit1->setEditText(text);
}
