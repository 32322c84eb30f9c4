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
#include "registers/Logging.h"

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

bool isEnterKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Shift+Enter still breaks a line in a memo.
    return enter && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}

// The window that is in front when a picker is created: its opener.
QWidget *activeForm()
{
    if (QMdiArea *area = forms::mdiArea())
        if (QMdiSubWindow *sub = area->activeSubWindow())
            return sub->widget();
    return QApplication::activeWindow();
}

} // namespace

RegisterFrame::RegisterFrame(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("register"))
{
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    connect(Query1, &db::Query::currentChanged, this, &RegisterFrame::handleCurrentChanged);
}

RegisterFrame::~RegisterFrame() = default;

void RegisterFrame::setCallerFlag(const QString &flag)
{
    m_callerFlag = flag;
    if (isPicker())
        m_opener = activeForm();
}

void RegisterFrame::setupFrame(const RegisterOptions &options)
{
    m_options = options;
    setWindowTitle(options.title);

    auto *outer = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    m_toolbarLayout = new QHBoxLayout(Panel1);
    m_toolbarLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);
    m_cardPage = new QWidget(PageControl1);
    m_cardPage->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addWidget(m_cardPage);

    buildToolbar();
    if (options.hasSearch)
        buildSearchPanel();
    setNavigatorQuery(Query1);
}

void RegisterFrame::setToolbarEditing(bool editing)
{
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton3),
                       static_cast<QWidget *>(SpeedButton4), static_cast<QWidget *>(SpeedButton2),
                       static_cast<QWidget *>(SpeedButton11), static_cast<QWidget *>(SpeedButton9),
                       static_cast<QWidget *>(BitBtn1)})
        if (w)
            w->setEnabled(!editing);
    for (QWidget *w : std::as_const(m_extraButtons))
        w->setEnabled(!editing);
    SpeedButton6->setEnabled(editing);
    m_saveButton->setEnabled(editing);
    setNavigatorEnabled(!editing);
}

void RegisterFrame::setNavigatorEnabled(bool enabled)
{
    DBNavigator1->setEnabled(enabled);
}

bool RegisterFrame::codeEditable() const
{
    if (m_mode == EditMode::Add)
        return true;
    if (m_mode == EditMode::Edit)
        return m_options.codeEditableInEdit;
    return false;
}

void RegisterFrame::setCardReadOnly(bool readOnly)
{
    for (const CardField &f : std::as_const(m_fields)) {
        const bool ro = readOnly || (f.widget == m_codeField && !codeEditable());
        if (auto *e = qobject_cast<QLineEdit *>(f.widget))
            e->setReadOnly(ro);
        else if (auto *c = qobject_cast<QComboBox *>(f.widget))
            c->setEnabled(!ro);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(f.widget))
            p->setReadOnly(ro);
        else if (auto *t = qobject_cast<QTextEdit *>(f.widget))
            t->setReadOnly(ro);
    }
}

// ---- main list ----

QString RegisterFrame::currentKey() const
{
    return Query1->text(m_options.keyColumn);
}

bool RegisterFrame::locateKey(const QString &key)
{
    return Query1->locate(m_options.keyColumn, key, db::Query::CaseInsensitive);
}

void RegisterFrame::openMainList()
{
    Query1->setSql(QStringLiteral(" select * from %1 ").arg(m_options.table));
    Query1->addSql(QStringLiteral(" order by %1 ").arg(m_options.keyColumn));
    Query1->setKeyField(m_options.keyColumn);
    // Rows are read as they are shown or moved to; locating the key asks the database.
    Query1->setWindow(m_options.keyColumn);
    Query1->open();
}

void RegisterFrame::moveQuietly(const std::function<void()> &move)
{
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    try {
        move();
    } catch (...) {
        m_quiet = wasQuiet;
        throw;
    }
    m_quiet = wasQuiet;
    showRecord();
}

void RegisterFrame::handleCurrentChanged()
{
    if (m_quiet || editing())
        return;
    ui::guard([&] { showRecord(); });
}

