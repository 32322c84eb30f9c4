#pragma once
// The line panel of the station frame: the entry panel Panel7 with its product search and
// pick, the available quantity of the line, and the add, edit, delete and save commands of a
// visit's lines. Each save runs the stock test, the line write and the visit's re-total in one
// transaction (VisitLinesStore); the totals panel then shows the lines' figures.

#include "core/EditMode.h"
#include "stations/frame/VisitTotals.h"

#include <QObject>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

namespace stations
{

class StationFrame;

// The frame's controls that belong to the line panel.
struct LineParts {
    QTableView *grid;    // the visit's lines (DBGrid2)
    QWidget *commands;   // the line commands' strip (Panel5)
    QToolButton *add;    // SpeedButton3
    QToolButton *edit;   // SpeedButton10
    QToolButton *remove; // SpeedButton11
    QWidget *entryPanel; // the entry panel (Panel7), filled and placed here
};

class VisitLines : public QObject
{
    Q_OBJECT
public:
    VisitLines(StationFrame *frame, const LineParts &parts);

    QString lineMode() const { return editModeText(m_lineMode); }
    const LineTotals &lineTotals() const { return m_lineTotals; }

    void OpenLineEntry();
    // Recomputes the lines' figures of the listed visit and shows them in the totals panel.
    void SumLineTotals();
    // Re-reads the listed visit's lines, the last one current, and shows their totals.
    void reloadLines();
    // The entry closed and its search boxes and the line commands usable again, the lines
    // re-read.
    void backToLines();

public slots:
    void SpeedButton3Click();  // add
    void SpeedButton10Click(); // edit
    void SpeedButton11Click(); // delete
    void Button17Click();      // save
    void Button16Click();      // close the panel
    void Button28Click();      // re-read the product list
    void RadioGroup4Click();
    void Edit20Change();
    void DBGrid5CellClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QLineEdit *Edit20 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit25 = nullptr,
              *Edit24 = nullptr, *Details = nullptr; // Details: Edit17, Edit43 or none
    QGroupBox *RadioGroup4 = nullptr;
    QButtonGroup *searchMode = nullptr;
    QTableView *DBGrid5 = nullptr;
    QLabel *Label54 = nullptr, *Label57 = nullptr;
    QPushButton *Button17 = nullptr, *Button16 = nullptr, *Button28 = nullptr;
    db::Query *List_Part = nullptr, *Query_Accessory = nullptr;

private:
    enum class PickFrom { SearchBox, List };
    void buildPanel();
    void placePanel();
    bool byName() const;
    void openProductList();
    void pickProduct(PickFrom from);
    void showAvailable();
    void SaveVisitLine();
    // The box's number by read (amountOf, quantityOf); refused: the focus goes to the box.
    double numberOf(QLineEdit *box, double (*read)(const QString &));
    void clearEntry(); // the add command's empty panel
    void closePanel();
    void setLineCommandsEnabled(bool enabled);
    // The product the search box names, taken into the line state; false when there is none.
    bool takeSearchedProduct();
    // The lot of the picked product: the edited line's own, the product's default, or none.
    void takeLot(const QString &lotDefault);

    StationFrame *m_frame;
    LineParts m_parts;
    db::QueryModel *m_productModel = nullptr;
    EditMode m_lineMode = EditMode::Normal;
    // The line state of the open panel.
    QString m_code, m_name, m_group, m_stockFlag, m_lot, m_oldCode;
    QString m_oldLot; // the edited line's own lot
    double m_oldQty = 0;
    qint64 m_lineKey = 0;
    LineTotals m_lineTotals;
};

} // namespace stations
