#pragma once
// The treatment pictures "รูปภาพการรักษา": for one patient at a time the photo and the pictures
// before, during and after treatment, JPEG files named after the patient code in pict_member
// and pict_between of the data folder. Opened from the menu (my_picture_caller "0") it moves
// through every patient; opened from a station ("1") it shows only my_picture_cust_no.

#include "db/Connection.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace db
{
class Query;
}

class Thistory_picture : public QWidget
{
    Q_OBJECT
public:
    explicit Thistory_picture(QWidget *parent = nullptr);
    ~Thistory_picture() override;

    enum Picture { Photo, Before, During, After };
    // The file of a picture of a patient; empty when the code could name a file outside the
    // picture folders.
    static QString pictureFile(const QString &custNo, Picture picture);

public slots:
    void FormActivate();
    void ShowPatientPictures();
    void SpeedButton1Click(); // search by code
    void SpeedButton2Click(); // search by name
    void RadioGroup1Click();
    void Edit5Change();
    void Edit5KeyPress();
    void DBGrid1CellClick();
    void Button2Click();      // back from the search panel
    void SpeedButton3Click(); // Refresh
    void SpeedButton4Click(); // close
    void Image5Click();       // help video
    void LargeView(Picture picture);
    void Button1Click(); // back from the large view

public:
    QWidget *Panel2 = nullptr;       // toolbar
    QWidget *DBNavigator1 = nullptr; // first, prior, next, last through the patients
    QToolButton *navFirst = nullptr, *navPrior = nullptr, *navNext = nullptr,
                *navLast = nullptr; // the navigator's buttons
    QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *Image5 = nullptr;                      // Refresh, close, help
    QStackedWidget *PageControl1 = nullptr;             // the two pages, without tabs
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr; // patient page, large view
    // The patient's code, name, birth date and sex, for reading only.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel *Label5 = nullptr;                                     // age text
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr; // "?" by code, by name
    // Photo, before, during, after: the frames and their file-name captions.
    std::array<QLabel *, 4> frames{};   // Image1 ... Image4
    std::array<QLabel *, 4> captions{}; // Label1 ... Label4
    QLabel *Image6 = nullptr;           // the large view
    QPushButton *Button1 = nullptr;     // back from the large view
    // The search panel over the first page.
    QGroupBox *Panel1 = nullptr;       // the panel
    QGroupBox *RadioGroup1 = nullptr;  // search by code or by name
    QButtonGroup *searchKey = nullptr; // its choice: 0 code, 1 name
    QLabel *Label6 = nullptr;          // caption of the search field
    QLineEdit *Edit5 = nullptr;        // search field
    QTableView *DBGrid1 = nullptr;     // every patient, by the chosen key
    QPushButton *Button2 = nullptr;    // back, to the patient found

    db::Query *Query1 = nullptr; // the form's patients
    db::Query *Query2 = nullptr; // the search grid

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildToolbar();          // navigator, refresh, close and help
    void buildPicturesPage();     // the patient's boxes and the four pictures
    void buildLargePicturePage(); // one picture at full size
    void buildSearchPanel();      // the patient search beside the pages
    void connectCommands();
    void loadPatients();
    void showPicture(Picture picture);
    void openSearch(int key);
    QString searchField() const;

    db::Connection m_conn;
    bool m_activated = false;
    QString m_caller, m_custNo; // read once, at the first activation
};
