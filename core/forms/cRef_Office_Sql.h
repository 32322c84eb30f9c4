#pragma once
// The clinic header form: name, tax id, address and contacts of the norvasys row, and the logo.

#include "core/EditMode.h"
#include "db/Connection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace db
{
class Query;
}

class TRef_Office_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget *parent = nullptr);

    // Toolbar: edit, refresh, cancel, save, close; help video.
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QToolButton *Image2;
    // Name, tax id, address 1, address 2, province, postcode, telephone, fax, e-mail, and the
    // hidden office number.
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8,
        *DBEdit9, *DBEdit10;
    QLabel *Image1; // the logo
    db::Query *Query1;

    QString mode() const { return editModeText(m_mode); } // the tests' text
    EditMode editMode() const { return m_mode; }

public slots:
    void FormActivate();
    void SpeedButton1Click(); // edit
    void SpeedButton2Click(); // refresh
    void SpeedButton3Click(); // cancel
    void SpeedButton4Click(); // save
    void SpeedButton5Click(); // close
    void Image2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillFields();
    void setMode(EditMode mode);
    QList<QLineEdit *> fields() const;

    db::Connection m_conn;
    EditMode m_mode = EditMode::Normal;
    QString m_ofNo;
    bool m_firstActivation = true;
};
