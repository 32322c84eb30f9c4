#pragma once
// The drug-label panel of the station frame (Panel4): twelve positions, each filled with the
// drug line chosen in the line grid when its box is ticked, the sheet's offsets, and the print
// that hands everything to the station's label sheet through the label slots. A position
// keeps the product, lot and details text of the line it was given.

#include <QObject>
#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace stations
{

class StationFrame;

// The frame's controls that belong to the label panel.
struct LabelParts {
    QPushButton *open; // Button7, beside the line commands
    QPushButton *back; // Button30, placed on the panel here
    QTableView *grid;  // the visit's lines (DBGrid2): a click chooses the line
    QWidget *panel;    // the panel (Panel4), filled and placed here
};

class LabelPanel : public QObject
{
    Q_OBJECT
public:
    LabelPanel(StationFrame *frame, const LabelParts &parts);

    struct Choice {
        QString patient, age, product, lot, details;
    };
    const Choice &currentChoice() const { return m_choice; }
    Choice position(int k) const { return m_positions.at(k); }
    // The sheet class this station prints on.
    QString sheetClass() const;

public slots:
    void Button7Click();                             // open the panel
    void DBGrid2CellClick(const QModelIndex &index); // choose a line
    void CheckBoxClick(int position);                // CheckBox31Click ... CheckBox47Click
    void Button23Click();                            // print
    void Button30Click();                            // back

public:
    std::array<QCheckBox *, 13> ticks{}; // CheckBox31 ... CheckBox47 by position (0 unused)
    std::array<QLineEdit *, 13> codes{}; // Edit331 ... Edit347
    QLineEdit *Edit28 = nullptr, *Edit29 = nullptr;
    QLineEdit *Edit42 = nullptr; // details; none at the counter
    QPushButton *Button23 = nullptr, *ButtonOneLabel = nullptr;

private:
    void buildPanel();
    void chooseLine(int row);
    QString addressLine() const;
    bool hasDetails() const;

    StationFrame *m_frame;
    LabelParts m_parts;
    Choice m_choice;
    QString m_patient, m_age; // of the last tick
    std::array<Choice, 13> m_positions{};
};

} // namespace stations
