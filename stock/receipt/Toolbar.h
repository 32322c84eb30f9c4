#pragma once
// The tool bar of the stock-receipt form: the document buttons (add, edit, delete, cancel,
// save, search, the prints, exit), the series navigation and the help video. The form
// connects the buttons to its handlers; the bar shows which of them may be used.

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace instock
{

class Toolbar : public QFrame
{
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // What the bar shows while the series is browsed.
    struct Browsing {
        bool mayChange = false; // the user's level may edit and delete documents
        bool loaded = false;    // a document is shown
        int count = 0;          // documents in the series
        int position = 0;       // zero-based position of the one shown
        int kind = 0;           // the document kind
    };
    void showBrowsing(const Browsing &state);
    // A header being typed: only save and cancel.
    void showEntry();
    // The refresh of the series list is offered only while the header is not typed into.
    void allowRefresh(bool allowed);
    // The print button's caption by kind; receipts and orders have no second and third print.
    void applyKind(int kind, bool english);
    void applyEnglish();

    void Image2Click(); // the help video

    // ---- the buttons, connected by the form ----
    QToolButton *SpeedButton1;  // add
    QToolButton *SpeedButton4;  // edit
    QToolButton *SpeedButton3;  // delete document
    QToolButton *SpeedButton6;  // cancel ("ไม่บันทึก")
    QToolButton *Button88;      // save
    QToolButton *SpeedButton2;  // exit
    QToolButton *SpeedButton5;  // search page
    QToolButton *SpeedButton9;  // print ("ใบนำเข้า")
    QToolButton *SpeedButton10; // receipt / tax invoice (hidden for kinds 3 to 8)
    QToolButton *SpeedButton7;  // document set (hidden for kinds 3 to 8)
    QPushButton *Button20;      // "[<"
    QPushButton *Button18;      // "<"
    QPushButton *Button19;      // ">"
    QPushButton *Button21;      // ">]"
    QPushButton *Button22;      // Refresh

private:
    QLabel *Image2; // help video
};

} // namespace instock
