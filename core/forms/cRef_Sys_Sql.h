#pragma once
// The system-options form: the settings rows servsys and norvasys and this PC's station files.

#include "core/EditMode.h"
#include "db/Connection.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace db
{
class Query;
}

class TRef_Sys_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget *parent = nullptr);
    ~TRef_Sys_Sql() override;

    // Toolbar: edit, refresh, cancel, save, close; help video.
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QToolButton *Image1;
    // Prefixes 1 to 4, print offsets top and left, label offsets top and left, drawer port,
    // heading word, the hidden remark.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11;
    // Receipt layout, screening slip, appointment slip, receipt paper, tax mode, logo, member
    // card, patient codes, language, appearance (hidden), patient flow (hidden).
    QGroupBox *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5, *RadioGroup6,
        *RadioGroup7, *RadioGroup8, *RadioGroup9, *RadioGroup10, *RadioGroup11;
    db::Query *Query1; // servsys
    db::Query *Query2; // norvasys

    QString mode() const { return editModeText(m_mode); } // the tests' text
    EditMode editMode() const { return m_mode; }
    // The choice (position of the checked button, -1 for none) of a radio group.
    int choice(QGroupBox *radioGroup) const;

public slots:
    void SpeedButton1Click(); // edit
    void SpeedButton2Click(); // refresh
    void SpeedButton3Click(); // cancel
    void SpeedButton4Click(); // save
    void SpeedButton5Click(); // close
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void loadFields();
    void setMode(EditMode mode);
    void save();
    void writeStationFiles();
    void reloadStationValues();

    db::Connection m_conn;
    EditMode m_mode = EditMode::Normal;
    QString m_servNo;
    bool m_firstActivation = true;
};
