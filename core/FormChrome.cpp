/*
 * Builds small named controls, and sizes and places forms inside the MDI area. placeFixed(),
 * refit() and centreFixed() share subWindowOf(), which sets the frame flags, measures the form
 * afresh and fixes the size; it needs the form to sit in a QMdiSubWindow already and otherwise
 * does nothing. overlay() attaches an event filter that keeps a panel on its sibling for as long
 * as the panel lives.
 */
#include "core/FormChrome.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this function at global scope.
static void initCoreResources()
{
    Q_INIT_RESOURCE(core);
}

namespace chrome
{
namespace
{

// Asks the style how wide the caption's space would be in a title bar of this width, so that icon,
// buttons and margins follow the style in use.
int captionLabelWidth(QMdiSubWindow *sub, int width)
{
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.rect = QRect(0, 0, width, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    opt.titleBarFlags = sub->windowFlags();
    opt.subControls = QStyle::SC_All;
    opt.text = sub->windowTitle();
    return sub->style()
        ->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub)
        .width();
}

int widthForCaption(QMdiSubWindow *sub)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true); // the caption of the active window
    const int text = QFontMetrics(font).horizontalAdvance(sub->windowTitle()) + 8;
    // What the title bar uses besides the caption. A 300-pixel window with 220 left for the label
    // has 80 around it; text of 250 plus 8 spare then needs 338.
    const int around = sub->width() - captionLabelWidth(sub, sub->width());
    return text + around;
}

QMdiSubWindow *subWindowOf(QWidget *form)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!sub)
        return nullptr;
    withoutMaximise(sub);
    // The limits of an earlier setFixedSize() are lifted first, or adjustSize() could not change
    // the size on a refit.
    sub->setMinimumSize(0, 0);
    sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sub->adjustSize();
    // Wide enough for its own caption beside the frame's icon and buttons, not only for its
    // controls.
    sub->setFixedSize(qMax(sub->width(), widthForCaption(sub)), sub->height());
    return sub;
}

// Keeps a panel over the top of the widget beneath it whenever either is shown, moved or
// resized.
class Overlay : public QObject
{
public:
    // The panel owns the filter; beneath may be destroyed earlier, which the QPointer turns into
    // null.
    Overlay(QWidget *panel, QWidget *beneath) : QObject(panel), m_panel(panel), m_beneath(beneath)
    {
        panel->installEventFilter(this);
        beneath->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::Show || t == QEvent::Resize || t == QEvent::Move ||
            t == QEvent::LayoutRequest)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        if (!m_beneath || !m_panel->isVisible())
            return;
        const QRect under = m_beneath->geometry();
        // Both widgets share a parent, so the geometry needs no conversion. A panel wanting 120
        // pixels over a grid 90 high gets 90. The move and resize events from this call lead back
        // here, and the second pass sets the same rectangle, which ends the chain.
        m_panel->setGeometry(under.x(), under.y(), under.width(),
                             qMin(m_panel->sizeHint().height(), under.height()));
        m_panel->raise();
    }

    QWidget *m_panel;
    QPointer<QWidget> m_beneath;
};

} // namespace

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void reserveWidth(QLabel *label, const QStringList &texts)
{
    // Measured as the label lays itself out, so that no text is a pixel wider.
    const QString shown = label->text();
    int widest = 0;
    for (const QString &text : texts) {
        label->setText(text);
        widest = qMax(widest, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(widest);
}

void overlay(QWidget *panel, QWidget *beneath)
{
    panel->setParent(beneath->parentWidget());
    panel->setAutoFillBackground(true);
    panel->hide();
    new Overlay(panel, beneath);
}

QIcon programIcon()
{
    initCoreResources();
    return QIcon(QStringLiteral(":/core/icons/clinic.png"));
}

void withoutMaximise(QWidget *window)
{
    const Qt::WindowFlags kind = qobject_cast<QMdiSubWindow *>(window) ? Qt::SubWindow : Qt::Window;
    const Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint;
    // setWindowFlags() hides a window, so unchanged flags are left alone and a visible window is
    // shown again afterwards.
    if (window->windowFlags() == flags)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown)
        window->show();
}

QLineEdit *readOnlyEdit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

QToolButton *toolButton(const char *name, const QString &caption)
{
    auto *b = named(new QToolButton, name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QList<QPushButton *> buttons(const char *stem, const QStringList &captions)
{
    QList<QPushButton *> out;
    for (const QString &caption : captions) {
        out << new QPushButton(caption);
        out.last()->setObjectName(QLatin1String(stem) + QString::number(out.size()));
    }
    return out;
}

void setVisibleLines(QPlainTextEdit *memo, int lines)
{
    // The margins count at top and bottom: with a line spacing of 16, document margin 4 and frame
    // 1, three lines need 48 + 10 = 58 pixels.
    const int margins = int(2 * memo->document()->documentMargin()) + 2 * memo->frameWidth();
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + margins);
}

QHBoxLayout *row(const QList<QWidget *> &widgets)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

void placeFixed(QWidget *form, const QPoint &topLeft)
{
    if (QMdiSubWindow *sub = subWindowOf(form))
        sub->move(topLeft);
}

void refit(QWidget *form)
{
    subWindowOf(form);
}

void centreFixed(QWidget *form)
{
    // The size must be settled first, because centre() reckons from it.
    subWindowOf(form);
    centre(form);
}

void centre(QWidget *form)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const QRect area = sub->mdiArea()->viewport()->rect();
    // A window larger than the area would get a negative position; 0 keeps its top left corner in
    // view.
    sub->move(qMax(0, area.center().x() - sub->width() / 2),
              qMax(0, area.center().y() - sub->height() / 2));
}

QGroupBox *radioGroup(const char *name, const QString &caption, const QStringList &items,
                      QButtonGroup *group, int firstId, int columns)
{
    auto *box = named(new QGroupBox(caption), name);
    group->setParent(box); // the box owns its choice, and finds it again
    auto *layout = new QGridLayout(box);
    if (columns <= 0)
        columns = items.size() > 4 ? 2 : 1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i));
        b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i + firstId));
        group->addButton(b, i + firstId);
        // Rows fill from left to right: with two columns, the sixth item (i = 5) lands in row 2,
        // column 1, counted from 0.
        layout->addWidget(b, i / columns, i % columns);
    }
    return box;
}

void setChoice(QButtonGroup *group, int id)
{
    // An exclusive group does not let its checked button be unchecked, so an id without a button
    // could not clear the choice.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == id);
    group->setExclusive(true);
}

QString textOf(const QLineEdit *edit)
{
    const QString t = edit->text();
    // A null QString is bound to a query as NULL, an empty one as empty text.
    return t.isNull() ? QStringLiteral("") : t;
}

void showRestartNotice()
{
    ui::message(QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล..."));
}

} // namespace chrome
