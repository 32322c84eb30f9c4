/*
 * Builds the trade document window and sets it up for the one kind it will handle. The constructor
 * creates the panels around the shared m_document and connects their signals, but the tool bar
 * stays locked. The first show event runs FormActivate, which opens the older file, works out the
 * kind, gives the model its store and only then fills captions and list. If that ends without a
 * store, the window closes itself. Afterwards the panels' signals switch pages, reload the list or
 * recompute the totals.
 */
#include "stock/older/cmobile_service.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/OlderFile.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/older/MobileToolbar.h"
#include "stock/older/MobileTotalsBar.h"

#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

Tmobile_service::Tmobile_service(QWidget *parent)
    : QWidget(parent), Database1(my_abs_file, QStringLiteral("d_m_service"))
{
    setObjectName(QStringLiteral("Tmobile_service"));
    // The header panel does not exist yet. The lambda looks m_header up at each call, so it may be
    // set here but must not be called before buildControls has run.
    m_document.overallDiscount = [this] { return m_header->overallDiscount(); };
    // Room for the line panel, which floats over the header and the grid.
    setMinimumSize(1080, 620);
    // The panels must exist before connectPanels, which uses their pointers.
    buildControls();
    connectPanels();
    // The set-up of the first activation decides the kind; until then nothing is offered.
    m_toolbar->setEnabled(false);
}

Tmobile_service::~Tmobile_service()
{
    // The store was given a handle of this connection, so it is dropped before the connection
    // closes.
    m_document.model.setStore(nullptr);
    Database1.close();
}

QString Tmobile_service::missingFileMessage()
{
    return olderfile::missingMessage(QStringLiteral("จึงเปิดหน้าจอนี้ไม่ได้"));
}

// ---- building ----

void Tmobile_service::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    m_toolbar = new older::MobileToolbar;
    outer->addWidget(m_toolbar);
    PageControl1 = named(new QStackedWidget, "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    auto *main = new QVBoxLayout(TabSheet1);
    main->setContentsMargins(0, 0, 0, 0);
    m_header = new older::MobileHeaderPanel(m_document, &Database1);
    q_master = named(new db::Query(&Database1, this), "q_master");
    main->addWidget(m_header);
    // Created before the lines panel, whose constructor takes it. It has no parent until the end
    // of this method.
    m_entry = new older::MobileLineEntry(m_document, &Database1);
    m_lines = new older::MobileLinesPanel(m_document, &Database1, m_entry);
    main->addWidget(m_lines, 1);
    m_totals = new older::MobileTotalsBar;
    main->addWidget(m_totals);
    m_search = new older::MobileSearchPage(m_document, &Database1);
    m_party = new older::MobilePartyPage(m_document, &Database1);
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(m_search);
    PageControl1->addWidget(m_party);
    outer->addWidget(PageControl1, 1);
    // The line panel floats over the pages: it comes after them, so that it lies on top and
    // ends the focus chain.
    m_entry->setParent(this);
}

