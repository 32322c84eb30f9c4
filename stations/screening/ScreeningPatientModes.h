#pragma once
// The screening desk's patient search modes, shared by its page builder and its behaviour.

namespace screening
{

// Patient search modes, in the order of the radio group.
struct PatientMode {
    const char *item;
    const char *boxCaption;
    const char *orderColumn;
    const char *locateColumn; // empty: part of the name
    const char *shownColumn;  // what the box shows after a lookup
    const char *copiedColumn; // what a click on a row copies into the box
};
inline const PatientMode patientModes[] = {
    {"รหัส", "รหัส", "cust_no", "cust_no", "cust_no", "cust_no"},
    {"ชื่อ", "ชื่อ", "cust_name", "cust_name", "cust_name", "cust_name"},
    {"ส่วนของชื่อ-สกุล", "ส่วนหนึ่งชื่อ-สกุล", "cust_name", "", "cust_name", "cust_name"},
    {"เลขประชาชน", "เลขบัตรประชาชน", "cust_card", "cust_card", "cust_name", "cust_card"},
};
inline constexpr int nameMode = 1;
inline constexpr int partOfNameMode = 2;

} // namespace screening
