// The register frame's controls: toolbar, search panel, card fields and their texts.
#include "registers/RegisterFrame.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "db/ColumnWidth.h"
#include "db/QueryModel.h"
#include "platform/report/Document.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/Envelope.h"

#include <QSqlRecord>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/FormRegistry.h"

namespace registers
{
namespace
{

// Common form of the toolbar's text buttons. The parent owns the button; placing it in a layout
// and connecting it are left to the caller.
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    // A click must not take the focus out of the card field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// Adds the controls in their order from left to right and connects them. The order at the end
// matters: the stretch and then the help picture must stay the last two items, because
// addToolButton counts back from them. m_toolbarLayout must exist beforehand.
void RegisterFrame::buildToolbar()
{
    auto *bar = m_toolbarLayout;
    SpeedButton1 = toolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"),
                              QStringLiteral("เพิ่มข้อมูล"));
    SpeedButton3 = toolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("แ&ก้ไข"),
                              QStringLiteral("แก้ไข"));
    SpeedButton4 = toolButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("ล&บ"),
                              QStringLiteral("ลบ"));
    SpeedButton11 = toolButton(this, QStringLiteral("SpeedButton11"), QStringLiteral("Refresh"),
                               QStringLiteral("Refresh"));
    SpeedButton6 = toolButton(this, QStringLiteral("SpeedButton6"), QStringLiteral("&ยกเลิก"),
                              QStringLiteral("ยกเลิก"));
    SpeedButton2 = toolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"),
                              QStringLiteral("เลิกการทำงาน"));

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *navLayout = new QHBoxLayout(DBNavigator1);
    navLayout->setContentsMargins(0, 0, 0, 0);
    // Each navigator button is paired with the query method it runs, so one loop can build and
    // connect all of them.
    const struct {
        const char *name;
        const char *caption;
        void (db::Query::*move)();
    } moves[] = {{"nbFirst", "|<", &db::Query::first},
                 {"nbPrior", "<", &db::Query::prior},
                 {"nbNext", ">", &db::Query::next},
                 {"nbLast", ">|", &db::Query::last}};
    for (const auto &m : moves) {
        auto *b = toolButton(DBNavigator1, QString::fromLatin1(m.name),
                             QString::fromLatin1(m.caption), QString());
        navLayout->addWidget(b);
        // The method pointer is copied because the click comes after this function has returned,
        // when the local table and the reference into it are gone.
        auto move = m.move;
        connect(b, &QToolButton::clicked, this, [this, move] {
            ui::guard([&] {
                // The query is looked up at the click and not when the button is built, so
                // setNavigatorQuery may be called later or again. Without a query the click does
                // nothing.
                if (m_navQuery)
                    (m_navQuery.data()->*move)();
            });
        });
    }

    m_saveButton = new QPushButton(m_options.saveCaption, this);
    m_saveButton->setObjectName(m_options.saveName);
    // Without focus a click on save leaves the cursor in the card field; with it the button can
    // also be reached and pressed from the keyboard.
    if (!m_options.saveTakesFocus)
        m_saveButton->setFocusPolicy(Qt::NoFocus);
    else
        m_saveButton->setAutoDefault(true); // Enter from the last card field, then Enter saves

    bar->addWidget(SpeedButton1);
    bar->addWidget(SpeedButton3);
    bar->addWidget(SpeedButton4);
    bar->addWidget(SpeedButton11);
    bar->addWidget(DBNavigator1);
    bar->addWidget(SpeedButton6);
    bar->addWidget(m_saveButton);
    bar->addWidget(SpeedButton2);
    // These two are hidden rather than left out, so their pointers are valid whatever the options
    // say. SpeedButton9 and BitBtn1 below are created only with their option, so code using them
    // has to check it.
    SpeedButton1->setVisible(m_options.hasAdd);
    SpeedButton4->setVisible(m_options.hasDelete);

    if (m_options.hasEnvelope) {
        SpeedButton9 = toolButton(this, QStringLiteral("SpeedButton9"), QStringLiteral("ซอง จม."),
                                  QStringLiteral("พิมพ์ซอง"));
        bar->addWidget(SpeedButton9);
        connect(SpeedButton9, &QToolButton::clicked, this, &RegisterFrame::SpeedButton9Click);
    }
    if (m_options.hasSearch) {
        BitBtn1 = toolButton(this, QStringLiteral("BitBtn1"), QStringLiteral("?"), QString());
        bar->addWidget(BitBtn1);
        connect(BitBtn1, &QToolButton::clicked, this, &RegisterFrame::BitBtn1Click);
    }
    // Takes the spare width and pushes the help picture to the right edge.
    bar->addStretch(1);
    // The help picture: the help sign, so that it never reads as a second search button "?".
    Image2 = new QToolButton(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Image2->setAutoRaise(true);
    Image2->setFocusPolicy(Qt::NoFocus);
    Image2->setToolTip(QStringLiteral("Help"));
    bar->addWidget(Image2);
    connect(Image2, &QToolButton::clicked, this, &RegisterFrame::Image2Click);

    connect(SpeedButton1, &QToolButton::clicked, this, &RegisterFrame::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &RegisterFrame::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &RegisterFrame::SpeedButton4Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &RegisterFrame::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &RegisterFrame::SpeedButton6Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &RegisterFrame::SpeedButton2Click);
    connect(m_saveButton, &QPushButton::clicked, this, &RegisterFrame::Button8Click);
}

