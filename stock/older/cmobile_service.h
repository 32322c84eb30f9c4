#pragma once
// Sales, stock-in purchases and quotations on the older data file dat_clinic.abs: one trade
// document at a time. The kind follows the menu's mode and the file's tax setting and stays
// fixed for the window's life. The form holds the document flow (the series list, add, edit,
// cancel, the header save, the document delete, the prints) over the trade document model,
// and its panels do the rest: the tool bar, the header, the lines with the line panel, the
// totals and the two search pages (stock/older/Mobile*). The documented handlers stay the
// form's slots; those of a panel hand on to it here.

#include "db/Connection.h"
#include "stock/older/MobileDocument.h"
#include "stock/older/MobileHeaderPanel.h"
#include "stock/older/MobileLineEntry.h"
#include "stock/older/MobileLinesPanel.h"
#include "stock/older/MobilePartyPage.h"
#include "stock/older/MobileSearchPage.h"

#include <QWidget>

class QStackedWidget;

namespace db
{
class Query;
}

namespace older
{
class MobileToolbar;
class MobileTotalsBar;
} // namespace older

class Tmobile_service : public QWidget
{
    Q_OBJECT
public:
    explicit Tmobile_service(QWidget *parent = nullptr);
    ~Tmobile_service() override;

    int kind() const { return m_document.kind(); }
    QString headerMode() const { return editModeText(m_document.model.headerMode()); }
    QString lineMode() const { return editModeText(m_document.model.lineMode()); }
    QString currentNumber() const { return m_header->number(); }
    // The message shown when the older file's path is empty or names no file.
    static QString missingFileMessage();

public slots:
    // tool bar
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void SpeedButton8Click(); // save
    void SpeedButton6Click(); // cancel
    void SpeedButton3Click(); // delete document
    void SpeedButton2Click(); // close
    void SpeedButton5Click(); // search page
    void SpeedButton9Click(); // prints
    void SpeedButton10Click();
    void SpeedButton7Click();
    // header and party
    void Edit2KeyPress() { m_header->Edit2KeyPress(); }
    void RadioGroup2Click() { m_party->RadioGroup2Click(); }
    void Edit26KeyPress() { m_party->Edit26KeyPress(); }
    void DBGrid1CellClick() { m_party->DBGrid1CellClick(); }
    void Button7Click() { m_party->Button7Click(); } // use this party
    void Button3Click() { m_party->Button3Click(); } // back without a party
    void ComboBox1Click() { m_header->ComboBox1Click(); }
    void ComboBox1Enter() { m_header->ComboBox1Enter(); } // the term box takes the focus colour
    void ComboBox3Enter() { m_header->ComboBox3Enter(); } // the staff box takes the focus colour
    void ComboBox3Exit() { m_header->ComboBox3Exit(); }   // the staff box turns white again
    // search page
    void RadioGroup3Click() { m_search->RadioGroup3Click(); }
    void Edit15Change() { m_search->Edit15Change(); }
    void Edit15KeyPress() { m_search->Edit15KeyPress(); }
    void DBGrid4CellClick() { m_search->DBGrid4CellClick(); }
    void Button6Click() { m_search->Button6Click(); } // back to the main list
    // lines
    void BitBtn1Click() { m_lines->BitBtn1Click(); } // add line
    void BitBtn3Click() { m_lines->BitBtn3Click(); } // edit line
    void BitBtn2Click() { m_lines->BitBtn2Click(); } // delete line
    void Button2Click() { m_entry->Button2Click(); } // save line
    void Button1Click() { m_entry->Button1Click(); } // cancel line
    void MaskEdit1Enter() { m_entry->MaskEdit1Enter(); }
    void MaskEdit1Change() { m_entry->MaskEdit1Change(); }
    void MaskEdit1KeyPress() { m_entry->MaskEdit1KeyPress(); }
    void DBGrid3CellClick() { m_entry->DBGrid3CellClick(); }
    void DBGrid3KeyPress() { m_entry->DBGrid3KeyPress(); }
    void RadioGroup1Click() { m_entry->RadioGroup1Click(); }
    void Button10Click() { m_entry->Button10Click(); } // refresh the product list
    void Edit5KeyPress() { m_entry->Edit5KeyPress(); }
    void Edit5Exit() { m_entry->Edit5Exit(); }
    void DBGrid2KeyPress() { m_lines->DBGrid2KeyPress(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // ---- building and set-up (cmobile_service.cpp) ----
    void buildControls();
    void connectPanels();
    void FormActivate();
    void applyKindCaptions();
    bool openOlderFile();

    // ---- the document flow (cmobile_serviceDocument.cpp) ----
    void reloadList(const QString &moveTo = QString());
    void navigate(int navigation);
    void Data_MasterDataChange();
    void showDocument(const QString &invNo);
    void setToolbar(bool browsing);
    // The totals from the lines and the overall discount; false (after the message, the
    // totals shown unchanged) when the discount is no number.
    bool recomputeTotals();
    // Back on the main page with the tool bar.
    void showMainPage();
    void printHandOver(int formKind, int button);

    // ---- state ----
    db::Connection Database1;         // the older file
    older::MobileDocument m_document; // the document its panels share
    bool m_firstActivation = true;    // the set-up is still to run
    QString m_line5;                  // LINE5 of norvasys: the sale print
    db::Query *q_master;              // the series' numbers

    // ---- panels ----
    older::MobileToolbar *m_toolbar;    // Panel2: document buttons, navigator, picture
    QStackedWidget *PageControl1;       // TabSheet1, Inv_Seek, fine_cust_mobile
    QWidget *TabSheet1;                 // header, lines and totals
    older::MobileHeaderPanel *m_header; // PanelHeader
    older::MobileLinesPanel *m_lines;   // line buttons and grid
    older::MobileTotalsBar *m_totals;   // PanelTotals
    older::MobileLineEntry *m_entry;    // Panel8: the line panel over the form
    older::MobileSearchPage *m_search;  // Inv_Seek: document search
    older::MobilePartyPage *m_party;    // fine_cust_mobile: party search
};
