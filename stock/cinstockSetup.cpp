// The stock-receipt form: the one-time set-up at the first activation, the captions of the
// document kind and the English captions.
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stock/InstockStore.h"
#include "stock/TradeKinds.h"
#include "stock/cinstock.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>

// ---- set-up ----

void Tinstock::showEvent(QShowEvent *event)
{
    // QWidget's own handling comes first and runs at each show, while the set-up below runs at the
    // first one alone.
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    // Cleared before the set-up starts, so a show event that arrives during it, or after it failed
    // part way, does not start it again.
    m_firstActivation = false;
    ui::guard([this] { FormActivate(); });
}

// The order matters here: the captions come first, then the kind, then the store that depends on
// the kind, then the count, and last the list that depends on them all. m_kind in particular has
// to be settled before applyKind and the party query use it.
void Tinstock::FormActivate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack in Qt, so the one pushed above needs exactly one restore. The scope
    // guard does it on each way out, an exception included.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Panel17->hide();
    Panel8->hide();
    setHeaderReadOnly(true);
    setProperty("Tag", my_instock_mode);
    if (english())
        applyEnglishCaptions();

    QSqlDatabase db = m_conn.db();
    const QSqlRecord nor =
        db::Query::selectOne(db, QStringLiteral("select Have_Vat, Type_Vat, OF_NO from norvasys"));
    // The fields are read by position, in the order of the select: 0 is Have_Vat, 1 is Type_Vat, 2
    // is OF_NO. A change to the select has to keep these indexes in step.
    m_haveVat = nor.value(0).toString();
    m_typeVat = nor.value(1).toString();
    m_heads = trade::readSeriesHeads(db);
    m_kind = trade::kindOfMode(my_instock_mode, m_haveVat);
    // A mode that leads to no known kind is handled as kind 3. That also keeps the index into
    // m_heads valid, since kinds count from 1 and the array from 0: kind 3 takes m_heads[2].
    if (!trade::isKnownKind(m_kind))
        m_kind = 3;
    main_doc_kind = m_kind;
    m_store = std::make_unique<instock::Store>(db, m_kind, m_heads[size_t(m_kind - 1)], m_typeVat);
    m_headerMode = EditMode::Normal;
    // Levels 1, 2 and 3 may edit; level 0 and levels from 4 upwards may not.
    m_editAuthorised = main_user_level >= 1 && main_user_level <= 3;

    m_count = m_store->countSeries();
    m_position = 0;
    const QSqlRecord scale = db::Query::selectOne(
        db, QStringLiteral("select SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 from scale"));
    for (int i = 0; i < 5; ++i)
        m_scale[i] = scale.value(i).toDouble();

    // The length is tested as well as the range because the comparison is textual: "25" also sorts
    // between "1" and "5". With "3" the picture looked for is pict_branch3.jpg, and Image1 stays
    // as it was when that file does not exist.
    const QString office = nor.value(2).toString().trimmed();
    if (office.size() == 1 && office >= QLatin1String("1") && office <= QLatin1String("5")) {
        const QString picture = my_app_path + QStringLiteral("pict_branch%1.jpg").arg(office);
        if (QFile::exists(picture))
            Image1->setPixmap(QPixmap(picture));
    }

    // Runs after applyEnglishCaptions and sets captions by kind over the general ones. It takes
    // the window title from the form when the kind has none of its own.
    applyKind();
    PageControl1->setCurrentWidget(MainPage);
    Panel8->hide();
    ComboBox1->clear();
    ComboBox1->addItems(english() ? CreditTermLabelsEnglish() : CreditTermLabels());
    // Blanked after the items are added, not before: filling an empty combo box makes its first
    // item the current one, which would then show as a chosen credit term.
    ComboBox1->setEditText(QStringLiteral("    "));
    // A table name cannot be a bound parameter of a query, so it is put into the text. It comes
    // from the kind's own entry, not from anything typed.
    QueryParty->setSql(QStringLiteral("select cust_no, cust_name from %1 order by cust_name")
                           .arg(QLatin1String(trade::kindInfo(m_kind).partyTable)));
    QueryParty->open();
    // Only the text is set at this point; unlike the party list, the product list is not opened
    // during the set-up.
    QueryProduct->setSql(
        QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_no"));

    // Positions count from 0, so the form opens on the last document of the series: with 12
    // documents that is position 11. An empty series passes 0.
    loadList(m_count > 0 ? m_count - 1 : 0);
    setBrowsing();
    PanelTool->show();
    PageControl1->show();
    PanelLoad->hide();
    // Comes last, once the real panels are shown and the loading panel is hidden, because the size
    // is worked out from the window as it then stands.
    fitIntoWorkArea();
}