// Call it after buildToolbar, which puts the last two items in place. With 12 items the stretch is
// at 10 and the picture at 11, so the new button goes in at 10 and they move to 11 and 12; a
// further button then lands to its right. Nothing is connected here: the caller connects the
// returned button.
QToolButton *RegisterFrame::addToolButton(const QString &name, const QString &caption,
                                          const QString &hint)
{
    QToolButton *b = toolButton(this, name, caption, hint);
    // Before the stretch and the help picture.
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 2, b);
    m_extraButtons.append(b);
    return b;
}

// Builds the page and its controls but loads no rows: the query has no statement until
// loadSearchList gives it one. PageControl1 must exist beforehand, as the page is added to it.
void RegisterFrame::buildSearchPanel()
{
    const SearchOptions &so = m_options.search;
    m_searchPage = new QWidget(PageControl1);
    m_searchPage->setObjectName(QStringLiteral("Panel_Search"));
    PageControl1->addWidget(m_searchPage);
    auto *layout = new QVBoxLayout(m_searchPage);

    RadioGroup1 = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), m_searchPage);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *choices = new QHBoxLayout(RadioGroup1);
    // Buttons are made in the order of the columns, so one index serves for both lists;
    // searchChoice and searchColumn rely on this.
    for (int i = 0; i < so.columns.size(); ++i) {
        auto *r = new QRadioButton(so.columns.at(i).choice, RadioGroup1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        choices->addWidget(r);
        m_searchChoices.append(r);
        // Changing the choice emits toggled twice, once for the button going off and once for the
        // one going on. Acting only on the latter loads the list once. The index is captured by
        // value, as the loop variable is gone by then.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard([&] { searchChoiceChanged(i); });
        });
    }
    layout->addWidget(RadioGroup1);

    Label_Search = new QLabel(m_searchPage);
    Label_Search->setObjectName(QStringLiteral("Label_Search"));
    Edit_Search = new QLineEdit(m_searchPage);
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    Edit_Search->installEventFilter(this);
    // textEdited reports the user's typing only, not setText or clear. With textChanged, clearing
    // the field on opening or copying a row into it would also run the search.
    connect(Edit_Search, &QLineEdit::textEdited, this,
            [this](const QString &t) { ui::guard([&] { searchTextEdited(t); }); });
    layout->addWidget(Label_Search);
    layout->addWidget(Edit_Search);

    Query_Search = new db::Query(&m_conn, this);
    Query_Search->setObjectName(QStringLiteral("Query_Search"));
    m_searchModel = new db::QueryModel(Query_Search, this);
    QVector<db::Column> columns;
    // The list shows every search column whichever one is chosen; the choice changes only the
    // order and the column searched.
    for (const SearchColumn &c : so.columns)
        columns.append({c.column, c.title, QString(), 0});
    m_searchModel->setColumns(columns);
    DBGrid_Search = new QTableView(m_searchPage);
    DBGrid_Search->setObjectName(QStringLiteral("DBGrid_Search"));
    m_searchModel->attachView(DBGrid_Search);
    DBGrid_Search->horizontalHeader()->setStretchLastSection(true);
    DBGrid_Search->installEventFilter(this);
    connect(DBGrid_Search, &QTableView::clicked, this,
            [this] { ui::guard([&] { copySearchRowToField(); }); });
    // The stretch factor gives the list the height that the other controls leave over.
    layout->addWidget(DBGrid_Search, 1);

    BitBtn2 = new QPushButton(QStringLiteral("กลับ"), m_searchPage);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn2, &QPushButton::clicked, this, &RegisterFrame::BitBtn2Click);
    layout->addWidget(BitBtn2);
}

