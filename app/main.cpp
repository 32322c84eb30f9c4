#include "app/AllForms.h"
#include "core/cPSer.h"
#include "platform/ui/InterfaceFont.h"
#include "printouts/labels/cbarcode_a12_address.h"
#include "printouts/labels/cbarcode_a12_address3.h"
#include "stock/billing/cprnBill1.h"
#include "stock/billing/creceipt.h"

#include <QApplication>
#include <sys/stat.h>

int main(int argc, char *argv[])
{
    // What the program writes into the data folder (backups, exports, journals) is readable
    // by the clinic's own account only.
    umask(077);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Harnvale 5.2"));
    ui::useInterfaceFont();
    registerAllForms();
    TPservice mainWindow;
    // The billing receipt and billing note and two label sheets live hidden for the whole
    // run; nothing prints from them (each print creates its own form), and their connections
    // open only on use.
    Treceipt receipt;
    TprnBill1 prnBill1;
    Tbarcode_a12_address barcodeA12Address;
    Tbarcode_a12_address3 barcodeA12Address3;
    mainWindow.showMaximized();
    return app.exec();
}
