/*
 * Builds the trade-document form from its panels, connects them and runs the one-time set-up. The
 * header, lines, line entry and search pages share m_receipt, and the form relays signals between
 * them and the toolbar, totals and page stack. The first showing triggers FormActivate, which
 * settles the kind and creates the store before it sets up the panels and loads a document. What
 * the pickers hand over goes on to the header panel.
 */
#include "stock/cinstock.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeKinds.h"
#include "stock/receipt/TotalsBar.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

Tinstock::Tinstock(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("instock"))
{
    setObjectName(QStringLiteral("Tinstock"));
    m_receipt.handOver = this;
    // m_header does not exist yet at this point. The lambda reads it only when called, so nothing
    // may ask for the discount before buildControls has created the header.
    m_receipt.overallDiscount = [this] { return m_header->overallDiscount(); };
    buildControls();
    connectPanels();
    // Set-up happens at the first activation; until then the toolbar and pages stay hidden.
    m_toolbar->hide();
    PageControl1->hide();
}

Tinstock::~Tinstock() = default;

bool Tinstock::editAuthorised() const
{
    // The panel holds the state; FormActivate gives it its first value from the user level.
    return m_authorisation->authorised();
}

QString Tinstock::currentNumber() const
{
    return m_header->number();
}

// ---- building ----

void Tinstock::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);
    PanelLoad = named(new QLabel(QStringLiteral("กำลัง Load ข้อมูล ...")), "PanelLoad");
    outer->addWidget(PanelLoad);
    m_toolbar = new instock::Toolbar;
    outer->addWidget(m_toolbar);
    PageControl1 = named(new QStackedWidget, "PageControl1");
    // The order of creation matters: LineEntry takes the price panel, and LinesPanel further down
    // takes both the entry and the authorisation panel.
    m_authorisation = new instock::AuthorisationPanel(&m_conn);
    m_prices = new instock::PricePanel(&m_conn);
    m_entry = new instock::LineEntry(m_receipt, &m_conn, m_prices);

    MainPage = named(new QWidget, "MainPage");
    auto *main = new QVBoxLayout(MainPage);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(3);
    m_header = new instock::HeaderPanel(m_receipt);
    m_lines = new instock::LinesPanel(m_receipt, &m_conn, m_entry, m_authorisation);
    m_totals = new instock::TotalsBar;
    main->addWidget(m_header);
    main->addWidget(m_lines, 1);
    main->addWidget(m_totals);
    m_search = new instock::SearchPage(m_receipt, &m_conn);
    m_party = new instock::PartyPage(m_receipt, &m_conn);
    PageControl1->addWidget(MainPage);
    PageControl1->addWidget(m_search);
    PageControl1->addWidget(m_party);
    outer->addWidget(PageControl1, 1);
    // The panels that float over the pages come after them, so that they lie on top and end
    // the focus chain.
    for (QWidget *w : {static_cast<QWidget *>(m_authorisation), static_cast<QWidget *>(m_prices),
                       m_entry->banner()})
        w->setParent(this);
    resize(designedSize);
}

void Tinstock::connectPanels()
{
    // Drops the checked flag of the clicked signal, so that slots without parameters can be
    // connected.
    const auto on = [this](QAbstractButton *b, void (Tinstock::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, [this, slot] { (this->*slot)(); });
    };
    instock::Toolbar *t = m_toolbar;
    on(t->SpeedButton1, &Tinstock::SpeedButton1Click);
    on(t->SpeedButton4, &Tinstock::SpeedButton4Click);
    on(t->Button88, &Tinstock::Button88Click);
    on(t->SpeedButton6, &Tinstock::SpeedButton6Click);
    on(t->SpeedButton2, &Tinstock::SpeedButton2Click);
    on(t->SpeedButton5, &Tinstock::SpeedButton5Click);
    on(t->SpeedButton3, &Tinstock::SpeedButton3Click);
    on(t->SpeedButton9, &Tinstock::SpeedButton9Click);
    on(t->SpeedButton10, &Tinstock::SpeedButton10Click);
    on(t->SpeedButton7, &Tinstock::SpeedButton7Click);
    on(t->Button20, &Tinstock::Button20Click);
    on(t->Button18, &Tinstock::Button18Click);
    on(t->Button19, &Tinstock::Button19Click);
    on(t->Button21, &Tinstock::Button21Click);
    on(t->Button22, &Tinstock::Button22Click);
    (new tradeform::ControlEvents(this))->onEnter(t->Button88, [this] { Button88Click(); });

    // The party search is a round trip: the header asks for it, the page opens, "chosen" hands the
    // party to the header and "left" brings the main page back.
    connect(m_header, &instock::HeaderPanel::partySearchWanted, this, [this] {
        PageControl1->setCurrentWidget(m_party);
        m_party->openByName();
    });
    // Focus moves on to the save button, where Enter also saves, so a header can be finished from
    // the keyboard.
    connect(m_header, &instock::HeaderPanel::lastFieldEntered, this,
            [this] { m_toolbar->Button88->setFocus(); });
    connect(m_party, &instock::PartyPage::left, this,
            [this] { PageControl1->setCurrentWidget(MainPage); });
    connect(m_party, &instock::PartyPage::chosen, m_header, &instock::HeaderPanel::takePickedParty);
    connect(m_search, &instock::SearchPage::back, this,
            [this](const QString &number) { ui::guard([&] { searchBack(number); }); });
    // While a line is being entered the toolbar is disabled, so the document cannot be saved,
    // cancelled or paged from it. Closing the entry enables it and returns to browsing.
    connect(m_lines, &instock::LinesPanel::entryOpened, this,
            [this] { m_toolbar->setEnabled(false); });
    connect(m_lines, &instock::LinesPanel::entryClosed, this, [this] {
        m_toolbar->setEnabled(true);
        setBrowsing();
    });
    connect(m_lines, &instock::LinesPanel::totalsChanged, this,
            [this] { m_totals->showTotals(m_receipt.model.totals()); });
}

