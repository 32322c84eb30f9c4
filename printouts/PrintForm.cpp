#include "printouts/PrintForm.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"

namespace printouts
{

PrintForm::PrintForm(const QString &className, const QString &reportName, const QString &connString,
                     QWidget *parent)
    : QWidget(parent), Database1(connString, className), m_report(reportName), m_lang(my_lang),
      m_appPath(my_app_path)
{
    setObjectName(className);
}

report::Document PrintForm::render()
{
    return m_report.render();
}

void PrintForm::preview()
{
    // Cleared again however the preview ends.
    struct OpenWhile {
        bool *flag;
        explicit OpenWhile(bool *f) : flag(f)
        {
            if (flag)
                *flag = true;
        }
        ~OpenWhile()
        {
            if (flag)
                *flag = false;
        }
    } open(m_openFlag);
    const report::Document document = render();
    ui::preview(document, previewCaption());
}

void PrintForm::setPreviewCaption(const QString &caption, const QString &titleElement)
{
    m_caption = caption;
    m_titleElement = titleElement;
}

QString PrintForm::previewCaption()
{
    if (!m_titleElement.isEmpty())
        if (const report::Element *title = m_report.element(m_titleElement))
            if (!title->text.trimmed().isEmpty())
                return title->text.trimmed();
    return m_caption.isEmpty() ? m_report.title : m_caption;
}

report::Element &PrintForm::el(const QString &name)
{
    report::Element *e = m_report.element(name);
    if (!e)
        ui::fail(QStringLiteral("%1: no element %2").arg(objectName(), name));
    return *e;
}

} // namespace printouts
