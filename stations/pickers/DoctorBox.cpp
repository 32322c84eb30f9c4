#include "stations/pickers/DoctorBox.h"

#include "platform/ui/TypedCombo.h"

#include <QProxyStyle>
#include <QStyleOptionComboBox>

namespace stations
{

namespace
{

// The window style less the combo box's arrow: the edit field runs to the frame's right edge.
class NoArrowStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox)
            return rect;
        if (sub == SC_ComboBoxArrow)
            return QRect(option->rect.right() + 1, rect.top(), 0, rect.height());
        if (sub == SC_ComboBoxEditField) {
            const int frame = rect.left() - option->rect.left();
            return QRect(rect.topLeft(), QPoint(option->rect.right() - frame, rect.bottom()));
        }
        return rect;
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            combo && control == CC_ComboBox) {
            QStyleOptionComboBox noArrow(*combo);
            noArrow.subControls &= ~SC_ComboBoxArrow;
            QProxyStyle::drawComplexControl(control, &noArrow, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace

DoctorBox::DoctorBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("ComboBox2"));
    ui::makeTypedEditable(this);
    auto *style = new NoArrowStyle;
    style->setParent(this);
    setStyle(style);
}

void DoctorBox::showPopup() {}

} // namespace stations
