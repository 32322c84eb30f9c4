#pragma once
// A clinic database with one visit "ABCD1000123" of patient "C001" and its lines, the clinic
// header and the receipt settings, the shared values as after start-up and a station's
// selection, and the previews captured.

#include "platform/report/Document.h"
#include "printouts/receipts/ReceiptDispatch.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QString>

#include <functional>

namespace testing
{

struct ReceiptLine {
    int autoNo;
    QString code, descrip;
    double qty, price, disc, taxRate, sum;
};

class ReceiptFixture
{
public:
    ReceiptFixture();

    // servsys: tax system, paper, logo flag and print offsets.
    void settings(const QString &fPer1, int blank = 0, int logo = 0, double prnTop = 0,
                  double prnLeft = 0);
    void visit(double discount, int taxRate, double sdisc = 0);
    void clearLines();
    void addLine(const ReceiptLine &line);
    // The two lines of the totals examples: 3 x 100 less 10 % at 7 %, and 2 x 50 at 0 %.
    void standardLines();
    void writeLogo(const QString &folder);

    // Creates the form, previews it and returns what the preview showed.
    report::Document print(printouts::ReceiptKind kind);
    // Runs the action and returns the one report it previewed; an empty document when it
    // previewed none or more than one.
    report::Document printed(const std::function<void()> &action);

    DataFolderFixture folder{DataFolderFixture::noUser()};
    ScriptedUi ui;
    ReportCapture capture{ui};
};

} // namespace testing