void Tmobile_service::connectPanels()
{
    using older::MobileToolbar;
    using tradeform::onSignal;
    MobileToolbar *t = m_toolbar;
    onSignal(this, t->SpeedButton1, &QToolButton::clicked, &Tmobile_service::SpeedButton1Click);
    onSignal(this, t->SpeedButton4, &QToolButton::clicked, &Tmobile_service::SpeedButton4Click);
    onSignal(this, t->SpeedButton8, &QToolButton::clicked, &Tmobile_service::SpeedButton8Click);
    onSignal(this, t->SpeedButton6, &QToolButton::clicked, &Tmobile_service::SpeedButton6Click);
    onSignal(this, t->SpeedButton3, &QToolButton::clicked, &Tmobile_service::SpeedButton3Click);
    onSignal(this, t->SpeedButton2, &QToolButton::clicked, &Tmobile_service::SpeedButton2Click);
    onSignal(this, t->SpeedButton5, &QToolButton::clicked, &Tmobile_service::SpeedButton5Click);
    onSignal(this, t->SpeedButton9, &QToolButton::clicked, &Tmobile_service::SpeedButton9Click);
    onSignal(this, t->SpeedButton10, &QToolButton::clicked, &Tmobile_service::SpeedButton10Click);
    onSignal(this, t->SpeedButton7, &QToolButton::clicked, &Tmobile_service::SpeedButton7Click);
    connect(t, &MobileToolbar::navigated, this,
            [this](int navigation) { ui::guard([&] { navigate(navigation); }); });
    connect(q_master, &db::Query::currentChanged, this,
            [this] { ui::guard([this] { Data_MasterDataChange(); }); });

    // The tool bar is hidden while a party is looked up, so the document cannot be saved or
    // cancelled from that page. Both ways out, chosen and cancelled, bring it back through
    // showMainPage.
    connect(m_header, &older::MobileHeaderPanel::partySearchWanted, this, [this] {
        m_toolbar->hide();
        PageControl1->setCurrentWidget(m_party);
        m_party->open(false);
    });
    connect(m_party, &older::MobilePartyPage::chosen, this, [this](const QSqlRecord &party) {
        showMainPage();
        m_header->takePickedParty(party);
    });
    // The main page is shown first, since a field on a hidden page cannot have the keyboard focus.
    connect(m_party, &older::MobilePartyPage::cancelled, this, [this] {
        showMainPage();
        m_header->focusParty();
    });
    // An empty number, when nothing was found, makes the same call as the plain reloadList() of
    // the set-up.
    connect(m_search, &older::MobileSearchPage::back, this, [this](const QString &number) {
        showMainPage();
        reloadList(number);
    });
    // While the line panel is open the whole tool bar is locked, so the document cannot be saved,
    // left or deleted around an unfinished line.
    connect(m_lines, &older::MobileLinesPanel::entryOpened, this,
            [this] { m_toolbar->setEnabled(false); });
    connect(m_lines, &older::MobileLinesPanel::entryClosed, this,
            [this] { m_toolbar->setEnabled(true); });
    connect(m_lines, &older::MobileLinesPanel::linesChanged, this, [this] { recomputeTotals(); });
}

// ---- set-up ----

void Tmobile_service::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but the set-up runs once.
    // The flag is cleared before FormActivate, so a show event that arrives during its messages
    // does not start it a second time.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    // FormActivate reports a refusal only by returning without a store, so both results are
    // tested. The close waits for the event loop, because the window is still in the middle of
    // being shown.
    if (!ui::guard([this] { FormActivate(); }) || !m_document.model.hasStore())
        QTimer::singleShot(0, this, &QWidget::close);
}

bool Tmobile_service::openOlderFile()
{
    if (!olderfile::present()) {
        ui::message(missingFileMessage());
        return false;
    }
    // The constructor took the path as it stood then; the current value, trimmed, replaces it
    // before the connection is asked for.
    Database1.setConnString(my_abs_file.trimmed());
    Database1.db();
    return true;
}

