#pragma once
// The database tools: repair (integrity check and index rebuild) and compaction of the older
// embedded file dat_clinic.abs.

#include <QWidget>

class QLineEdit;
class QPushButton;

class Tdata_serv_tools : public QWidget
{
    Q_OBJECT
public:
    explicit Tdata_serv_tools(QWidget *parent = nullptr);
    ~Tdata_serv_tools() override;

    QLineEdit *DBEdit1;   // clinic name of the older file
    QPushButton *Button1; // Compact
    QPushButton *Button2; // Repair
    QPushButton *Button3; // เลิก

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Tool { Compact, Repair };
    void run(Tool tool);
    bool openOlder();
    void closeOlder();

    QString m_connName;
    bool m_firstActivation = true;
};
