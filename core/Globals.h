#pragma once
// The program's shared values: configuration loaded at start-up, the login, the mode values a
// menu item sets before it opens a form, and the hand-over values a form fills just before it
// creates a print form. Plain module-level values, read and written on the one UI thread.

#include <QString>
#include <array>

// Configuration
inline QString my_app_path;    // data-folder prefix, ends with a path separator
inline QString my_dataset_no;  // data-set number: names the provider row
inline QString my_conn_string; // connection string of the clinic database
inline QString my_lang;        // "0" Thai, else English
inline QString my_tax_system;  // f_per1 of servsys at start-up: "0" lump sum, else VAT
inline QString my_auto_cust;   // "1" patient codes numbered automatically
inline QString my_app_blank, my_app_filter, my_app_out, my_app_appointment, my_app_cash,
    my_app_drug;
inline QString my_of_name, my_of_add1, my_of_add2, my_of_add4, my_of_zip, my_of_tel, my_of_fax,
    my_of_email;
inline QString my_office_no;
inline QString my_abs_file; // the older embedded file, set only by the database tools

// Login and modes
inline int main_user_level = 0; // 0 nobody logged in, else 1 to 7
inline int passwd_last_level = 0;
inline bool confirm_ok = false;
// Set by the menu and the goods-received set-up; the station windows take their tax mode from
// the settings row instead, so no form reads it now.
inline int main_doc_kind = 0;
inline int my_mobile_mode = 0;   // read by stock/older
inline int my_instock_mode = 0;  // read by stock
inline QString my_buy_sale_mode; // read by reports/stock (crbuy_sale)
inline QString my_cust_caller, my_supply_caller, my_sale_caller; // read by registers, stock
inline QString my_picture_caller;  // read by the treatment pictures (stations/lab)
inline QString my_picture_cust_no; // stations: the loaded visit's patient, for the pictures
inline QString main_product_line;  // read by core (cPSer)

// Hand-over values to the print forms, by the subsystem that reads them.
inline QString my_receipt_serv_no;      // printouts: the page receipts
inline QString my_appoint_serv_no;      // printouts: the appointment slips
inline QString my_cert_serv_no;         // printouts: the certificate
inline QString my_prescription_serv_no; // printouts: the prescription
inline QString my_print_doc_no;         // printouts (documents) and stations (screening slips)
inline int my_print_doc_kind = 0;       // printouts: the document forms
inline int my_print_form_kind = 0;      // printouts: the document forms
inline QString my_expiry_branch;        // reports/stock: the expiry listing
inline QString my_print_doctor, my_print_room; // stations: the screening slips
inline QString my_lab_serv_no;                 // stations/lab: the lab room and its printout
// printouts: the roll (slip) receipts' visit, date and heading, set at every visit selection.
inline QString my_roll_serv_no, my_roll_date, my_roll_head;

// Drug-label slots, positions 1 to 12 (index 0 unused).
inline std::array<unsigned char, 13> my_label_on{};
inline std::array<QString, 13> my_label_pro{};
inline double my_label_top = 0, my_label_left = 0;
inline QString my_label_address, my_label_patient, my_label_age, my_label_footer;
inline QString my_label_pro_no, my_label_lot;
// What each position was given when it was ticked: the lot of its line and the details text
// that replaces its dosage line, so no label carries another line's lot or usage.
inline std::array<QString, 13> my_label_lots{}, my_label_details{};

namespace globals
{
// Back to the values of a fresh start: all texts empty, all numbers 0.
void resetAll();
} // namespace globals
