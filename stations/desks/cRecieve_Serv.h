#pragma once
// The combined examination form: a clinic that screens and examines at one desk. It lists
// every visit of the current series on the station frame, creates visits itself ("เ&พิ่ม"),
// takes the screening values on its own screening tab, and saves a new visit in state 1 with
// its screening row and the counter row in one transaction.

#include "stations/frame/StationFrame.h"
#include "stations/screening/FilterRecord.h"

class QLineEdit;

class TRecieve_Serv : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit TRecieve_Serv(QWidget *parent = nullptr);

    // The visits of the series the list holds now: a window of it, widened as the user moves
    // past either end, so a clinic's years of visits are not all read at open.
    void LoadVisitQueue() override;
    static constexpr int pageRows = 200;
    // The visit search's choice; a visit outside the window gets a window from it on.
    void goToVisit(const QString &servNo) override;

public slots:
    void SpeedButton26Click(); // add a visit
    void cancelClick();        // after the frame's cancel: the listed visit's screening

protected:
    bool saveHeader() override;
    void showScreening() override;
    void editHeader() override; // the frame's edit, with the examination station's level rule
    void stepList(ListStep step) override;

private:
    void buildScreeningTab();
    void clearScreening();
    screening::Measurements typedScreening() const;
    bool saveNewVisit(const screening::Record &typed); // true once written
    bool saveEditedVisit(const screening::Record &typed);

    // The window of the series: serv_no from m_from to m_to, an empty key an open end.
    enum class Step { Before, After };
    QString keyPast(const QString &key, Step step, int rows);
    void showTail();
    void moveFirst();
    void movePrior();
    void moveNext();
    void moveLast();
    QString m_from, m_to;
    bool m_windowSet = false;

public:
    // Screening tab "การคัดกรอง" (the note is the frame's Memo8: filter.remark)
    QLineEdit *Edit17 = nullptr; // weight (filter.weight)
    QLineEdit *Edit19 = nullptr; // height (filter.height)
    QLineEdit *Edit35 = nullptr; // "SIS" (filter.sys)
    QLineEdit *Edit36 = nullptr; // "DIA" (filter.dia)
    QLineEdit *Edit37 = nullptr; // "PULSE" (filter.pulse)
    QLineEdit *Edit38 = nullptr; // "Etc1" (filter.etc1)
    QLineEdit *Edit39 = nullptr; // "Etc1" (filter.etc2)
    QLineEdit *Edit40 = nullptr; // "Etc1" (filter.etc3)
};
