/*
 * Describes the whole menu as one flat list. Small helpers each make one kind of item; build()
 * lines them up in display order and then walks the list once to write the group name into the
 * items that follow a group. Entries that share a form class can differ by setMode, a callback
 * that stores a value in a global from Globals.h and has to run before the form is created.
 * items() hands out the finished list and find() searches it by name.
 */
#include "core/MainMenu.h"
#include "core/Globals.h"

namespace menu
{
namespace
{

// The name goes through QLatin1String and so has to be Latin text, while captions arrive as
// QString because they hold Thai. Without a setMode the function stays empty, and calling an empty
// std::function throws, so whoever runs an item must test it first. The group field is left empty
// for build() to fill.
Item make(const char *name, const QString &caption, Kind kind, const QString &target = {},
          std::function<void()> setMode = {})
{
    Item i;
    i.name = QLatin1String(name);
    i.caption = caption;
    i.kind = kind;
    i.target = target;
    i.setMode = std::move(setMode);
    return i;
}

// The class name ends up in target. It has to equal the name given to forms::registerForm(), case
// included, because forms::open() returns nullptr for a name it does not find.
Item form(const char *name, const QString &caption, const char *formClass,
          std::function<void()> setMode = {})
{
    return make(name, caption, Kind::Form, QLatin1String(formClass), std::move(setMode));
}

// Either slash may be used in the file name: shell::open() turns '\' into '/' before it looks for
// the file.
Item shell(const char *name, const QString &caption, const QString &file)
{
    return make(name, caption, Kind::Shell, file);
}

// Takes one of the cmd constants from MainMenu.h rather than a literal, so each command name is
// spelled in one place.
Item command(const char *name, const QString &caption, const QString &cmd)
{
    return make(name, caption, Kind::Command, cmd);
}

// Target and setMode stay empty, so there is nothing to run.
Item heading(const char *name, const QString &caption)
{
    return make(name, caption, Kind::Heading);
}

// Takes the item by value and returns the changed copy, so it can wrap another helper inside the
// table. The item made by hide(form("mstockcard", ...)) still carries its form class; just the
// flag differs.
Item hide(Item i)
{
    i.hidden = true;
    return i;
}

// The flag marks the group entry alone, and build() does not pass it on. Stock1 stands in the
// hidden group N36 yet keeps hidden false, so code that asks whether an item can be seen has to
// look at its group as well.
Item group(const char *name, const QString &caption, bool hidden = false)
{
    Item i = make(name, caption, Kind::Group);
    i.hidden = hidden;
    return i;
}

QVector<Item> build()
{
    // Shared by the two treatment entries, mRecieve_Serv and mRecieve.
    const auto docKind1 = [] { main_doc_kind = 1; };
    // Returns a callback with its own copy of the number: mobile(7) sets my_mobile_mode to 7 when
    // the callback runs, not while the table is built. A capture by reference would outlive the
    // parameter it refers to.
    const auto mobile = [](int mode) { return [mode] { my_mobile_mode = mode; }; };
    // The callback keeps the pointer, not the text. That works because string literals live for
    // the whole run; the data of a temporary string would be gone by the time the item is chosen.
    const auto buySale = [](const char *mode) {
        return [mode] { my_buy_sale_mode = QLatin1String(mode); };
    };
    // Order carries meaning: an item belongs to the nearest group above it, so moving a line can
    // move it to another menu. Names must stay unique, because find() stops at the first match.
    // One form class may stand behind several entries and tell them apart by the mode:
    // Tmobile_service goes with 3, 1 and 7, and Trbuy_sale with "0" for N42 and "1" for N45. An
    // '&' in a caption marks the access key in Qt menu text.
    QVector<Item> v = {
        shell("mProduct", QString(), QStringLiteral("Product/product.html")),

        group("mmPassword", QStringLiteral("เริ่ม / เลิก")),
        form("Login1", QStringLiteral("Login"), "Tpasswd"),
        command("Logout1", QStringLiteral("Logout"), cmdLogout),
        form("mcheck_head", QStringLiteral("ตรวรสอบรหัสเลขใบสำคัญ"), "Tcheck_head"),
        form("mmReset_que", QStringLiteral("Reset QUE คัดกรอง"), "Treset_que_filter"),
        hide(heading("ResetQUE2", QStringLiteral("Reset QUE จ่ายยา - รับเงิน"))),
        form("mmchange_process", QStringLiteral("แก้ไข PROCESS"), "Tchange_process"),
        shell("N80", QStringLiteral("ภาพรวมของโปรแกรม"),
              QStringLiteral("help_clinic\\hv_overall.mp4")),
        command("CannotReadTHAI1", QStringLiteral("Cannot Read THAI"), cmdCannotReadThai),
        command("mExit", QStringLiteral("เ&ลิก  (Exit)"), cmdExit),

        group("mMain", QStringLiteral("รายการ")),
        form("mmprint_appointment", QStringLiteral("ประชาสัมพันธ์"), "Tprint_appointment"),
        form("mmfilter", QStringLiteral("คัดกรองลูกค้า - คนไข้"), "TFilter"),
        heading("N76", QStringLiteral("รักษา")),
        form("mRecieve_Serv", QStringLiteral("  - ตรวจ - รักษา - สั่งยา - นัด (แบบรวมจุดตรวจ)"),
             "TRecieve_Serv", docKind1),
        form("mRecieve", QStringLiteral("  - ตรวจ - รักษา (แบบแยกจุดตรวจ)"), "TRecieve_Rent",
             docKind1),
        form("mmpicture", QStringLiteral("รูปภาพ ประวัติการรักษา"), "Thistory_picture",
             [] { my_picture_caller = QStringLiteral("0"); }),
        form("mmlap", QStringLiteral("ห้องแลบ"), "TLap"),
        form("mmdrug", QStringLiteral("ห้องยา"), "Tpaid_drug"),
        form("mmpaid", QStringLiteral("จ่ายยา - รับเงิน  พิมพ์ใบนัด"), "TPaid"),
        hide(heading("mmlost", QStringLiteral("กำหนดหนี้สูญ"))),
        form("mmprint_drug", QStringLiteral("พิมพ์ใบสั่งยา"), "Tprint_drug"),
        heading("STOCK2", QStringLiteral("STOCK")),
        form("mInstock", QStringLiteral("  - นำ ยา-เวชภัณฑ์ เข้า Stock "), "Tinstock",
             [] { my_instock_mode = 3; }),
        form("mmcredit", QStringLiteral("ลูกหนี้ (วางบิล)"), "TP_Bill2"),
        form("mmdebit", QStringLiteral("เจ้าหนี้ (รับวางบิล)"), "TR_Bill2"),
        form("mCash", QStringLiteral("เปิดลิ้นชักเก็บเงิน"), "TPoke"),

        group("N36", QStringLiteral("***รายการซื้อ-ขาย"), true),
        heading("N55", QStringLiteral("ทะเบียนลูกค้า")),
        form("Stock1", QStringLiteral("นำ ยา-เวชภัณฑ์ เข้า Stock "), "Tmobile_service", mobile(3)),
        form("mOutstock", QStringLiteral("จำหน่าย ยา-เวชภัณฑ์ "), "Tmobile_service", mobile(1)),
        form("mQuotation", QStringLiteral("ใบเสนอราคา"), "Tmobile_service", mobile(7)),
        heading("N23", QStringLiteral("ลูกหนี้ (วางบิล)")),
        heading("N47", QStringLiteral("เจ้าหนี้ (รับวางบิล)")),
        heading("N51", QStringLiteral("เปิดลิ้นชักเก็บเงิน")),

        group("mRef", QStringLiteral("ข้อมูลอ้างอิง")),
        form("mCustomer", QStringLiteral("ทะเบียนลูกค้า - คนไข้"), "TRef_Cust_Sql",
             [] { my_cust_caller = QStringLiteral("0"); }),
        form("mPart", QStringLiteral("ทะเบียน ยา-เวชภัณฑ์"), "TRef_Part_Sql"),
        form("mType", QStringLiteral("ประเภทยา-เวชภัณฑ์"), "TRef_Type_Sql"),
        form("N8", QStringLiteral("วิธีใช้ยา-เวชภัณฑ์"), "TRef_How"),
        form("N29", QStringLiteral("ทะเบียนโรค"), "TRef_Sickness"),
        form("N69", QStringLiteral("ทะเบียนแลบ"), "TRef_Lap"),
        form("N27", QStringLiteral("ทะเบียนห้อง"), "TRef_Room"),
        form("mm_maker", QStringLiteral("ทะเบียนแพทย์ - พยาบาล"), "TRef_Maker_Sql"),
        form("N14", QStringLiteral("พนักงาน"), "TRef_Sale_Sql",
             [] { my_sale_caller = QStringLiteral("0"); }),
        form("N22", QStringLiteral("ทะเบียนผู้ขาย"), "TRef_Supply_Sql",
             [] { my_supply_caller = QStringLiteral("0"); }),
        form("mmOffice", QStringLiteral("สถานประกอบการ"), "TRef_Office_Sql"),
        form("N18", QStringLiteral("ระบบการทำงาน"), "TRef_Sys_Sql"),

        group("mFind", QStringLiteral("ค้นหา")),
        form("N6", QStringLiteral("ประวัติการตรวจ - รักษา"), "Thistory_na"),
        form("N5", QStringLiteral("ประวัติการใช้ ยา-เวชภัณฑ์ (โดยชื่อยา)"), "Thistory_pt"),
        form("N62", QStringLiteral("ประวัติการใช้ ยา-เวชภัณฑ์ (โดยชื่อลูกค้า - คนไข้)"), "Thistory_pt_cust"),
        hide(heading("SN2", QStringLiteral("***ประวัติการรักษา ( หมายเลข / SN:)"))),

        group("mReport", QStringLiteral("รายงาน")),
        form("N33", QStringLiteral("เวชระเบียน"), "THistory_Sv"),
        form("N75", QStringLiteral("การตรวจ - รักษา (รายละเอียด)"), "TfMaster7"),
        form("mRep1", QStringLiteral("การตรวจ - รักษา (สรุป)"), "TfMaster3"),
        form("N110", QStringLiteral("การตรวจรักษา คนไข้ อายุ โรค"), "TfMaster5"),
        form("N37", QStringLiteral("การตรวจ - รักษาแยกตามชื่อโรค"), "TCheck_By_Sickness"),
        form("N38", QStringLiteral("การตรวจ - รักษาแยกตามกลุ่มโรค"), "TCheck_By_Group"),
        hide(form("N01", QStringLiteral("ค่าตรวจ-รักษา แยกตาม ค่าตรวจ - รักษา - เวชภัณฑ์ ( รหัสนำหน้า 0 )"),
                  "Trep_service")),
        form("N30", QStringLiteral("ค่าตรวจ - รักษา - ยา เวชภัณฑ์ แยกตามกลุ่ม "), "Trep_group"),
        form("mRep6", QStringLiteral("ผลงานแพทย์"), "TfMaster6"),
        form("mappointment", QStringLiteral("ตารางนัดของแพทย์"), "Trep_appointment"),
        form("N57", QStringLiteral("ทะเบียนลูกค้า"), "Trepcust"),
        form("N58", QStringLiteral("ตารางนัด ( โดยลูกค้า )"), "Trep_appointment_cust"),
        form("N1", QStringLiteral("ทะเบียน ยา - เวชภัณฑ์"), "Tfind_product_code"),
        form("myVarmrbuysale01", QStringLiteral("นำเข้ายา - เวชภัณฑ์"), "Trbuy_sale", buySale("0")),
        form("N28", QStringLiteral("การใช้ยา -  เวชภัณฑ์"), "Trep_drug"),
        form("N82", QStringLiteral("สรุปการใช้ยา -  เวชภัณฑ์ ( ตามชื่อยา )"), "Trep_sum_drug"),
        form("mRep7", QStringLiteral("ยา - เวชภัณฑ์ ถึงจุดสั่งซื้อ"), "TPoint"),
        form("N79", QStringLiteral("ยา - เวชภัณฑ์ หมดอายุ"), "Texpire_product"),
        hide(form("mstockcard", QStringLiteral("สินค้าและวัตถุดิบ (StockCard)"), "TrStock_Card")),
        form("mmrep_product_cost", QStringLiteral("ต้นทุนสินค้าคงเหลือ"), "Trep_product_cost"),
        form("N78", QStringLiteral("สถานะการรักษา"), "Trep_process"),
        form("mRep8", QStringLiteral("สรุปรายรับ"), "TfMaster2"),

        group("mReprrt_Sale", QStringLiteral("***รายงานซื้อ-ขาย"), true),
        form("N42", QStringLiteral("รายงานซื้อ"), "Trbuy_sale", buySale("0")),
        form("N43", QStringLiteral("ภาษีซื้อ"), "TbTax"),
        form("N45", QStringLiteral("รายงานขาย"), "Trbuy_sale", buySale("1")),
        heading("N46", QStringLiteral("ภาษีขาย")),
        heading("N53", QStringLiteral("สินค้าและวัตถุดิบ")),
        heading("N35", QStringLiteral("สรุปรายรับ")),

        group("mHelp", QStringLiteral("HELP")),
        shell("mHowto", QStringLiteral("คู่มือการใช้งาน"), QStringLiteral("clinic_book\\index.html")),
        shell("N73", QStringLiteral("คุณสมบัติของโปรแกรม"), QStringLiteral("Harnvale50.html")),
        form("mAbout", QStringLiteral("เกี่ยวกับเรา"), "TAboutMe"),
    };
    // Holds the name of the last group passed. mProduct comes before mmPassword and keeps an empty
    // group; Login1 follows it and gets "mmPassword"; once mMain has gone by, mmfilter gets
    // "mMain".
    QString current;
    for (Item &i : v) {
        // A group entry is not given a group itself, so an empty group field alone does not tell
        // it from a single top-level item; kind does.
        if (i.kind == Kind::Group)
            current = i.name;
        else
            i.group = current; // empty for the items before the first group
    }
    return v;
}

} // namespace

const QVector<Item> &items()
{
    // Built on the first call and const from then on, so the pointers find() returns stay good for
    // the rest of the run.
    static const QVector<Item> table = build();
    return table;
}

const Item *find(const QString &name)
{
    // Compares exactly, case included: "login1" does not find Login1.
    for (const Item &i : items())
        if (i.name == name)
            return &i;
    return nullptr;
}

} // namespace menu
