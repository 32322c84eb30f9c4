#pragma once
// The appointment page of the station forms (page "appointment" of PageControl1, opened by
// "ลงนัด"): the next appointment of the current visit in its four service columns, the add /
// edit, save, cancel and return commands, and the slip print by my_app_appointment. The
// payment counter also prints the slip straight from its toolbar ("ใบนัด").

#include "printouts/slips/AppointmentBoxes.h"

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace stations
{

class StationFrame;
struct StationTraits;

// The toolbar buttons of the frame that are the page's own.
struct AppointmentParts {
    QToolButton *open; // SpeedButton4 "ลงนัด": opens the page
    QToolButton *slip; // SpeedButton8: the counter's slip print (where counterButtons)
};

class AppointmentPage : public QObject
{
    Q_OBJECT
public:
    AppointmentPage(StationFrame *frame, const AppointmentParts &parts);

public slots:
    void SpeedButton4Click(); // open the page
    void Button22Click();     // add / edit
    void Button2Click();      // save
    void Button9Click();      // cancel and return
    void Button35Click();     // return
    void Button31Click();     // print the slip
    void SpeedButton8Click(); // the counter's toolbar print

public:
    QWidget *appointment = nullptr; // the page
    // Copied from the visit page, read-only.
    QLineEdit *MaskEdit1 = nullptr; // visit date
    QLineEdit *Edit10 = nullptr;    // doctor
    QLineEdit *Edit7 = nullptr;     // patient code
    QLineEdit *Edit8 = nullptr;     // patient name
    QLineEdit *Edit9 = nullptr;     // ID number
    QLineEdit *Edit41 = nullptr;    // visit number (combined form only)
    QLabel *Label38 = nullptr;      // visit number (payment counter only)
    // The appointment.
    QLineEdit *MaskEdit3 = nullptr;  // app_date
    QLineEdit *Edit11 = nullptr;     // app_time
    QPlainTextEdit *Memo3 = nullptr; // app_for
    QLineEdit *MaskEdit6 = nullptr;  // app_prepare
    printouts::AppointmentBoxes boxes() const { return {MaskEdit3, Edit11, Memo3, MaskEdit6}; }
    // "เพิ่ม / แก้ไข", "บันทึก", "กลับ / ยกเลิก", "กลับ" (none at the counter), "พิมพ์ใบนัด".
    QPushButton *Button22 = nullptr, *Button2 = nullptr, *Button9 = nullptr, *Button35 = nullptr,
                *Button31 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    const StationTraits &traits() const;
    void setEditable(bool editable);
    void showStoredAppointment();
    void printSlip(const QString &servNo);

    StationFrame *m_frame; // the station form the page belongs to
    QString m_servNo;      // the visit the page shows: its appointment is saved and printed
};

} // namespace stations
