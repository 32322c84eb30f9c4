/*
 * Supplies the settings that turn the general CodeListRegister into the form for table lap_table,
 * with a code and a description as entries and a sort order for each.
 */
#include "registers/cRef_Lap.h"

registers::CodeListConfig TRef_Lap::config()
{
    registers::CodeListConfig c;
    c.title = QStringLiteral(" ทะเบียนแลบ");
    c.table = QStringLiteral("lap_table");
    c.helpVideo = QStringLiteral("help_clinic/hv_ref_lab.mp4");
    c.idColumn = QStringLiteral("LAP_NO");
    c.idParam = QStringLiteral("poLap_No");
    c.idIsCode = true;
    c.keepsCatalogueOrder = true;
    // With adding and deleting switched off, the form serves to change rows the table already
    // holds.
    c.hasAdd = false;
    c.hasDelete = false;
    c.entriesFollowRow = true;
    c.entries = {
        {QStringLiteral("รหัสแลบ"), QStringLiteral("LAP_NO"), QStringLiteral("plap_no"), 10},
        {QStringLiteral("คำอธิบาย"), QStringLiteral("LAP_NAME"), QStringLiteral("plap_name"), 30}};
    c.orders = {{QStringLiteral("รหัสแลบ"), QStringLiteral("Lap_No")},
                {QStringLiteral("คำอธิบาย"), QStringLiteral("Lap_Name")}};
    c.focusAfterSave = registers::FocusAfterSave::FirstEntry;
    return c;
}

TRef_Lap::TRef_Lap(QWidget *parent) : CodeListRegister(config(), parent) {}
