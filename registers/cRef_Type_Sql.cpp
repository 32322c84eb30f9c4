/*
 * Supplies the code-list register with its settings for table type; config() is static because the
 * constructor calls it before the base class has been built.
 */
#include "registers/cRef_Type_Sql.h"

registers::CodeListConfig TRef_Type_Sql::config()
{
    registers::CodeListConfig c;
    c.title = QStringLiteral(" ประเภท  ");
    c.table = QStringLiteral("type");
    c.helpVideo = QStringLiteral("help_clinic/hv_ref_type_part.mp4");
    c.entries = {{QStringLiteral("ประเภท"), QStringLiteral("TYPE"), QStringLiteral("ptype"), 100}};
    c.orders = {{QString(), QStringLiteral("TYPE")}};
    return c;
}

TRef_Type_Sql::TRef_Type_Sql(QWidget *parent) : CodeListRegister(config(), parent) {}
