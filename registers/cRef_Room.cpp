/*
 * Describes the room table to the shared code-list form: config() gathers the table, its entry
 * fields and its sort orders, and the constructor hands the result to the base class.
 */
#include "registers/cRef_Room.h"

registers::CodeListConfig TRef_Room::config()
{
    registers::CodeListConfig c;
    c.title = QStringLiteral(" ทะเบียนห้อง  ");
    c.table = QStringLiteral("room");
    c.helpVideo = QStringLiteral("help_clinic/hv_ref_room.mp4");
    c.idColumn = QStringLiteral("room_no");
    c.idParam = QStringLiteral("pid");
    c.idIsCode = true;
    c.entries = {
        {QStringLiteral("เลขห้อง"), QStringLiteral("room_no"), QStringLiteral("pRoom_No"), 10},
        {QStringLiteral("ชื่อห้อง"), QStringLiteral("room_name"), QStringLiteral("pRoom_Name"), 50},
        {QStringLiteral("รหัสแผนก"), QStringLiteral("room_div"), QStringLiteral("pRoom_Div"), 5}};
    c.orders = {{QStringLiteral("ห้อง"), QStringLiteral("Room_No")},
                {QStringLiteral("ชื่อห้อง"), QStringLiteral("Room_Name")}};
    c.focusAfterSave = registers::FocusAfterSave::Grid;
    return c;
}

// config() runs before the base class exists, so it must stay static and touch no member.
TRef_Room::TRef_Room(QWidget *parent) : CodeListRegister(config(), parent) {}
