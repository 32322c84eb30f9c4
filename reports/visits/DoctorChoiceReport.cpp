/*
 * Lets the user switch a report between all doctors and a single one picked from a list. Each
 * click on the choice or the list ends in run(), and afterRun() records whether rows came back;
 * RadioGroup1Click() reads that flag to decide if one doctor may be chosen. The list methods are
 * for derived reports, which clear the list before a run for all and fill it from Query2
 * afterwards.
 */
#include "reports/visits/DoctorChoiceReport.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace reports
{

DoctorChoiceReport::DoctorChoiceReport(const QString &objectName, const QString &caption,
                                       const QString &choiceCaption, QWidget *parent)
    : ReportFrame(objectName, caption, parent)
{
    doctorChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", choiceCaption,
                                     {QStringLiteral("0. ทั้งหมด"), QStringLiteral("1. เฉพาะราย")},
                                     doctorChoice, 0, 2);
    Panel3 = chrome::named(new QWidget, "Panel3");
    Label3 = chrome::named(new QLabel(QStringLiteral("ชื่อแพทย์ที่ต้องการให้แสดง")), "Label3");
    ComboBox1 = chrome::named(new QComboBox, "ComboBox1");
    ComboBox1->setMinimumWidth(220);
    auto *panel = new QHBoxLayout(Panel3);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(Label3);
    panel->addWidget(ComboBox1);
    // Hidden directly and not through showPanel(), because a virtual call made in a constructor
    // would not reach a derived override.
    Panel3->setVisible(false);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(Panel3);
    connect(doctorChoice, &QButtonGroup::idClicked, this, &DoctorChoiceReport::RadioGroup1Click);
    connect(ComboBox1, &QComboBox::activated, this, &DoctorChoiceReport::ComboBox1Click);
}

bool DoctorChoiceReport::oneDoctor() const
{
    return doctorChoice->checkedId() == 1;
}

void DoctorChoiceReport::firstActivation()
{
    chrome::setChoice(doctorChoice, 0);
    RadioGroup1Click(); // hides the panel; its run is skipped while set-up is pending
}

void DoctorChoiceReport::showPanel(bool shown)
{
    Panel3->setVisible(shown);
    chrome::refit(this);
}

void DoctorChoiceReport::RadioGroup1Click()
{
    ui::guard([this] {
        if (oneDoctor() && !m_rowsFound) {
            showPanel(false);
            ui::message(QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."));
            // The choice must be back at 0 before run() below, so that a refused pick becomes a
            // run for all doctors. If that run finds rows, the next click on item 1 is accepted.
            chrome::setChoice(doctorChoice, 0);
        } else {
            showPanel(oneDoctor());
        }
        run();
    });
}

void DoctorChoiceReport::ComboBox1Click()
{
    ui::guard([this] { run(); });
}

void DoctorChoiceReport::afterRun()
{
    // The flag follows the latest run of either kind, so a run for one doctor that finds nothing
    // also blocks the next pick of item 1. An override has to call this method, or the flag keeps
    // its old value.
    m_rowsFound = Query1->recordCount() > 0;
}

void DoctorChoiceReport::clearDoctorList()
{
    ComboBox1->clear();
}

void DoctorChoiceReport::fillDoctorList()
{
    // Only neighbouring repeats are dropped, hence the need for rows ordered by name: A, A, empty,
    // B gives A, B, but A, B, A would list A twice. Names are appended, so the list must be
    // cleared first.
    QString last;
    for (int row = 0; row < Query2->recordCount(); ++row) {
        const QString name = Query2->value(row, QStringLiteral("MAKER_NAME")).toString();
        if (!name.isEmpty() && name != last) {
            ComboBox1->addItem(name);
            last = name;
        }
    }
    // Selecting by code does not emit activated, so ComboBox1Click() is not entered and no further
    // run starts from here.
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(0);
}

} // namespace reports
