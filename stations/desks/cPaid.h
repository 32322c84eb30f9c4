#pragma once
// The payment counter: the visits whose drugs are prepared (state 2), on the station frame.
// It takes the money and shows the change, opens the cash drawer, prints the receipt through
// the counter's map, and records the drug pickup (state 3), after which no station lists the
// visit. The payment panel always acts on the visit it was opened for.

#include "platform/report/Report.h"
#include "stations/frame/StationFrame.h"

#include <QSerialPort>

class QLabel;

class TPaid : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit TPaid(QWidget *parent = nullptr);

    enum class PanelMode { Payment, Pickup };
    PanelMode panelMode() const { return m_panelMode; }
    QString panelVisit() const { return m_panelServNo; } // the visit the panel was opened for
    QString drawerPort() const { return m_portText; }
    // The payment-queue report of the list as it stands.
    report::Document queueReport();

public slots:
    void Button10Click();     // payment
    void Button12Click();     // pickup
    void Edit34KeyPress();    // Enter in the received amount or the change
    void Button32Click();     // back, save
    void Button1Click();      // back, do nothing
    void SpeedButton9Click(); // receipt reprint
    void SpeedButton1Click(); // search and emergency print page
    void RadioGroup2Click();
    void Button8Click();       // back from the search page
    void Button11Click();      // receipt of the visit picked on the search page
    void SpeedButton7Click();  // payment-queue report
    void SpeedButton14Click(); // refresh
    void Image1Click();        // help video

public:
    QLabel *Label21 = nullptr, *Label68 = nullptr, *Label37 = nullptr;
    QLineEdit *Edit34 = nullptr, *Edit12 = nullptr;
    QPushButton *Button10 = nullptr, *Button12 = nullptr, *Button32 = nullptr, *Button1 = nullptr,
                *Button11 = nullptr;
    QToolButton *HelpImage = nullptr;
    QWidget *TabSheet3 = nullptr; // search and emergency print
    QGroupBox *RadioGroup2 = nullptr;
    QButtonGroup *searchOrder = nullptr;
    QTableView *DBGrid6 = nullptr;
    QPushButton *Button8 = nullptr;
    db::Query *QuerySearch = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool lineDeleteAllowed() override; // a supervisor's level or password

private:
    void buildCounter();
    void buildSearchPage();
    void openPanel(PanelMode mode);
    void PulseCashDrawer();
    // Refreshes the settings, pulses the held port and prints the receipt of the visit by
    // PAPER1; the state is not touched.
    void reprint(const QString &servNo);
    double shownTotal() const;

    PanelMode m_panelMode = PanelMode::Payment;
    QString m_panelServNo;
    double m_panelTotal = 0; // that visit's total as last shown: the change is taken from it
    QString m_portText;      // the counter's held drawer port
    QSerialPort m_port;
    bool m_counterSetUp = false;
};
