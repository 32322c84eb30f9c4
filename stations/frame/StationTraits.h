#pragma once
// What the four station forms do differently, as one table read by stationTraits(). The frame
// (StationFrame) asks this table instead of testing which form it is.

#include <QSize>
#include <QString>

namespace stations
{

// The combined examination form, the examination station, the drug room, the payment counter.
enum class Station { Serv, Rent, Drug, Paid };

enum class CancelRule {
    BackToRememberedRow, // reload the list, return to the row the edit began on
    BackToLastRow,       // reload the list, move to its last row
    Absent,              // the form has no cancel command
};

enum class ClinicHeaderUse {
    SharedVariables, // of_no ... of_email into the shared variables, and my_label_address
    Window,          // of_no, of_name, of_add1, of_add2, of_add4, of_zip kept in the window
    CounterWindow,   // of_no, of_name, of_add1, of_add2 kept in the window
};

// When the label button (Button7) follows the inner pages.
enum class LabelButtonRule {
    LinesPage,          // enabled on the lines page
    LinesPageWithLines, // enabled on the lines page of a visit that has lines
    Untouched,          // the page change leaves it as it is
};

// Where the appointment page shows the visit's number.
enum class AppointmentNumber {
    Absent,  // not at all
    Box,     // in the read-only box Edit41
    Caption, // in the caption Label38
};

struct StationTraits {
    Station station;
    QString windowCaption;
    // Visit list: every visit of the series (listedState -1) or one state, optionally by the
    // date range and room filter, ordered by serv_no or by serv_time.
    int listedState;
    bool byDateAndRoom;
    bool byServTime;
    bool navigatorFirstLast;
    // Levels above these limits lose the command (-1: the rule does not apply).
    int selectionEditDeleteLimit; // selection step: edit and delete
    int selectionDeleteLimit;     // selection step: delete only
    int setupEditLimit;           // first activation: edit
    bool setupDeleteByLevel;      // first activation: delete shown at level 3 or below
    bool restrictedCommands;      // the drug room's commands disabled at every selection
    bool screeningRows;           // the patient's screening rows and last remark
    bool headerCommands;          // edit, save, cancel and delete exist
    bool addShown;
    CancelRule cancel;
    QString editCaption;
    QString deleteRefusal;
    QString deleteFailure;
    QString enterAfterDoctor; // object name of the box after ComboBox2, empty: none
    QString pictureFile;      // in the data folder
    QString helpVideo;
    bool rollHeadAtSetup;
    ClinicHeaderUse clinicHeader;
    bool lastRowAtSetup;
    bool stationPages;  // lab, certificate and picture buttons with their own captions
    bool refreshButton; // SpeedButton15
    bool counterButtons;
    // End of the station's step (Button34): shown, caption, the state it moves from and to.
    bool endStepShown;
    QString endStepCaption;
    int endStepFrom;
    int endStepTo;
    QString endStepMessage;
    // The frame's own differences.
    bool billSearch;      // the bill look-up instead of the doctor, disease and visit pickers
    bool clearsDiagnosis; // a cleared header empties the complaint and disease boxes
    bool editShowsLines;  // an edit opens the lines page, its line commands hidden
    LabelButtonRule labelButton; // Button7 on a page change
    QString settledStateCaption; // the third item of the state group
    bool stateShown;             // the state group (RadioGroup10) is shown
    bool counterCaptions;        // search, report, refresh and slip captions of the counter
    int windowLeft;              // x of the window in the main window's client area
    bool screeningPageFirst;     // set-up opens the screening rows, labels and end of step off
    bool lineCommandsShown;      // the line commands (Panel5) after the set-up
    // The frame's widgets as each form shows them, so that no form renames, hides or re-lays
    // them. The doctor picker's button (Button1) is built only where billSearch is off; the
    // toolbar's help (Image2) is shown only where there is a helpVideo.
    bool screeningTab; // the inner screening page; without it the inner page is the lines
    QSize pictureSize; // the station's picture (the counter's carries the amount over it)
    // The pickers (PatientPicker, DiseasePicker, VisitSearch).
    bool patientLookupOnLeave;      // the patient search runs when its box is left, not on Enter
    bool patientPartTakesFirst;     // part of a name takes the first match, no list of matches
    bool patientCardShowsNumber;    // the ID-number search leaves the number in the box
    bool diseaseButtonsSwapped;     // the disease page's use button is Button26, back Button24
    QString visitSearchCardChoice;  // the visit search's first choice, the ID number
    bool visitSearchWaitingInRange; // the visit search's button for the range's waiting visits
    // The line panel (VisitLines).
    // The line entry puts the whole frame into its edit state with the line commands hidden,
    // and its end returns to the browse state; otherwise the entry only hides the toolbar.
    bool lineEntryEditsVisit;
    QString lineAddRefusal;  // the add command's message for a visit outside the series
    bool lineTaxRateFixed;   // the line's tax-rate box (Edit25) is read-only
    QString lineDetailsBox;  // object name of the line's details box; empty: none
    int lineDetailsLength;   // its max length
    bool detailsAfterSearch; // leaving the search box hands the focus to the details box
    // The product list follows the search box as it is typed, and a change of the search
    // column empties the box; otherwise the box keeps its text and Enter searches the list.
    bool lineSearchAsTyped;
    bool listClickToQuantity;  // a click in the product list moves on to the quantity
    bool lineEditKeepsProduct; // a line under edit keeps its product: search box and column locked
    // The label panel (LabelPanel).
    QString labelButtonCaption; // Button7
    QString labelSheet;         // the sheet class the labels print on
    bool *labelSheetOpen;       // set while that sheet is open: no second one; none: not asked
    bool labelDetails;          // the details box and the one-label print
    // The clinic line the sheet heads the labels with (my_label_address).
    enum class LabelHeader {
        AsRead,         // left as the set-up read it
        Address,        // address 1, 2, province and postcode
        NameAndAddress, // the clinic's name before the address
    };
    LabelHeader labelHeader;
    // The appointment page, the side pages and the receipt (AppointmentPage, StationSidePages,
    // StationReceipt). The slip button SpeedButton8 follows counterButtons, the certificate
    // follows stationPages, and the screening grid's columns follow screeningRows.
    AppointmentNumber appointmentNumber;
    // The appointment page has a view state: it opens with add, print and return enabled and
    // stays open after a save. Without one it opens on the date box, has no return button and
    // goes back to the visit page on a save.
    bool appointmentViewState;
    bool emptyListRefused;     // the appointment page and the certificate refuse an empty list
    bool certificateKeepsRow;  // after the certificate the visit list is back on its row
    bool labAndPicturePages;   // SpeedButton7 opens the lab page, SpeedButton14 the pictures
    bool stationReceipt;       // SpeedButton9 prints the stations' receipt and pulses the drawer
    bool receiptRefreshesRoll; // the receipt names the roll receipt's visit, date and heading
};

const StationTraits &stationTraits(Station station);

} // namespace stations