bool RegisterFrame::isDuplicateCode(const QString &code, const QString &oldKey)
{
    const QString key = m_options.keyColumn;
    QString sql = QStringLiteral(" Select %1 from %2  where upper(%1) = upper(:m_cust_no) ")
                      .arg(key, m_options.table);
    // Blanks around a typed code are not part of it (Save stores it without them).
    QVariantMap params{{QStringLiteral("m_cust_no"), code.trimmed()}};
    if (!oldKey.isNull()) {
        sql += QStringLiteral(" and upper(%1) <> upper(:mold_no) ").arg(key);
        params.insert(QStringLiteral("mold_no"), oldKey);
    }
    return !db::Query::selectOne(m_conn.db(), sql, params).isEmpty();
}

// ---- first activation ----

void RegisterFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    ui::guard([&] { firstActivation(); });
}

void RegisterFrame::firstActivation()
{
    setToolbarEditing(false);
    setMode(EditMode::Normal);
    setCardReadOnly(true);
    if (m_options.relabelQuit) {
        if (m_callerFlag == QLatin1String("0"))
            SpeedButton2->setText(m_texts.quitNormal);
        else if (m_callerFlag == QLatin1String("1"))
            SpeedButton2->setText(m_texts.quitPicker);
    }
    moveQuietly([&] {
        openMainList();
        if (m_options.startRow == StartRow::Last)
            Query1->last();
    });
    if (m_options.centred)
        chrome::centre(this);
    afterFirstActivation();
}

void RegisterFrame::showRecord()
{
    for (const CardField &f : std::as_const(m_fields))
        setFieldText(f.widget, Query1->text(f.column));
    afterShowRecord();
}

// ---- commands ----

void RegisterFrame::SpeedButton1Click()
{
    ui::guard([&] { addRecord(); });
}

void RegisterFrame::SpeedButton3Click()
{
    ui::guard([&] { editRecord(); });
}

void RegisterFrame::SpeedButton4Click()
{
    ui::guard([&] { deleteRecord(); });
}

void RegisterFrame::SpeedButton11Click()
{
    ui::guard([&] { refreshList(); });
}

void RegisterFrame::SpeedButton6Click()
{
    ui::guard([&] { cancelEdit(); });
}

void RegisterFrame::Button8Click()
{
    ui::guard([&] { saveRecord(); });
}

