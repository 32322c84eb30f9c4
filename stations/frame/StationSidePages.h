#pragma once
// The companions of a visit that the examination station and the drug room open: the medical
// certificate ("ใบรับรอง", also at the payment counter), the treatment pictures of the visit's
// patient ("ภาพการรักษา") and the lab page with the visit's first lab row ("ผลแลบ").

#include <QObject>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace stations
{

class StationFrame;

// The toolbar buttons of the frame that are the side pages' own.
struct SidePageParts {
    QToolButton *certificate; // SpeedButton13 "ใบรับรอง" (where stationPages)
    QToolButton *pictures; // SpeedButton14 "ภาพการรักษา" (where labAndPicturePages)
    QToolButton *lab; // SpeedButton7 "ผลแลบ" (where labAndPicturePages)
};

class StationSidePages : public QObject
{
    Q_OBJECT
public:
    StationSidePages(StationFrame *frame, const SidePageParts &parts);

    void LoadLabResults(const QString &servNo);

public slots:
    void SpeedButton13Click(); // certificate
    void SpeedButton14Click(); // treatment pictures
    void SpeedButton7Click();  // lab page
    void Button10Click();      // lab page: back
    void Button12Click();      // lab page: print

public:
    QWidget *lap = nullptr;                               // the lab page
    QLineEdit *Edit16 = nullptr;                          // visit number
    QLineEdit *MaskEdit4 = nullptr;                       // visit date
    QLineEdit *Edit15 = nullptr;                          // doctor
    QLineEdit *Edit12 = nullptr;                          // patient code
    QLineEdit *Edit14 = nullptr;                          // ID number
    QLineEdit *Edit13 = nullptr;                          // patient name
    QPlainTextEdit *Memo4 = nullptr;                      // the visit's treatment text
    std::array<QLabel *, 15> testNames{};                 // Label201 ... Label215
    std::array<QLineEdit *, 15> results{};                // Edit201 ... Edit215, read-only
    QLabel *Label47 = nullptr;                            // the examiner
    QPushButton *Button10 = nullptr, *Button12 = nullptr; // back, print

private:
    void buildLabPage();
    bool refusedWhenEmpty() const;

    StationFrame *m_frame; // the station form the pages belong to
};

} // namespace stations