void Tmobile_service::FormActivate()
{
    // Only a window inside an MDI area has such a parent; elsewhere the position is left alone.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(2, 1);
    // The header is locked before the first step that can return early.
    m_header->setEditable(false);
    m_document.model.setHeaderMode(EditMode::Normal);
    if (!openOlderFile())
        return;
    const QSqlDatabase d = Database1.db();
    // Trimmed because kindOfMobileMode compares exactly: mode 3 with "1 " still gives kind 4. A
    // blank setting gives 0 and ends in the message below.
    const QString fPer1 = db::Query::selectOne(d, QStringLiteral("select f_per1 from sevrsys"))
                              .value(0)
                              .toString()
                              .trimmed();
    const int kind = older::kindOfMobileMode(my_mobile_mode, fPer1);
    if (kind == 0) {
        ui::message(QStringLiteral("ยังไม่ได้กำหนดประเภทเอกสาร (โหมด %1, ระบบภาษี \"%2\")"
                                   " จึงเปิดหน้าจอนี้ไม่ได้")
                        .arg(my_mobile_mode)
                        .arg(fPer1));
        return;
    }
    const QSqlRecord nor = db::Query::selectOne(d, QStringLiteral("select * from norvasys"));
    m_line5 = nor.value(QStringLiteral("LINE5")).toString();
    // The prefix column is named after the kind, so kind 4 reads PREFIX4. A column that is not in
    // the record gives an empty prefix.
    const QString prefix = nor.value(QStringLiteral("PREFIX%1").arg(kind)).toString();
    // The store brings the kind into the model, so it must be set before applyKindCaptions asks
    // m_document for the kind.
    m_document.model.setStore(std::make_unique<older::MobileStore>(d, kind, prefix));
    applyKindCaptions();
    m_header->setUp();
    m_party->setUp();
    m_toolbar->showPicture(my_app_path + QStringLiteral("image_service2.jpg"));
    // Lifts the lock set in the constructor. Disabling the whole bar does not change the buttons'
    // own enabled states, which apply again from here.
    m_toolbar->setEnabled(true);
    reloadList();
    setToolbar(true);
}

void Tmobile_service::applyKindCaptions()
{
    // One record per layout keeps the texts and the two flags of a kind together. The texts are
    // UTF-8 literals, and "------" fills the place of a print that the kind does not offer.
    struct Captions {
        const char *title, *code, *name, *print9, *print10, *print7, *reference;
        bool discountShown, extraPrintsShown;
    };
    static const Captions sale{"ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER",
                               "รหัสลูกค้า",
                               "ชื่อลูกค้า",
                               "ใบส่งของ",
                               "ใบเสร็จ",
                               "------",
                               "อ้างถึงใบสั่งซื้อ",
                               true,
                               true};
    static const Captions saleVat{"ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ",
                                  "รหัสลูกค้า",
                                  "ชื่อลูกค้า",
                                  "ใบส่งสินค้า/กำกับ",
                                  "ใบเสร็จ/กำกับ",
                                  "เอกสารชุด",
                                  "อ้างถึงใบสั่งซื้อ",
                                  false,
                                  true};
    static const Captions buy{"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ",
                              "รหัสผู้ขาย",
                              "ชื่อผู้ขาย",
                              "ใบสั่งซื้อ",
                              "------",
                              "------",
                              "อ้างถึง",
                              true,
                              true};
    static const Captions buyVat{"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                 "รหัสผู้ขาย",
                                 "ชื่อผู้ขาย",
                                 "ใบสั่งซื้อ",
                                 "------",
                                 "------",
                                 "อ้างถึง",
                                 false,
                                 true};
    static const Captions order{"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------",
                                "------",     "อ้างถึง",   true,     false};
    static const Captions quote{"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------",
                                "------",     "อ้างถึง",  true,    false};
    const int kind = m_document.kind();
    // Quotations, kinds 7 and 8, have no case of their own and keep this default.
    const Captions *c = &quote;
    switch (kind) {
    case 1:
        c = &sale;
        break;
    case 2:
        c = &saleVat;
        break;
    case 3:
        c = &buy;
        break;
    case 4:
        c = &buyVat;
        break;
    // Both purchase-order kinds share one record; kindOfMobileMode does not produce them.
    case 5:
    case 6:
        c = &order;
        break;
    default:
        break;
    }
    setWindowTitle(QString::fromUtf8(c->title));
    m_header->applyKind(kind, c->code, c->name, c->reference, c->discountShown);
    // Edit and delete are visible at level 3 and hidden from level 4 up.
    m_toolbar->applyKind(c->print9, c->print10, c->print7, c->extraPrintsShown,
                         main_user_level <= 3);
    m_totals->applyKind(kind, c->discountShown);
    // True for the sale and quotation kinds 1, 2, 7 and 8, false for the purchase kinds 3 to 6.
    m_entry->applyKind(kind <= 2 || kind >= 7);
}