void Tinstock::fitIntoWorkArea()
{
    // Sized only now: until the set-up ends only the loading label shows, and the child window
    // would shrink to it. The form takes its designed size, within the main window's client area.
    chrome::placeFixed(this, QPoint(0, 0));
    // Outside an MDI area there is no child window to size, and the fixed placing above is all
    // that happens.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    // What the child window adds around the form: its title bar and borders.
    const QSize frame = sub->size() - size();
    const QSize room = sub->mdiArea()->viewport()->size() - QSize(sub->x(), sub->y());
    // The designed size plus the frame is cut to the room left in the area, but never below the
    // present size. With 1000 x 700 designed, a frame of 16 x 40 and room for 900 x 800, the
    // result is 900 x 740, provided the window is not already larger.
    sub->setFixedSize((designedSize + frame).boundedTo(room).expandedTo(sub->size()));
}

// Title and print caption start from what the form shows now, so a kind without a case of its own
// leaves both unchanged.
void Tinstock::applyKind()
{
    const bool receiptOrOrder = m_kind >= 3 && m_kind <= 8;
    QString title = windowTitle();
    QString print = SpeedButton9->text();
    switch (m_kind) {
    case 3:
        title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ");
        print = QStringLiteral("ใบนำเข้า");
        break;
    case 4:
        title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม");
        print = QStringLiteral("ใบนำเข้า");
        break;
    case 5:
    case 6:
        title = english() ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อสินค้า");
        print = english() ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อ");
        break;
    case 7:
    case 8:
        title = english() ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา");
        print = english() ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา");
        if (!english()) {
            LabelParty->setText(QStringLiteral("รหัสผู้ซื้อ"));
            LabelName->setText(QStringLiteral("ชื่อผู้ซื้อ"));
            LabelRef->setText(QStringLiteral("อ้างถึง"));
        }
        break;
    default:
        break;
    }
    setWindowTitle(title);
    SpeedButton9->setText(print);
    // The overall discount: typed only on kinds without VAT; its result shows except on kind 4.
    const bool discountInput = !trade::withVat(m_kind);
    LabelDisc->setVisible(discountInput);
    DBEdit6->setVisible(discountInput);
    Label18->setVisible(m_kind != 4);
    Label19->setVisible(m_kind != 4);
    const bool taxShown = trade::withVat(m_kind) && m_kind <= 4;
    Label60->setVisible(taxShown);
    Label16->setVisible(taxShown);
    Label62->setVisible(taxShown);
    if (receiptOrOrder) {
        SpeedButton10->setText(QStringLiteral("------"));
        SpeedButton7->setText(QStringLiteral("------"));
        SpeedButton10->hide();
        SpeedButton7->hide();
        // The selector names the panel itself, so the colour does not spread to the buttons inside
        // it as a bare background rule would.
        PanelTool->setStyleSheet(QStringLiteral("#PanelTool { background: silver; }"));
    }
}

