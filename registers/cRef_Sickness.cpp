/*
 * Gives the shared code-list form its disease table: the settings are built by a static function
 * and passed straight to the base class.
 */
#include "registers/cRef_Sickness.h"

registers::CodeListConfig TRef_Sickness::config()
{
    registers::CodeListConfig c;
    c.title = QStringLiteral(" ทะเบียนโรค  ");
    c.table = QStringLiteral("sickness");
    c.helpVideo = QStringLiteral("help_clinic/hv_ref_ill.mp4");
    // Unlike the room register, no identity column is set here, so the defaults of CodeListConfig
    // apply.
    c.entries = {
        {QStringLiteral("ชื่อโรค"), QStringLiteral("SICKNESS"), QStringLiteral("pSickness"), 100},
        {QStringLiteral("กลุ่มโรค"), QStringLiteral("SICK_GROUP"), QStringLiteral("pSick_Group"), 2}};
    c.orders = {{QStringLiteral("ชื่อโรค"), QStringLiteral("SICKNESS")},
                {QStringLiteral("กลุ่มโรค"), QStringLiteral("SICK_GROUP")}};
    c.focusAfterSave = registers::FocusAfterSave::Grid;
    return c;
}

TRef_Sickness::TRef_Sickness(QWidget *parent) : CodeListRegister(config(), parent) {}
