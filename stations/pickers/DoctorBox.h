#pragma once
// The doctor box of the stations and the screening desk (ComboBox2): the doctor's name is typed
// there or taken from the doctor list behind "R", so the box holds no list of its own and shows
// no arrow that would open an empty one.

#include <QComboBox>

namespace stations
{

class DoctorBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DoctorBox(QWidget *parent = nullptr);
    void showPopup() override; // nothing to show: the list is behind "R"
};

} // namespace stations
