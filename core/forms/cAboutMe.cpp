/*
 * Builds an about box whose texts are filled in at each show, not in the constructor. showEvent
 * calls FormActivate, which reads the licence file and lists the addresses, and then centres the
 * window on the first show only.
 */
#include "core/forms/cAboutMe.h"
#include "core/FormChrome.h"
#include "core/TextFiles.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QToolButton>

using chrome::named;

TAboutMe::TAboutMe(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutMe"));
    Label1 = named(new QLabel, "Label1");
    Label2 = named(new QLabel, "Label2");
    Label3 = named(new QLabel, "Label3");
    Label4 = named(new QLabel, "Label4");
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    Label1->setFont(big);
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("X"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Image1, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(Label2, 1, 0, 1, 2);
    layout->addWidget(Label3, 2, 0, 1, 2);
    layout->addWidget(Memo1, 3, 0, 1, 2);
    layout->addWidget(Label4, 4, 0, 1, 2);
    connect(Image1, &QToolButton::clicked, this, &TAboutMe::Image1Click);
}

QStringList TAboutMe::ipv4Addresses()
{
    QStringList out;
    // IPv6 entries are dropped too. A PC without a network gives an empty list, and Label4 then
    // shows just its prefix.
    for (const QHostAddress &a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            out << a.toString();
    return out;
}

void TAboutMe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
    // Comes after FormActivate, so the texts are in place before the window is centred; later
    // shows do not move it.
    if (!m_placed) {
        m_placed = true;
        chrome::centreFixed(this);
    }
}

void TAboutMe::FormActivate()
{
    ui::guard([this] {
        // The file is looked up in the current directory, not in my_app_path. It is read first, so
        // when that fails the title and labels below are not set in this pass.
        Memo1->setPlainText(
            textfiles::readWhole(QDir::current().filePath(QStringLiteral("Harnvale50LC.txt"))));
        setWindowTitle(QStringLiteral("Quorvane"));
        Label1->setText(QStringLiteral("Talbex Harnvale"));
        Label2->setText(QStringLiteral("โปรแกรมบริหารสถานพยาบาล"));
        Label3->setText(QStringLiteral("VER 5.3"));
        Label4->setText(QStringLiteral("IP ") + ipv4Addresses().join(QLatin1Char('\n')));
    });
}

void TAboutMe::Image1Click()
{
    close();
}
