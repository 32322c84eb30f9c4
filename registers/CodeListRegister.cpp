/*
 * Shows the rows of one configured table in a grid and adds, changes or deletes them through up to
 * three entry fields. The constructor builds fields, order choice and grid from m_config;
 * loadList() fills the grid on the first activation, on a new order and after a write. Add and
 * Edit switch the mode through enterMode(), and saveRecord() checks the entries, hands them to
 * writeEntry(), returns to Normal and reloads. m_id carries the row's identity from editRecord()
 * to the update, so that method must run before an edit is saved.
 */
#include "registers/CodeListRegister.h"

#include "db/ColumnWidth.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/Logging.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace registers
{

CodeListRegister::CodeListRegister(const CodeListConfig &config, QWidget *parent)
    : RegisterFrame(parent), m_config(config)
{
    RegisterOptions o;
    o.title = config.title;
    o.table = config.table;
    o.keyColumn = config.idColumn;
    o.helpVideo = config.helpVideo;
    o.saveCaption = QStringLiteral("บัน&ทึก");
    o.hasAdd = config.hasAdd;
    o.hasDelete = config.hasDelete;
    o.saveTakesFocus = config.saveTakesFocus;
    setupFrame(o);
    texts().cancelled.clear();

    auto *page = new QVBoxLayout(cardPage());
    auto *form = new QFormLayout;
    page->addLayout(form);
    // Filled in the order of config.entries without gaps, so field i belongs to entry i in
    // fillEntries() and writeEntry(). Fields beyond the configured entries stay null, and
    // entryFields() skips them.
    QLineEdit **fields[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < config.entries.size() && i < 3; ++i) {
        const CodeListEntry &e = config.entries.at(i);
        *fields[i] = addLine(form, QStringLiteral("Edit%1").arg(i + 1), e.caption, e.limit);
        if (e.limit <= 0)
            db::fitToColumn(*fields[i], config.table, e.column);
    }
    // A single order needs no choice box; m_orderChoices then stays empty and orderChoice()
    // answers 0.
    if (config.orders.size() > 1) {
        RadioGroup_Order = new QGroupBox(QStringLiteral("  จัดเรียงโดย  "), cardPage());
        RadioGroup_Order->setObjectName(QStringLiteral("RadioGroup_Order"));
        auto *choices = new QHBoxLayout(RadioGroup_Order);
        for (int i = 0; i < config.orders.size(); ++i) {
            auto *r = new QRadioButton(config.orders.at(i).caption, RadioGroup_Order);
            r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
            // Checked before the connect below, so building the form starts no query.
            r->setChecked(i == 0);
            choices->addWidget(r);
            m_orderChoices.append(r);
            // A change toggles two buttons, one off and one on; reacting to on alone loads the
            // list once.
            connect(r, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    ui::guard([&] { loadList(); });
            });
        }
        page->addWidget(RadioGroup_Order);
        addNormalOnly(RadioGroup_Order);
    }

    DBGrid1 = new QTableView(cardPage());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *model = new db::QueryModel(mainList(), this);
    // Each column wide enough for a typical entry, so the list does not cut its texts short.
    const int charWidth = DBGrid1->fontMetrics().averageCharWidth();
    QVector<db::Column> columns;
    for (const CodeListEntry &e : config.entries) {
        // No limit counts as 40 characters, and the result is held between 8 and 40. With
        // charWidth 7, a limit of 3 gives 8 * 7 + 16 = 72 pixels and a limit of 60 gives 40 * 7 +
        // 16 = 296.
        const int chars = std::clamp(e.limit > 0 ? e.limit : 40, 8, 40);
        columns.append({e.column, e.caption, QString(), chars * charWidth + 16});
    }
    model->setColumns(columns);
    model->attachView(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    int gridWidth = 0;
    for (const db::Column &c : std::as_const(columns))
        gridWidth += c.width;
    DBGrid1->setMinimumWidth(gridWidth + 4 * charWidth + 24); // row numbers and scroll bar
    page->addWidget(DBGrid1, 1);
    // While an entry is being edited no other entry can become current.
    addNormalOnly(DBGrid1);

    if (config.enterMoves) {
        QList<QWidget *> order;
        for (QLineEdit *e : entryFields())
            order << e;
        setEnterOrder(order);
        setEnterAfterLastInNormal(Edit1);
    }
}

QList<QLineEdit *> CodeListRegister::entryFields() const
{
    QList<QLineEdit *> fields;
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        if (e)
            fields << e;
    return fields;
}

void CodeListRegister::setEntriesEditable(bool editable)
{
    for (QLineEdit *e : entryFields())
        e->setReadOnly(!editable);
}

void CodeListRegister::clearEntries()
{
    for (QLineEdit *e : entryFields())
        setFieldText(e, QString());
}

void CodeListRegister::fillEntries()
{
    const QList<QLineEdit *> fields = entryFields();
    for (int i = 0; i < fields.size(); ++i)
        setFieldText(fields.at(i), mainList()->text(m_config.entries.at(i).column));
}

// The mode is set first because both following calls depend on editing().
void CodeListRegister::enterMode(EditMode mode)
{
    setMode(mode);
    setToolbarEditing(editing());
    setEntriesEditable(editing());
}

int CodeListRegister::orderChoice() const
{
    for (int i = 0; i < m_orderChoices.size(); ++i)
        if (m_orderChoices.at(i)->isChecked())
            return i;
    return 0;
}

// Table and column names cannot be bound as parameters, so they are taken straight from the
// configuration. At least one order must be configured: the default value's empty column would
// leave a bare order by.
void CodeListRegister::loadList()
{
    db::Query *list = mainList();
    list->setSql(QStringLiteral(" select * from %1 ").arg(m_config.table));
    list->addSql(QStringLiteral(" order by %1 ").arg(m_config.orders.value(orderChoice()).column));
    list->setKeyField(m_config.idColumn);
    list->open();
}

void CodeListRegister::firstActivation()
{
    enterMode(EditMode::Normal);
    moveQuietly([&] { loadList(); });
}

void CodeListRegister::showRecord()
{
    // Without entriesFollowRow, moving in the grid leaves the fields as they are, and editRecord()
    // fills them.
    if (m_config.entriesFollowRow)
        fillEntries();
}

void CodeListRegister::addRecord()
{
    enterMode(EditMode::Add);
    clearEntries();
    Edit1->setFocus();
}

void CodeListRegister::editRecord()
{
    enterMode(EditMode::Edit);
    // Remembered before the user can type: a code list may change its own key, and the update must
    // still find the row under the old one.
    m_id = mainList()->field(m_config.idColumn);
    fillEntries();
    Edit1->setFocus();
}

// Tells whether renaming the remembered code would change its place in the code order. It compares
// how many codes lie below the old one with how many lie below the new one, leaving the row itself
// out of the second count. With codes A, C and E, changing C to D gives 1 and 1, no move; changing
// C to F gives 1 and 2, a move.
bool CodeListRegister::movesInTheCatalogue(const QString &newCode)
{
    const QString old = m_id.toString();
    if (newCode == old)
        return false;
    const QString below = QStringLiteral(" select count(*) from %1 where %2 < :code ")
                              .arg(m_config.table, m_config.idColumn);
    const QSqlDatabase db = connection().db();
    const int oldPlace =
        db::Query::selectOne(db, below, {{QStringLiteral("code"), old}}).value(0).toInt();
    const int newPlace =
        db::Query::selectOne(db, below + QStringLiteral(" and %1 <> :old ").arg(m_config.idColumn),
                             {{QStringLiteral("code"), newCode}, {QStringLiteral("old"), old}})
            .value(0)
            .toInt();
    return oldPlace != newPlace;
}

// Builds one insert or update from the configured entries and binds the field texts. For a table T
// with the single entry SICKNESS, pSickness and the default identity, the update reads: update T
// set SICKNESS = :pSickness where AUTO = :pid.
void CodeListRegister::writeEntry(bool insert)
{
    QStringList columns, params;
    for (const CodeListEntry &e : std::as_const(m_config.entries)) {
        columns << e.column;
        params << QStringLiteral(":") + e.param;
    }
    db::Query statement(&connection());
    if (insert) {
        statement.setSql(QStringLiteral(" insert into %1 (%2) values (%3) ")
                             .arg(m_config.table, columns.join(QStringLiteral(", ")),
                                  params.join(QStringLiteral(", "))));
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << columns.at(i) + QStringLiteral(" = ") + params.at(i);
        statement.setSql(QStringLiteral(" update %1 set %2 where %3 = :%4 ")
                             .arg(m_config.table, sets.join(QStringLiteral(", ")),
                                  m_config.idColumn, m_config.idParam));
        // The old identity, not the text in Edit1: with idIsCode the same column may be receiving
        // a new code. idParam has to differ from the entries' params, or two values would share
        // one placeholder.
        statement.setParam(m_config.idParam, m_id);
    }
    const QList<QLineEdit *> fields = entryFields();
    for (int i = 0; i < fields.size(); ++i)
        statement.setParam(m_config.entries.at(i).param, fields.at(i)->text());
    // No row with the remembered identity (an empty list, or deleted elsewhere): not saved.
    if (statement.exec() == 0)
        ui::fail(QStringLiteral("no row written"));
}

// Leaves the mode and the typed texts alone when a check or the write fails, so the user can
// correct them and save again.
void CodeListRegister::saveRecord()
{
    if (!editing())
        return;
    if (Edit1->text().isEmpty()) {
        ui::message(QStringLiteral("ยังไม่มีข้อมูล..."));
        return;
    }
    const bool insert = editMode() == EditMode::Add;
    const QString code = Edit1->text();
    if (m_config.idIsCode) {
        if (isDuplicateCode(code, insert ? QString() : m_id.toString())) {
            ui::message(texts().duplicate);
            Edit1->setFocus();
            return;
        }
        if (!insert && m_config.keepsCatalogueOrder && movesInTheCatalogue(code)) {
            ui::message(
                QStringLiteral("เปลี่ยนรหัสแลบนี้ไม่ได้ ลำดับของรหัสจะเปลี่ยน ทำให้ผลแลบที่บันทึกไว้แสดงผิดรายการ"));
            Edit1->setFocus();
            return;
        }
    }
    try {
        writeEntry(insert);
    } catch (const platform::Failure &e) {
        qCWarning(lcRegisters).noquote() << objectName() << "save failed:" << e.message();
        ui::message(texts().saveFailed);
        return;
    }
    // Written: leave the mode before the reload, so a failing reload never writes twice.
    const QVariant place = m_config.idIsCode ? QVariant(code) : m_id;
    // insert, code and place are read beforehand, since these two calls empty Edit1 and end the
    // Add or Edit mode.
    clearEntries();
    enterMode(EditMode::Normal);
    // An edited row is found again by its key; with idIsCode that is the new code, as m_id no
    // longer names the row after a rename.
    moveQuietly([&] {
        loadList();
        if (insert)
            mainList()->last();
        else
            mainList()->locate(m_config.idColumn, place, db::Query::CaseInsensitive);
    });
    if (m_config.focusAfterSave == FocusAfterSave::Grid)
        DBGrid1->setFocus();
    else if (m_config.focusAfterSave == FocusAfterSave::FirstEntry)
        Edit1->setFocus();
}

void CodeListRegister::cancelEdit()
{
    clearEntries();
    enterMode(EditMode::Normal);
}

void CodeListRegister::deleteRecord()
{
    if (!m_config.hasDelete || !ui::yesNo(texts().deleteQuestion))
        return;
    db::Query statement(&connection());
    statement.setSql(
        QStringLiteral(" delete from %1 where %2 = :pid ").arg(m_config.table, m_config.idColumn));
    // Takes the current row, not m_id, which holds the row of the last Edit.
    statement.setParam(QStringLiteral("pid"), mainList()->field(m_config.idColumn));
    statement.exec();
    moveQuietly([&] {
        loadList();
        mainList()->last();
    });
}

void CodeListRegister::refreshList()
{
    moveQuietly([&] { mainList()->refresh(); });
}

} // namespace registers
