/*
 * Clears the shared variables declared in Globals.h: the single texts through a list of pointers,
 * then the numbers, the flag and the label arrays. Nothing ties this function to the header, so a
 * variable added there keeps its old value after a reset until it is added here too.
 */
#include "core/Globals.h"

namespace globals
{

void resetAll()
{
    // Pointers let one loop clear separate variables in place; a list of QString values would only
    // clear copies. An emptied my_lang is not "0", so captions count as English until the language
    // is loaded again.
    for (QString *s : {&my_app_path,
                       &my_dataset_no,
                       &my_conn_string,
                       &my_lang,
                       &my_tax_system,
                       &my_auto_cust,
                       &my_app_blank,
                       &my_app_filter,
                       &my_app_out,
                       &my_app_appointment,
                       &my_app_cash,
                       &my_app_drug,
                       &my_of_name,
                       &my_of_add1,
                       &my_of_add2,
                       &my_of_add4,
                       &my_of_zip,
                       &my_of_tel,
                       &my_of_fax,
                       &my_of_email,
                       &my_office_no,
                       &my_abs_file,
                       &my_buy_sale_mode,
                       &my_cust_caller,
                       &my_supply_caller,
                       &my_sale_caller,
                       &my_picture_caller,
                       &my_picture_cust_no,
                       &main_product_line,
                       &my_receipt_serv_no,
                       &my_appoint_serv_no,
                       &my_cert_serv_no,
                       &my_prescription_serv_no,
                       &my_print_doc_no,
                       &my_expiry_branch,
                       &my_print_doctor,
                       &my_print_room,
                       &my_lab_serv_no,
                       &my_roll_serv_no,
                       &my_roll_date,
                       &my_roll_head,
                       &my_label_address,
                       &my_label_patient,
                       &my_label_age,
                       &my_label_footer,
                       &my_label_pro_no,
                       &my_label_lot})
        s->clear();
    // Level 0 stands for nobody logged in, so a reset drops the login as well.
    main_user_level = passwd_last_level = main_doc_kind = my_mobile_mode = my_instock_mode = 0;
    my_print_doc_kind = my_print_form_kind = 0;
    confirm_ok = false;
    // fill() covers all 13 places, the unused index 0 included.
    my_label_on.fill(0);
    // Taken by reference, so the array's own strings are emptied.
    for (QString &p : my_label_pro)
        p.clear();
    my_label_lots.fill(QString());
    my_label_details.fill(QString());
    my_label_top = my_label_left = 0;
}

} // namespace globals
