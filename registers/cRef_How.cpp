/*
 * Supplies the settings that turn the general CodeListRegister into the form for table how, whose
 * single entry how_to is also its sort order.
 */
#include "registers/cRef_How.h"

registers::CodeListConfig TRef_How::config()
{
    registers::CodeListConfig c;
    c.title = QStringLiteral(" วิธีใช้งาน");
    c.table = QStringLiteral("how");
    c.helpVideo = QStringLiteral("help_clinic/hv_ref_how.mp4");
    c.entries = {
        {QStringLiteral("วิธีใช้งาน"), QStringLiteral("how_to"), QStringLiteral("phow_to"), 100}};
    c.orders = {{QString(), QStringLiteral("how_to")}};
    c.enterMoves = false;
    c.saveTakesFocus = false;
    return c;
}

TRef_How::TRef_How(QWidget *parent) : CodeListRegister(config(), parent) {}
