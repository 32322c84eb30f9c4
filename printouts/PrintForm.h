#pragma once
// What every print form shares: a hidden form with its own connection, the hand-over values it
// copies when it is created, its report with the roles of the design's elements, and the print
// preview through the ui seam. The form itself is never shown; whoever created it releases it
// once the preview closes, and the connection goes with it.

#include "db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "printouts/Designer.h"

#include <QWidget>

namespace printouts
{

class PrintForm : public QWidget
{
    Q_OBJECT
public:
    // Runs the report's before-print event and lays out the pages.
    report::Document render();
    // Renders and opens the print preview; returns when the preview closes.
    void preview();

    report::Report &report() { return m_report; }

protected:
    // The form and its connection are named after the class; connString is the clinic
    // database, the older file for the prints that read it, or empty for a print of a copy
    // that reads no database.
    PrintForm(const QString &className, const QString &reportName, const QString &connString,
              QWidget *parent);

    // The number of the printed document: a print to file is named after it. A form that
    // names none offers the preview's caption.
    void setDocumentNumber(const QString &number) { m_report.fileName = number; }
    // The preview's caption: the printed text of titleElement when it has one, else caption,
    // else the report's title.
    void setPreviewCaption(const QString &caption, const QString &titleElement = QString());
    // Set while this form's preview is open, for an opener that allows one at a time.
    void setOpenFlag(bool &flag) { m_openFlag = &flag; }

    report::Element &el(const QString &name); // fails when the design has no such element
    void setText(const QString &name, const QString &text) { el(name).text = text; }
    void setShown(const QString &name, bool shown) { el(name).enabled = shown; }
    void setRoleShown(Role role, bool shown) { showRoles(m_report, m_roles, {role}, shown); }

    db::Connection Database1;
    report::Report m_report;
    Roles m_roles; // of the design's elements, for the paper and print-kind rules

    // Handed over by the opener; copied when the form is created.
    QString m_lang;    // my_lang: the captions' language, "0" Thai
    QString m_appPath; // my_app_path: the data folder, where the logo is

private:
    QString previewCaption();

    QString m_caption, m_titleElement;
    bool *m_openFlag = nullptr;
};

// Creates the print form (with the copy its opener hands it, if any), shows its preview and
// releases the form and its connection when the preview closes. A failure shows its message;
// returns whether the preview was shown.
template <class Form, class... HandedOver> bool printAndRelease(const HandedOver &...handedOver)
{
    return ui::guard([&] {
        Form form(handedOver...);
        form.preview();
    });
}

} // namespace printouts
