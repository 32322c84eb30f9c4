/*
 * Turns an access level into the enabled state of the menu actions. apply() walks the caller's
 * name-to-action map and asks entry() for each name that is not hidden; entry() looks in the
 * matrix first and then, only when logged out, in a short list and at the menu item's kind. A Keep
 * result leaves the action as it stood, so the outcome can depend on the state before the call.
 */
#include "core/AccessLevels.h"
#include "core/MainMenu.h"

#include <QAction>

namespace rights
{
namespace
{

struct Row {
    // entry() indexes this string by column without a length check, so a row needs all eight
    // characters.
    const char *name;
    // Levels 1 to 7, then logged out: '1' on, '0' off, '-' as it was.
    const char *switches;
};

// clang-format off
constexpr Row matrix[] = {
    {"maintenance panel",   "10000000"},
    {"mcheck_head",         "11000000"},
    {"mmReset_que",         "11110010"},
    {"mmchange_process",    "11110000"},
    {"mMain",               "11111110"},
    {"mmfilter",            "11110010"},
    {"mRecieve",            "11110000"},
    {"mmlap",               "11110000"},
    {"mmpicture",           "11110000"},
    {"mmpaid",              "11111000"},
    {"mmprint_appointment", "11111110"},
    {"mmprint_drug",        "11110100"},
    {"mInstock",            "11110100"},
    {"mOutstock",           "11110100"},
    {"mQuotation",          "11110100"},
    {"mmcredit",            "11110100"},
    {"mmdebit",             "11110100"},
    {"mCash",               "11111000"},
    {"mExit",               "11111111"},
    {"mRef",                "11100000"},
    {"mCustomer",           "11110110"},
    {"mm_maker",            "1111---0"},
    {"mmOffice",            "1111---0"},
    {"mFind",               "11100110"},
    {"mReport",             "11100000"},
    {"mHelp",               "11111111"},
};
// clang-format on

// What the logged-out state switches on besides the matrix's last column.
constexpr const char *loggedOutOn[] = {"mProduct", "mmPassword", "Login1",
                                       "Logout1",  "N80",        "CannotReadTHAI1"};

Switch fromChar(char c)
{
    return c == '1' ? Switch::On : c == '0' ? Switch::Off : Switch::Keep;
}

} // namespace

int normalisedLevel(int level)
{
    return level >= 1 && level <= 7 ? level : 0;
}

Switch entry(const QString &name, int level)
{
    // Levels 1 to 7 map to columns 0 to 6 and anything else to column 7. For mm_maker, level 5
    // reads column 4, a '-', and gives Keep; level 0 or 9 reads column 7 and gives Off.
    const int column = normalisedLevel(level) == 0 ? 7 : level - 1;
    for (const Row &r : matrix)
        if (name == QLatin1String(r.name))
            return fromChar(r.switches[column]);
    // Reached only by names without a matrix row, so a row's last column wins over both rules
    // here.
    if (column == 7) {
        for (const char *n : loggedOutOn)
            if (name == QLatin1String(n))
                return Switch::On;
        const menu::Item *item = menu::find(name);
        if (item && item->kind == menu::Kind::Group)
            return Switch::Off; // every other group
    }
    return Switch::Keep;
}

void apply(const QHash<QString, QAction *> &actions, int level)
{
    for (auto it = actions.constBegin(); it != actions.constEnd(); ++it) {
        const menu::Item *item = menu::find(it.key());
        // Tested before the matrix, so that a '1' there cannot enable a hidden item.
        if (item && item->hidden) {
            it.value()->setVisible(false);
            it.value()->setEnabled(false);
            continue;
        }
        const Switch s = entry(it.key(), level);
        if (s != Switch::Keep)
            it.value()->setEnabled(s == Switch::On);
    }
}

} // namespace rights