void Tinstock::applyEnglishCaptions()
{
    // The ampersand marks the shortcut letter: "&Add" answers to Alt+A and "E&xit" to Alt+X.
    // Letters on the same page should stay distinct.
    SpeedButton1->setText(QStringLiteral("&Add"));
    SpeedButton4->setText(QStringLiteral("&Edit"));
    SpeedButton3->setText(QStringLiteral("&Delete"));
    SpeedButton6->setText(QStringLiteral("&Cancel"));
    Button88->setText(QStringLiteral("&Post"));
    SpeedButton2->setText(QStringLiteral("E&xit"));
    Button10->setText(QStringLiteral("&Search"));
    Button26->setText(QStringLiteral("?"));
    BitBtn1->setText(QStringLiteral("&1.Add"));
    BitBtn3->setText(QStringLiteral("&2.Edit"));
    BitBtn2->setText(QStringLiteral("&3.Delete"));
    LabelParty->setText(QStringLiteral("Supplier No."));
    LabelName->setText(QStringLiteral("Supplier Name"));
    LabelRef->setText(QStringLiteral("Referenace"));
    LabelDisc->setText(QStringLiteral("Sum Discount"));
    // Matched to m_headerLabels by position alone, so both lists have to keep the same order. The
    // loop ends with the shorter one.
    const QStringList others{QStringLiteral("Address"),   QStringLiteral("Province"),
                             QStringLiteral("Zip"),       QStringLiteral("Tel"),
                             QStringLiteral("Fax"),       QStringLiteral("Bill No."),
                             QStringLiteral("Bill Date"), QStringLiteral("Credit"),
                             QStringLiteral("Due Date"),  QStringLiteral("Sales")};
    for (int i = 0; i < m_headerLabels.size() && i < others.size(); ++i)
        m_headerLabels[i]->setText(others[i]);
    Label54->setText(QStringLiteral("Sum"));
    Label18->setText(QStringLiteral("Discount Bath"));
    Label60->setText(QStringLiteral("Tax"));
    Label62->setText(QStringLiteral("Bath"));
    Label61->setText(QStringLiteral("Grand Total"));
    Button24->setText(QStringLiteral("Show All"));
    Button25->setText(QStringLiteral("Process"));
    Button6->setText(QStringLiteral("Exit"));
    LabelSeek->setText(QStringLiteral("Search ..."));
    RadioGroup3->setTitle(QStringLiteral(" Search By "));
    const QStringList seekItems{QStringLiteral("Bill No"), QStringLiteral("Date"),
                                QStringLiteral("Supplier Name")};
    // The radio buttons are fetched by id, so the group needs ids 0 to 2 in the order of
    // seekItems. The same three texts serve as column titles below.
    for (int i = 0; i < seekItems.size(); ++i)
        RadioGroup3Buttons->button(i)->setText(seekItems[i]);
    // Sets the whole column list anew, so the field names have to be given again although only the
    // titles differ by language.
    SeekModel->setColumns({{"inv_no", seekItems[0], {}, 140},
                           {"inv_date", seekItems[1], {}, 110},
                           {"cust_name", seekItems[2], {}, 380}});
    Button7->setText(QStringLiteral("Use Data"));
    Button3->setText(QStringLiteral("Cancel"));
    RadioGroup2->setTitle(QStringLiteral("Search"));
    RadioGroup2Buttons->button(0)->setText(QStringLiteral("Supplier No."));
    RadioGroup2Buttons->button(1)->setText(QStringLiteral("Supplier Name"));
    PartyModel->setColumns({{"cust_no", QStringLiteral("Supplier No"), {}, 120},
                            {"cust_name", QStringLiteral("Supplier Name"), {}, 380}});
    // The line-entry panel.
    RadioGroup1->setTitle(QStringLiteral("Search"));
    RadioGroup1Buttons->button(0)->setText(QStringLiteral("Product No."));
    RadioGroup1Buttons->button(1)->setText(QStringLiteral("Product Name"));
    RadioGroup1Buttons->button(2)->setText(QStringLiteral("Group"));
    LabelSearch->setText(QStringLiteral("Search"));
    LabelLot->setText(QStringLiteral("Lot No./SN"));
    Button23->setText(QStringLiteral("Open Lot-S/N"));
    LabelDesc2->setText(QStringLiteral("Descript"));
    LabelExp->setText(QStringLiteral("Expire Date"));
    LabelWarn->setText(QStringLiteral("Buy P."));
    LabelSPrice->setText(QStringLiteral("Last Price"));
    LabelBalance->setText(QStringLiteral("Balance"));
    LabelQty->setText(QStringLiteral("Qty"));
    LabelUnit->setText(QStringLiteral("Unit"));
    LabelPrice->setText(QStringLiteral("Unit Price"));
    Button12->setText(QStringLiteral("Old Price"));
    LabelLineDisc->setText(QStringLiteral("Disc %"));
    Button2->setText(QStringLiteral("Post"));
    Button1->setText(QStringLiteral("Cancel"));
    PriceModel->setColumns({{"unit_price", QStringLiteral("Old Price"), "###,###,##0.00", 150,
                             Qt::AlignRight | Qt::AlignVCenter}});
    Button14->setText(QStringLiteral("Use"));
    Button13->setText(QStringLiteral("Cancel"));
    Image2->setText(QStringLiteral("<u>?</u> Help video"));
}
