#pragma once
// The stock-receipt form: one trade document at a time (kind 3, or 4 with VAT, in use; built
// for all eight kinds). The form holds the document flow (the series list and its paging, add,
// edit, cancel, the header save, the document delete, the prints) over the trade document
// model, and its panels do the rest: the tool bar, the header, the lines with the line-entry
// panel, the totals, the two search pages, the authorisation panel and the earlier prices
// (stock/receipt/). The documented handlers stay the form's slots; those of a panel hand on
// to it here.

#include "db/Connection.h"
#include "registers/PickTarget.h"
#include "stock/TradeNumbers.h"
#include "stock/receipt/AuthorisationPanel.h"
#include "stock/receipt/HeaderPanel.h"
#include "stock/receipt/LineEntry.h"
#include "stock/receipt/LinesPanel.h"
#include "stock/receipt/PartyPage.h"
#include "stock/receipt/PricePanel.h"
#include "stock/receipt/Receipt.h"
#include "stock/receipt/SearchPage.h"
#include "stock/receipt/Toolbar.h"

#include <QSize>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedWidget;

namespace instock
{
class TotalsBar;
}

class Tinstock : public QWidget, public registers::PickTarget, public instock::HandOver
{
    Q_OBJECT
public:
    explicit Tinstock(QWidget *parent = nullptr);
    ~Tinstock() override;

    // ---- what the pickers hand over (PickTarget) ----
    void setSupplier(const registers::SupplierChoice &choice) override;
    void UpdateDueDate() override;
    void setStaff(const QString &saleNo, const QString &saleName) override;

    int kind() const { return m_receipt.kind(); }
    QString headerMode() const { return editModeText(m_receipt.model.headerMode()); }
    QString lineMode() const { return editModeText(m_receipt.model.lineMode()); }
    int position() const { return m_position; }
    int count() const { return m_count; }
    bool editAuthorised() const;
    QString currentNumber() const;

public slots:
    // toolbar and navigation
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void Button88Click();     // save
    void SpeedButton6Click(); // cancel
    void SpeedButton2Click(); // exit
    void SpeedButton5Click(); // search page
    void SpeedButton3Click(); // delete document
    void Button20Click();     // "[<"
    void Button18Click();     // "<"
    void Button19Click();     // ">"
    void Button21Click();     // ">]"
    void Button22Click();     // Refresh
    // header
    void Edit2KeyPress() { m_header->Edit2KeyPress(); }   // Enter in the party code
    void DBEdit1Exit() { m_header->DBEdit1Exit(); }       // leaving the date
    void ComboBox1Click() { m_header->ComboBox1Click(); } // a credit term chosen
    // document search page
    void Edit15KeyPress() { m_search->Edit15KeyPress(); }
    void Button25Click() { m_search->Button25Click(); } // list
    void Button24Click() { m_search->Button24Click(); } // show all
    void DBGrid4CellClick() { m_search->DBGrid4CellClick(); }
    void Button6Click() { m_search->Button6Click(); } // back
    // party search page
    void RadioGroup2Click() { m_party->RadioGroup2Click(); }
    void Edit26KeyPress() { m_party->Edit26KeyPress(); }
    void DBGrid1CellClick() { m_party->DBGrid1CellClick(); }
    void Button7Click() { m_party->Button7Click(); } // use this party
    void Button3Click() { m_party->Button3Click(); } // cancel
    // lines
    void BitBtn1Click() { m_lines->BitBtn1Click(); } // add line
    void BitBtn3Click() { m_lines->BitBtn3Click(); } // edit line
    void BitBtn2Click() { m_lines->BitBtn2Click(); } // delete line
    void MaskEdit1Enter() { m_entry->MaskEdit1Enter(); }
    void MaskEdit1KeyPress() { m_entry->MaskEdit1KeyPress(); }
    void DBGrid3CellClick() { m_entry->DBGrid3CellClick(); }
    void RadioGroup1Click() { m_entry->RadioGroup1Click(); }
    void Button11Click() { m_entry->Button11Click(); } // refresh the product list
    void Button2Click() { m_entry->Button2Click(); }   // line OK
    void Button1Click() { m_entry->Button1Click(); }   // finish
    void Edit5KeyPress() { m_entry->Edit5KeyPress(); }
    // authorisation panel
    void Button16Click() { m_authorisation->Button16Click(); } // log in
    void Button17Click() { m_authorisation->Button17Click(); } // quit
    void Button15Click() { m_authorisation->Button15Click(); } // withdraw
    // earlier prices
    void Button12Click() { m_entry->Button12Click(); }
    void Button14Click() { m_prices->Button14Click(); } // use this price
    void Button13Click() { m_prices->Button13Click(); } // cancel
    // lot list
    void Button23Click() { m_entry->Button23Click(); }
    void DBGrid6CellClick() { m_entry->DBGrid6CellClick(); }
    void DBGrid6KeyPress() { m_entry->DBGrid6KeyPress(); }
    void Timer1Timer() { m_entry->Timer1Timer(); }
    // pickers
    void Button10Click() { m_header->Button10Click(); }
    void Button26Click() { m_header->Button26Click(); }
    // print
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton7Click();
    void Image2Click() { m_toolbar->Image2Click(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // ---- building (cinstock.cpp) ----
    void buildControls();
    void connectPanels();
    void FormActivate();
    void fitIntoWorkArea(); // the designed size, once every part of the form shows
    void applyKind();
    void applyEnglishCaptions();

    // ---- the document flow (cinstockDocument.cpp) ----
    void loadList(int position);
    void Data_MasterDataChange(const QString &invNo);
    void showDocument();
    void setBrowsing();
    void setHeaderEntry();
    void setHeaderReadOnly(bool readOnly);
    // The first number of a new series, asked before the write begins; false (after the
    // message) when none may be used.
    bool askFirstNumber(std::optional<QString> &firstSix);
    void searchBack(const QString &number);

    // ---- state ----
    static constexpr QSize designedSize{1330, 690}; // the working size of the form
    db::Connection m_conn;         // the form's own connection to the clinic database
    instock::Receipt m_receipt;    // the document and the settings its panels share
    bool m_firstActivation = true; // the set-up is still to run
    trade::SeriesHeads m_heads;    // the eight series heads, for the counter rewrite
    int m_position = 0;            // zero-based position of the document shown in the series
    int m_count = 0;               // documents in the series
    int m_savedPosition = 0;       // the position before an add, for its cancel

    // ---- panels ----
    QLabel *PanelLoad;                            // "กำลัง Load ข้อมูล ..."
    instock::Toolbar *m_toolbar;                  // PanelTool: document buttons, paging, help
    QStackedWidget *PageControl1;                 // main page, document search, party search
    QWidget *MainPage;                            // header, lines and totals
    instock::HeaderPanel *m_header;               // PanelHeader
    instock::LineEntry *m_entry;                  // Panel8: the line-entry panel
    instock::LinesPanel *m_lines;                 // line buttons, the entry panel, the line grid
    instock::TotalsBar *m_totals;                 // PanelTotals
    instock::SearchPage *m_search;                // Inv_Seek: document search page
    instock::PartyPage *m_party;                  // PartyPage: party search page
    instock::AuthorisationPanel *m_authorisation; // Panel17: authorisation of line changes
    instock::PricePanel *m_prices;                // Panel18: earlier prices of the line
};
