#pragma once
// The data-folder form: edits app_path.txt of the working folder and tests the older embedded
// file in that folder.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TRef_Database : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Database(QWidget *parent = nullptr);
    ~TRef_Database() override;

    QPlainTextEdit *Memo1;
    QPushButton *Button1; // ใช้ค่า Default
    QPushButton *Button2; // บันทึกเข้าระบบ
    QPushButton *Button3; // ทดสอบการติดต่อ
    QLabel *Label1;       // result

public slots:
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void closeOlderDatabase();

    QString m_connName;
    bool m_firstActivation = true;
};
