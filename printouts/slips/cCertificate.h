#pragma once
// The medical certificate of the visit my_cert_serv_no: a small window with four buttons and
// two Letter layouts of its own, the general certificate (QuickRep1) and the certificate of
// fitness for work (QuickRep2). The visit and the clinic row are read once, at the first
// activation; the doctor's licence number is the one of the visit's doctor code.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QWidget>

class QPushButton;

class TCertificate : public QWidget
{
    Q_OBJECT
public:
    explicit TCertificate(QWidget *parent = nullptr);
    ~TCertificate() override;

    // The licence number of the first doctor of that name; empty when there is none.
    QString FindDoctorLicence(const QString &doctorName);
    // The visit's doctor's licence: by its doctor code, by the name only when it has no code.
    QString VisitDoctorLicence(const QString &doctorCode, const QString &doctorName);

    // Fills both layouts and lays out the pages (the previews show these).
    report::Document renderGeneral();
    report::Document renderFitness();

public slots:
    void FormActivate();
    void SpeedButton8Click(); // general certificate
    void SpeedButton1Click(); // fitness for work
    void SpeedButton3Click(); // "สั่งทำพิเศษ": the general certificate
    void SpeedButton2Click(); // close

public:
    // "พิมพ์ใบรับรองแพทย์ (1)", "พิมพ์ใบรับรองแพทย์ ( 2 )", "สั่งทำพิเศษ", "เลิก".
    QPushButton *SpeedButton8 = nullptr, *SpeedButton1 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton2 = nullptr;
    db::Query *Query1 = nullptr; // the visit, with mMak_Id
    db::Query *Query4 = nullptr; // the clinic row

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PageHeaderBand1BeforePrint(report::Report &report);
    void PageFooterBand1BeforePrint(report::Report &report);
    void designGeneral();
    void designFitness();
    void preview(report::Report &report);

    QString m_servNo;                    // copied when the window is created
    db::Connection Database1;            // the window's own connection
    bool m_firstActivation = true;       // the visit is read once
    report::Report QuickRep1, QuickRep2; // general, fitness for work
};
