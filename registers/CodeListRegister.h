#pragma once
// The one list-register form behind the five code lists (drug types, usage instructions,
// diseases, rooms, lab tests): a read-only grid of all entries, one to three entry fields
// above it, and a save that writes one statement. Each code list is this form with its own
// CodeListConfig.

#include "core/EditMode.h"
#include "registers/RegisterFrame.h"

class QLineEdit;
class QTableView;

namespace registers
{

struct CodeListEntry {
    QString caption; // "ชื่อโรค"
    QString column;  // "SICKNESS"
    QString param;   // "pSickness"
    int limit = 0;   // typed limit; 0 none
};

struct CodeListOrder {
    QString caption; // "ชื่อโรค"; one order without caption: a fixed order
    QString column;
};

enum class FocusAfterSave { None, Grid, FirstEntry };

struct CodeListConfig {
    QString title, table, helpVideo;
    QString idColumn = QStringLiteral("AUTO"); // the row identity of update and delete
    QString idParam = QStringLiteral("pid");   // its parameter in the update
    bool idIsCode = false; // rooms and lab tests: the first entry is a code, unique in any case
    QVector<CodeListEntry> entries;
    QVector<CodeListOrder> orders;
    bool hasAdd = true, hasDelete = true;
    bool entriesFollowRow = false; // lab tests: the entries always show the current entry
    bool enterMoves = true;
    bool saveTakesFocus = true;
    bool keepsCatalogueOrder = false; // lab tests: results are stored by the code's place
    FocusAfterSave focusAfterSave = FocusAfterSave::None;
};

class CodeListRegister : public RegisterFrame
{
    Q_OBJECT
public:
    explicit CodeListRegister(const CodeListConfig &config, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QGroupBox *RadioGroup_Order = nullptr;

protected:
    void firstActivation() override;
    void showRecord() override;
    void addRecord() override;
    void editRecord() override;
    void saveRecord() override;
    void cancelEdit() override;
    void deleteRecord() override;
    void refreshList() override;

private:
    QList<QLineEdit *> entryFields() const;
    void setEntriesEditable(bool editable);
    void clearEntries();
    void fillEntries();
    void enterMode(EditMode mode);
    void loadList();
    int orderChoice() const;
    bool movesInTheCatalogue(const QString &newCode);
    void writeEntry(bool insert);

    CodeListConfig m_config;
    QVector<QRadioButton *> m_orderChoices;
    QVariant m_id; // the identity taken at Edit
};

} // namespace registers