// Installing the filter again through setEnterOrder does no harm: Qt keeps one entry per filter
// object, so an event is not handled twice.
void RegisterFrame::setCodeField(QLineEdit *code)
{
    m_codeField = code;
    code->installEventFilter(this);
}

// Records how a card column and its control belong together. A limit of the control's own must be
// set before this call, since it is read here once: a line made by newLine with 20 keeps 20, while
// one made with 0 has no typedLimit and is fitted to the column. Controls of another kind, or not
// written back, are not fitted.
void RegisterFrame::addCardField(const QString &column, QWidget *widget, FieldKind kind,
                                 const QString &valueAfterAdd, bool written)
{
    m_fields.append({column, widget, kind, valueAfterAdd, written});
    // A box without a limit of its own takes at most what its column holds.
    if (kind == FieldKind::Text && written && widget->property("typedLimit").toInt() <= 0)
        db::fitToColumn(widget, m_options.table, column);
}

// The layout makes the caption label itself and ties it to the field, so a shortcut letter in the
// caption moves the focus there.
QLineEdit *RegisterFrame::addLine(QFormLayout *layout, const QString &name, const QString &caption,
                                  int maxLength)
{
    QLineEdit *edit = newLine(name, maxLength);
    layout->addRow(caption, edit);
    return edit;
}

// The line belongs to m_cardPage, which must exist, but is in no layout yet. A maxLength of 0 or
// less sets no limit and leaves the property unset.
QLineEdit *RegisterFrame::newLine(const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(m_cardPage);
    edit->setObjectName(name);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        // Kept apart from maxLength because setFieldText may raise that for a long stored value
        // and needs the original limit to return to.
        edit->setProperty("typedLimit", maxLength);
    }
    return edit;
}

// Stores the order and routes the events of each control in it through this frame.
void RegisterFrame::setEnterOrder(const QList<QWidget *> &order)
{
    m_enterOrder = order;
    for (QWidget *w : order) {
        w->installEventFilter(this);
        // An editable box contains a line edit, a separate object whose events a filter on the box
        // alone would not see. A box made editable after this call would not have its line edit
        // covered.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            if (combo->lineEdit())
                combo->lineEdit()->installEventFilter(this);
    }
}

// The navigator buttons act on this query from the next click on; null switches them off.
void RegisterFrame::setNavigatorQuery(db::Query *query)
{
    m_navQuery = query;
}

// Reads a control by its actual type, so card code can treat all fields alike. A null pointer or a
// type not handled here gives an empty text, and formatting in a QTextEdit is dropped.
QString RegisterFrame::fieldText(QWidget *widget)
{
    if (auto *e = qobject_cast<QLineEdit *>(widget))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(widget))
        return c->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(widget))
        return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(widget))
        return t->toPlainText();
    if (auto *l = qobject_cast<QLabel *>(widget))
        return l->text();
    return QString();
}

// Counterpart of fieldText for the same control types; others are left as they are.
void RegisterFrame::setFieldText(QWidget *widget, const QString &text)
{
    if (auto *c = qobject_cast<QComboBox *>(widget)) {
        // A fixed list can show only its own entries: for a text not among them findText gives -1,
        // which clears the selection, and fieldText then reads an empty text.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
        return;
    }
    if (auto *e = qobject_cast<QLineEdit *>(widget)) {
        // The typed limit holds for typing only: a longer stored value is shown whole, so
        // that saving the card again never cuts it.
        const int limit = e->property("typedLimit").toInt();
        // The limit has to be raised before setText, which cuts at maxLength. With a limit of 20,
        // a text of 35 raises it to 35, and a next text of 10 brings it back to 20.
        if (limit > 0)
            e->setMaxLength(qMax(limit, int(text.size())));
        e->setText(text);
        // setText leaves the cursor at the end, which would scroll a long value so that its
        // beginning is out of view.
        e->setCursorPosition(0);
        return;
    }
    if (auto *p = qobject_cast<QPlainTextEdit *>(widget))
        return p->setPlainText(text);
    if (auto *t = qobject_cast<QTextEdit *>(widget))
        return t->setPlainText(text);
    if (auto *l = qobject_cast<QLabel *>(widget))
        return l->setText(text);
}

// ---- states ----

} // namespace registers
