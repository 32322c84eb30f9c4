#pragma once
// The about box: product, version, the licence text and this PC's IPv4 addresses.

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

class TAboutMe : public QWidget
{
    Q_OBJECT
public:
    explicit TAboutMe(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4; // product, subtitle, version, addresses
    QPlainTextEdit *Memo1;
    QToolButton *Image1; // close

    // Every IPv4 address of the PC's network interfaces, loopback left out.
    static QStringList ipv4Addresses();

public slots:
    void FormActivate();
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};
