/*
 * Builds the form's button row and switches it between two states. showBrowsing enables buttons
 * from the user's rights, the loaded document and the position in the series, while showEntry
 * leaves only save and cancel usable. Button22 is outside showBrowsing, so after an entry it stays
 * disabled until allowRefresh(true) is called. Captions come from two places: applyEnglish sets
 * the fixed ones and applyKind the print button's, so a change of language needs both.
 */
#include "stock/receipt/Toolbar.h"
#include "core/FormChrome.h"
#include "core/Shell.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace instock
{

namespace
{

// The width is a minimum, so short captions get equal buttons and a longer one can still widen its
// own.
QToolButton *toolButton(const char *name, const QString &text)
{
    QToolButton *b = chrome::toolButton(name, text);
    b->setMinimumWidth(78);
    return b;
}

} // namespace

Toolbar::Toolbar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelTool"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("เพิ่ม"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("แก้ไข"));
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("ลบ"));
    SpeedButton6 = toolButton("SpeedButton6", QStringLiteral("ไม่บันทึก"));
    Button88 = toolButton("Button88", QStringLiteral("บันทึก"));
    SpeedButton5 = toolButton("SpeedButton5", QStringLiteral("ค้นหา"));
    SpeedButton9 = toolButton("SpeedButton9", QStringLiteral("ใบนำเข้า"));
    SpeedButton10 = toolButton("SpeedButton10", QStringLiteral("ใบเสร็จ/ใบกำกับ"));
    // The doubled ampersand shows as a single one; a lone ampersand would mark a shortcut letter,
    // as in the captions of applyEnglish.
    SpeedButton7 = toolButton("SpeedButton7", QStringLiteral("เอกสาร&&ชุด"));
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("ออก"));
    for (QToolButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton6, Button88,
                           SpeedButton5, SpeedButton9, SpeedButton10, SpeedButton7, SpeedButton2})
        row->addWidget(b);
    row->addSpacing(16);
    Button20 = tradeform::button("Button20", QStringLiteral("[<"));
    Button18 = tradeform::button("Button18", QStringLiteral("<"));
    Button19 = tradeform::button("Button19", QStringLiteral(">"));
    Button21 = tradeform::button("Button21", QStringLiteral(">]"));
    Button22 = tradeform::button("Button22", QStringLiteral("Refresh"));
    for (QPushButton *b : {Button20, Button18, Button19, Button21}) {
        b->setFixedWidth(36);
        row->addWidget(b);
    }
    row->addWidget(Button22);
    row->addStretch(1);
    Image2 = chrome::named(new QLabel(QStringLiteral("<u>?</u> วิดีโอช่วยเหลือ")), "Image2");
    // A QLabel has no clicked signal, so a ControlEvents object owned by the bar turns the mouse
    // click into Image2Click.
    Image2->setCursor(Qt::PointingHandCursor);
    (new tradeform::ControlEvents(this))->onClick(Image2, [this] { Image2Click(); });
    row->addWidget(Image2);
}

void Toolbar::showBrowsing(const Browsing &s)
{
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton9})
        b->setEnabled(true);
    // Missing rights hide edit and delete altogether, while the state of the series only greys
    // them. Edit needs a loaded document; delete needs a series that is not empty.
    SpeedButton4->setVisible(s.mayChange);
    SpeedButton3->setVisible(s.mayChange);
    SpeedButton4->setEnabled(s.loaded);
    SpeedButton3->setEnabled(s.count > 0);
    Button88->setEnabled(false);
    SpeedButton6->setEnabled(false);
    const bool any = s.count > 0;
    for (QPushButton *b : {Button20, Button18, Button19, Button21})
        b->setEnabled(any);
    // This narrows the enabling done by the loop above, so it must come after it. With count 5,
    // position 0 disables Button18 and position 4 disables Button19, since 4 < 4 fails; the
    // buttons for the two ends stay enabled at both.
    Button18->setEnabled(any && s.position > 0);
    Button19->setEnabled(any && s.position < s.count - 1);
    SpeedButton10->setEnabled(s.kind == 2 && s.loaded);
}

void Toolbar::showEntry()
{
    for (QToolButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5,
                           SpeedButton9, SpeedButton10, SpeedButton7})
        b->setEnabled(false);
    Button88->setEnabled(true);
    SpeedButton6->setEnabled(true);
    for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22})
        b->setEnabled(false);
}

void Toolbar::allowRefresh(bool allowed)
{
    Button22->setEnabled(allowed);
}

void Toolbar::applyKind(int kind, bool english)
{
    // Starting from the present caption leaves it unchanged for kinds outside 3 to 8.
    QString print = SpeedButton9->text();
    switch (kind) {
    case 3:
    case 4:
        print = QStringLiteral("ใบนำเข้า");
        break;
    case 5:
    case 6:
        print = english ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อ");
        break;
    case 7:
    case 8:
        print = english ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา");
        break;
    default:
        break;
    }
    SpeedButton9->setText(print);
    // This works one way: nothing here shows the two buttons again or removes the silver
    // background, so a bar given one of these kinds keeps that look.
    if (kind >= 3 && kind <= 8) {
        SpeedButton10->setText(QStringLiteral("------"));
        SpeedButton7->setText(QStringLiteral("------"));
        SpeedButton10->hide();
        SpeedButton7->hide();
        // The selector matches the object name set in the constructor, so the colour applies to
        // the bar and not to its buttons.
        setStyleSheet(QStringLiteral("#PanelTool { background: silver; }"));
    }
}

void Toolbar::applyEnglish()
{
    SpeedButton1->setText(QStringLiteral("&Add"));
    SpeedButton4->setText(QStringLiteral("&Edit"));
    SpeedButton3->setText(QStringLiteral("&Delete"));
    SpeedButton6->setText(QStringLiteral("&Cancel"));
    Button88->setText(QStringLiteral("&Post"));
    SpeedButton2->setText(QStringLiteral("E&xit"));
    Image2->setText(QStringLiteral("<u>?</u> Help video"));
}

void Toolbar::Image2Click()
{
    ui::guard([] { shell::open(QStringLiteral("help_clinic\\hv_in_stock.mp4")); });
}

} // namespace instock
