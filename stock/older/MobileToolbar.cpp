/*
 * Lays out the form's tool bar in one row and decides what the user can press on it. Two settings
 * work independently: applyKind sets the print captions and what is visible, once the kind is
 * known, and showState sets what is enabled as the document changes between browsing and editing.
 * Clicks on the document buttons are left for the form to connect, while the navigator's clicks
 * leave through the one navigated signal.
 */
#include "stock/older/MobileToolbar.h"
#include "core/FormChrome.h"
#include "stock/TradeFormParts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace older
{

namespace
{

QToolButton *toolButton(const char *name, const QString &text)
{
    QToolButton *b = chrome::toolButton(name, text);
    b->setMinimumWidth(84);
    b->setMinimumHeight(30);
    return b;
}

} // namespace

MobileToolbar::MobileToolbar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setAutoFillBackground(true);
    // The rule names Panel2, so the silver stays on the bar itself and does not spread to its
    // child widgets. It needs the object name set above.
    setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("เพิ่ม"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("แก้ไข"));
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("ลบ"));
    SpeedButton5 = toolButton("SpeedButton5", QStringLiteral("ค้นหา"));
    SpeedButton8 = toolButton("SpeedButton8", QStringLiteral("บันทึก"));
    SpeedButton6 = toolButton("SpeedButton6", QStringLiteral("ยกเลิก"));
    // The three prints start without text; applyKind supplies it.
    SpeedButton9 = toolButton("SpeedButton9", QString());
    SpeedButton10 = toolButton("SpeedButton10", QString());
    SpeedButton7 = toolButton("SpeedButton7", QString());
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("ปิด"));
    ShapeMode = tradeform::shape("ShapeMode", 18, 18);
    row->addWidget(ShapeMode);
    for (QToolButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton8,
                           SpeedButton6, SpeedButton9, SpeedButton10, SpeedButton7})
        row->addWidget(b);
    DBNavigator1 = chrome::named(new QWidget, "DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(8, 0, 8, 0);
    const QStringList navCaptions{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                  QStringLiteral(">|"), QStringLiteral("Refresh")};
    const QStringList navNames{QStringLiteral("nbFirst"), QStringLiteral("nbPrior"),
                               QStringLiteral("nbNext"), QStringLiteral("nbLast"),
                               QStringLiteral("nbRefresh")};
    // The loop index is both the position in the two lists and the Navigation value, so lists and
    // enum must keep the same order: the third button sends 2, which is Next.
    for (int i = 0; i < navCaptions.size(); ++i) {
        auto *b = new QPushButton(navCaptions[i]);
        b->setObjectName(navNames[i]);
        b->setAutoDefault(false);
        b->setFixedWidth(i == Refresh ? 64 : 32);
        nav->addWidget(b);
        // The index is captured by value, because the handler runs long after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] { emit navigated(i); });
    }
    row->addWidget(DBNavigator1);
    row->addStretch(1);
    Image1 = chrome::named(new QLabel, "Image1");
    Image1->setFixedSize(60, 34);
    Image1->setScaledContents(true);
    row->addWidget(Image1);
    // Added after the stretch, so that it stands at the right end, apart from the editing buttons.
    row->addWidget(SpeedButton2);
}

// Nothing is remembered here, so the caller passes the whole state at each change. Save and cancel
// are enabled exactly when the other buttons are not, and a document must be shown for edit,
// delete and the prints.
void MobileToolbar::showState(EditMode headerMode, bool browsing, bool shown, int kind)
{
    const QString colour = headerMode == EditMode::Add    ? QStringLiteral("blue")
                           : headerMode == EditMode::Edit ? QStringLiteral("green")
                                                          : QStringLiteral("yellow");
    ShapeMode->setStyleSheet(QStringLiteral("background: %1;").arg(colour));
    SpeedButton1->setEnabled(browsing);
    SpeedButton2->setEnabled(browsing);
    SpeedButton3->setEnabled(browsing && shown);
    SpeedButton4->setEnabled(browsing && shown);
    SpeedButton5->setEnabled(browsing);
    SpeedButton6->setEnabled(!browsing);
    SpeedButton8->setEnabled(!browsing);
    DBNavigator1->setEnabled(browsing);
    SpeedButton9->setEnabled(browsing && shown);
    // While a stored document is browsed, kind 1 offers the first two prints, kind 2 all three,
    // and the kinds above 2 only the first.
    SpeedButton10->setEnabled(browsing && shown && kind <= 2);
    SpeedButton7->setEnabled(browsing && shown && kind == 2);
}

// The captions are read as UTF-8. Visible does not mean usable: an extra print can be shown here
// and still be disabled by showState, as for kind 3.
void MobileToolbar::applyKind(const char *print9, const char *print10, const char *print7,
                              bool extraPrintsShown, bool managers)
{
    SpeedButton9->setText(QString::fromUtf8(print9));
    SpeedButton10->setText(QString::fromUtf8(print10));
    SpeedButton7->setText(QString::fromUtf8(print7));
    SpeedButton10->setVisible(extraPrintsShown);
    SpeedButton7->setVisible(extraPrintsShown);
    SpeedButton3->setVisible(managers);
    SpeedButton4->setVisible(managers);
}

void MobileToolbar::showPicture(const QString &path)
{
    // Without the file the label keeps what it had. The picture is stretched to the label's fixed
    // size, whatever its proportions.
    if (QFileInfo::exists(path))
        Image1->setPixmap(QPixmap(path));
}

} // namespace older