void RegisterFrame::SpeedButton2Click()
{
    // Inside the main window the frame around the form closes (and closes the form first).
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void RegisterFrame::SpeedButton9Click()
{
    ui::guard([&] { printEnvelope(); });
}

void RegisterFrame::Image2Click()
{
    if (m_options.helpVideo.isEmpty())
        return;
    shell::open(m_options.helpVideo);
}

QWidget *RegisterFrame::addFocus() const
{
    return m_codeField;
}

QWidget *RegisterFrame::editFocus() const
{
    if (m_codeField && codeEditable())
        return m_codeField;
    return m_fields.size() > 1 ? m_fields.at(1).widget : nullptr;
}

void RegisterFrame::addRecord()
{
    setMode(EditMode::Add);
    setToolbarEditing(true);
    setCardReadOnly(false);
    for (const CardField &f : std::as_const(m_fields))
        setFieldText(f.widget, f.valueAfterAdd);
    afterAddDefaults();
    if (QWidget *w = addFocus())
        w->setFocus();
}

void RegisterFrame::editRecord()
{
    setMode(EditMode::Edit);
    setToolbarEditing(true);
    setCardReadOnly(false);
    m_oldKey = currentKey();
    if (QWidget *w = editFocus())
        w->setFocus();
}

bool RegisterFrame::duplicateTestOnLeave() const
{
    return m_mode == EditMode::Add;
}

void RegisterFrame::codeLeft()
{
    if (!duplicateTestOnLeave() || m_inCodeLeft)
        return;
    m_inCodeLeft = true;
    ui::guard([&] {
        const QString code = m_codeField->text();
        if (!code.isEmpty() && isDuplicateCode(code)) {
            m_saveButton->setEnabled(false);
            ui::message(m_texts.duplicate);
            m_codeField->setFocus();
        } else {
            m_saveButton->setEnabled(true);
        }
    });
    m_inCodeLeft = false;
}

namespace
{
// The number fields of the registers are prices, rates, salaries, commissions and discounts:
// none of them is ever negative.
constexpr text::NumberRule cardNumberRule = text::NumberRule::NotNegative;

// The caption the card shows beside a box ("เงินเดือน"), else its name.
QString boxCaption(QWidget *box)
{
    for (const QLabel *label : box->window()->findChildren<QLabel *>())
        if (label->buddy() == box)
            return label->text().remove(QLatin1Char('&')).trimmed();
    return box->objectName();
}
} // namespace

bool RegisterFrame::numbersAccepted()
{
    for (const CardField &f : std::as_const(m_fields)) {
        if (!f.written || f.kind != FieldKind::Number || !f.widget->isVisibleTo(this))
            continue;
        // A text that is no number at all keeps the register's own outcome at the write.
        const QString text = fieldText(f.widget);
        if (!text::writtenAsNumber(text))
            continue;
        const QString why = text::numberRefusal(text, cardNumberRule);
        if (why.isEmpty())
            continue;
        ui::message(boxCaption(f.widget) + QStringLiteral(": ") + why);
        f.widget->setFocus();
        return false;
    }
    return true;
}

void RegisterFrame::bindSaveParams(db::Query &statement)
{
    for (const CardField &f : std::as_const(m_fields)) {
        if (!f.written)
            continue;
        const QString text = fieldText(f.widget);
        if (f.kind == FieldKind::Number) {
            const double value = text::typedNumberOrFail(text, cardNumberRule);
            statement.setParam(QStringLiteral("p") + f.column, value);
        } else {
            statement.setParam(QStringLiteral("p") + f.column, text);
        }
    }
}

void RegisterFrame::writeRecord(bool insert)
{
    QStringList columns, params;
    for (const CardField &f : std::as_const(m_fields))
        if (f.written) {
            columns << f.column;
            params << QStringLiteral(":p") + f.column;
        }
    db::Query statement(&m_conn);
    if (insert) {
        statement.setSql(QStringLiteral(" insert into %1").arg(m_options.table));
        statement.addSql(QStringLiteral(" (%1) ").arg(columns.join(QStringLiteral(", "))));
        statement.addSql(QStringLiteral(" values (%1) ").arg(params.join(QStringLiteral(", "))));
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << columns.at(i) + QStringLiteral(" = ") + params.at(i);
        statement.setSql(QStringLiteral(" update %1 ").arg(m_options.table));
        statement.addSql(QStringLiteral(" set %1 ").arg(sets.join(QStringLiteral(", "))));
        statement.addSql(QStringLiteral(" where %1 =:po%1 ").arg(m_options.keyColumn));
        statement.setParam(QStringLiteral("po") + m_options.keyColumn, m_oldKey);
    }
    bindSaveParams(statement);
    const int rows = statement.exec();
    // Another desk may have deleted the row being edited: nothing was saved then.
    if (!insert && rows == 0)
        ui::fail(QStringLiteral("no row updated"));
}

void RegisterFrame::saveRecord()
{
    if (!editing())
        return;
    const bool insert = m_mode == EditMode::Add;
    // A typed code is stored without blanks around it: other forms look codes up without
    // them. A stored code that is not changed stays as it is, so its row keeps its key.
    if (insert || m_codeField->text() != m_oldKey)
        m_codeField->setText(m_codeField->text().trimmed());
    if (m_codeField->text().isEmpty()) {
        ui::message(m_texts.emptyCode);
        m_codeField->setFocus();
        return;
    }
    if (!checkBeforeSave())
        return;
    const QString newKey = m_codeField->text();
    if (isDuplicateCode(newKey, insert ? QString() : m_oldKey)) {
        ui::message(m_texts.duplicate);
        m_codeField->setFocus();
        return;
    }
    if (!numbersAccepted())
        return;
    // The navigator stays disabled until the row is written: moving it would put another
    // row's values on the card while the mode still says what Save will do.
    bool written = false;
    try {
        writeRecord(insert);
        written = true;
    } catch (const platform::Failure &e) {
        qCWarning(lcRegisters).noquote() << objectName() << "save failed:" << e.message();
        if (!m_texts.saveFailed.isEmpty())
            ui::message(m_texts.saveFailed);
        return;
    }
    Q_UNUSED(written);
    // The row is in the table: leave the mode first, so a failing reload never leads to a
    // second insert of the same row.
    setMode(EditMode::Normal);
    setCardReadOnly(true);
    setToolbarEditing(false);
    moveQuietly([&] {
        openMainList();
        placeAfterSave(insert, newKey);
    });
}

void RegisterFrame::placeAfterSave(bool inserted, const QString &newKey)
{
    Q_UNUSED(inserted);
    // The edited record keeps its place by its key, also when the update renamed it.
    locateKey(newKey);
}

void RegisterFrame::cancelEdit()
{
    if (!m_texts.cancelled.isEmpty())
        ui::message(m_texts.cancelled);
    setMode(EditMode::Normal);
    setCardReadOnly(true);
    setToolbarEditing(false);
    moveQuietly([&] { placeAfterCancel(); });
}

void RegisterFrame::placeAfterCancel()
{
    Query1->last();
}

void RegisterFrame::deleteRecord()
{
    if (!ui::yesNo(m_texts.deleteQuestion))
        return;
    db::Query statement(&m_conn);
    statement.setSql(QStringLiteral(" delete from %1 ").arg(m_options.table));
    statement.addSql(QStringLiteral(" where %1 =:p%1 ").arg(m_options.keyColumn));
    statement.setParam(QStringLiteral("p") + m_options.keyColumn, m_codeField->text());
    statement.exec();
    moveQuietly([&] {
        openMainList();
        Query1->last();
    });
}

void RegisterFrame::refreshList()
{
    moveQuietly([&] { Query1->refresh(); });
}

void RegisterFrame::printEnvelope()
{
    const QSqlDatabase db = m_conn.db();
    const EnvelopeColumns &c = m_options.envelope;
    EnvelopeData d;
    d.greeting = m_texts.greeting;
    const QSqlRecord row =
        db::Query::selectOne(db,
                             QStringLiteral("Select * from %1 where %2 =:mCust_No")
                                 .arg(m_options.table, m_options.keyColumn),
                             {{QStringLiteral("mCust_No"), currentKey()}});
    d.hasRow = !Query1->isEmpty() && !row.isEmpty();
    d.name = Query1->text(c.name);
    d.add1 = row.value(c.add1).toString();
    d.add2 = row.value(c.add2).toString();
    d.add4 = row.value(c.add4).toString();
    d.zip = row.value(c.zip).toString();
    const QSqlRecord office = db::Query::selectOne(db, QStringLiteral(" select * from norvasys "));
    d.clinicName = office.value(QStringLiteral("of_name")).toString();
    d.clinicAdd1 = office.value(QStringLiteral("of_add1")).toString();
    d.clinicAdd2 = office.value(QStringLiteral("of_add2")).toString();
    d.clinicAdd4 = office.value(QStringLiteral("of_add4")).toString();
    d.clinicZip = office.value(QStringLiteral("of_zip")).toString();
    ui::preview(renderEnvelope(d), QStringLiteral("ซอง จม."));
}

// ---- search panel ----

void RegisterFrame::moveFocusOn(QWidget *from)
{
    const int at = m_enterOrder.indexOf(from);
    if (at < 0)
        return;
    for (int i = at + 1; i < m_enterOrder.size(); ++i) {
        QWidget *w = m_enterOrder.at(i);
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus();
            return;
        }
    }
    if (editing()) {
        if (m_saveButton->isEnabled() && m_saveButton->focusPolicy() != Qt::NoFocus)
            m_saveButton->setFocus();
        return;
    }
    if (m_enterLastNormal)
        m_enterLastNormal->setFocus();
}

bool RegisterFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_codeField && event->type() == QEvent::FocusOut) {
        codeLeft();
        return false;
    }
    if (isEnterKey(event)) {
        if (watched == Edit_Search) {
            ui::guard([&] { searchEnter(m_options.search.enterInField); });
            return true;
        }
        if (watched == DBGrid_Search) {
            ui::guard([&] { searchEnter(m_options.search.enterInGrid); });
            return true;
        }
        QWidget *w = qobject_cast<QWidget *>(watched);
        if (w && !m_enterOrder.contains(w))
            if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()))
                w = combo;
        if (w && m_enterOrder.contains(w)) {
            moveFocusOn(w);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterFrame::closeEvent(QCloseEvent *event)
{
    if (isPicker() && m_opener)
        ui::guard([&] { handBack(m_opener); });
    m_quiet = true; // the card is going away with the window
    Query1->close();
    if (Query_Search)
        Query_Search->close();
    m_conn.close();
    QWidget::closeEvent(event);
}

} // namespace registers