// ---- set-up ----

void Tinstock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    // Cleared before the set-up runs, so a set-up that fails is not tried again at the next
    // showing.
    m_firstActivation = false;
    ui::guard([this] { FormActivate(); });
}

void Tinstock::FormActivate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when a step below throws.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_authorisation->hide();
    m_entry->hide();
    setHeaderReadOnly(true);
    setProperty("Tag", my_instock_mode);
    if (instock::english())
        applyEnglishCaptions();

    QSqlDatabase db = m_conn.db();
    // The fields are read by position below: 0 is Have_Vat, 1 is Type_Vat and 2 is OF_NO. Keep the
    // column order and those indexes in step.
    const QSqlRecord nor =
        db::Query::selectOne(db, QStringLiteral("select Have_Vat, Type_Vat, OF_NO from norvasys"));
    m_receipt.haveVat = nor.value(0).toString();
    m_heads = trade::readSeriesHeads(db);
    // The mode and the VAT setting together give the kind. An unknown one becomes 3, which also
    // keeps the index into the series heads valid: kind 3 uses m_heads[2].
    int kind = trade::kindOfMode(my_instock_mode, m_receipt.haveVat);
    if (!trade::isKnownKind(kind))
        kind = 3;
    main_doc_kind = kind;
    m_receipt.model.setStore(std::make_unique<instock::Store>(db, kind, m_heads[size_t(kind - 1)],
                                                              nor.value(1).toString()));
    m_receipt.model.setHeaderMode(EditMode::Normal);
    // Levels 1 to 3 start out authorised; any other level starts without authorisation.
    m_authorisation->setAuthorised(main_user_level >= 1 && main_user_level <= 3);

    m_count = m_receipt.store().countSeries();
    m_position = 0;
    const QSqlRecord scale = db::Query::selectOne(
        db, QStringLiteral("select SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 from scale"));
    for (int i = 0; i < 5; ++i)
        m_receipt.scale[i] = scale.value(i).toDouble();

    const QString office = nor.value(2).toString().trimmed();
    QString picture;
    // The length test is needed because the comparison is by text, where "12" also lies between
    // "1" and "5". Office "3" gives pict_branch3.jpg, while "12" or an empty value leaves the
    // picture path empty.
    if (office.size() == 1 && office >= QLatin1String("1") && office <= QLatin1String("5"))
        picture = my_app_path + QStringLiteral("pict_branch%1.jpg").arg(office);

    // Reads the kind from m_receipt, so the store must be set by now.
    applyKind();
    PageControl1->setCurrentWidget(MainPage);
    m_entry->hide();
    m_header->setUp(picture);
    m_party->setUp();
    m_entry->setUp();

    // Opens the last document of the series: with 12 documents that is position 11. An empty
    // series passes 0 instead of -1.
    loadList(m_count > 0 ? m_count - 1 : 0);
    setBrowsing();
    m_toolbar->show();
    PageControl1->show();
    PanelLoad->hide();
    fitIntoWorkArea();
}

void Tinstock::fitIntoWorkArea()
{
    // Sized only now: until the set-up ends only the loading label shows, and the child window
    // would shrink to it. The form takes its designed size, within the main window's client area.
    chrome::placeFixed(this, QPoint(0, 0));
    // Outside an MDI area there is no child window to size, so the work ends here.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    // The frame is what the child window adds around the form. If it adds 10 by 30, the target is
    // 1340 by 720; with room for 1200 by 700 it is cut to that, but the window is never made
    // smaller than it already is.
    const QSize frame = sub->size() - size();
    const QSize room = sub->mdiArea()->viewport()->size() - QSize(sub->x(), sub->y());
    sub->setFixedSize((designedSize + frame).boundedTo(room).expandedTo(sub->size()));
}

void Tinstock::applyKind()
{
    const int kind = m_receipt.kind();
    const bool english = instock::english();
    // Kinds 1 and 2 have no case below and keep the current title.
    QString title = windowTitle();
    switch (kind) {
    case 3:
        title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ");
        break;
    case 4:
        title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม");
        break;
    case 5:
    case 6:
        title = english ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อสินค้า");
        break;
    case 7:
    case 8:
        title = english ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา");
        break;
    default:
        break;
    }
    setWindowTitle(title);
    m_toolbar->applyKind(kind, english);
    m_header->applyKind(kind, english);
    m_totals->applyKind(kind);
}

// FormActivate calls this before applyKind, so captions that depend on the kind are set last.
void Tinstock::applyEnglishCaptions()
{
    m_toolbar->applyEnglish();
    m_header->applyEnglish();
    m_lines->applyEnglish();
    m_totals->applyEnglish();
    m_search->applyEnglish();
    m_party->applyEnglish();
    m_entry->applyEnglish();
    m_prices->applyEnglish();
}

// ---- what the pickers hand over ----

void Tinstock::setSupplier(const registers::SupplierChoice &choice)
{
    // Pickers know only the form as their target, so this and the next two methods pass the choice
    // to the header panel.
    m_header->setSupplier(choice);
}

void Tinstock::UpdateDueDate()
{
    m_header->UpdateDueDate();
}

void Tinstock::setStaff(const QString &saleNo, const QString &saleName)
{
    m_header->setStaff(saleNo, saleName);
}
