#pragma once
// The tool bar of the sale, purchase and quotation form: the header mode colour, the document
// buttons (add, edit, delete, search, save, cancel, three prints, close), the navigator over
// the series and the picture. The form connects the buttons to its handlers; the bar shows
// which of them may be used.

#include "core/EditMode.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace older
{

class MobileToolbar : public QFrame
{
    Q_OBJECT
public:
    explicit MobileToolbar(QWidget *parent = nullptr);

    // The navigator's buttons, in the order of the navigated signal.
    enum Navigation { First, Prior, Next, Last, Refresh };

    // shown: a stored document is shown and browsed.
    void showState(EditMode headerMode, bool browsing, bool shown, int kind);
    // The captions of the three prints of the kind; the second and third only where the kind
    // has them. Edit and delete are offered to levels up to 3.
    void applyKind(const char *print9, const char *print10, const char *print7,
                   bool extraPrintsShown, bool managers);
    void showPicture(const QString &path);

    // ---- the buttons, connected by the form ----
    QToolButton *SpeedButton1;  // add
    QToolButton *SpeedButton4;  // edit
    QToolButton *SpeedButton3;  // delete document
    QToolButton *SpeedButton5;  // search page
    QToolButton *SpeedButton8;  // save
    QToolButton *SpeedButton6;  // cancel
    QToolButton *SpeedButton9;  // first print
    QToolButton *SpeedButton10; // second print
    QToolButton *SpeedButton7;  // document set print
    QToolButton *SpeedButton2;  // close

signals:
    void navigated(int navigation);

private:
    QWidget *DBNavigator1; // first, prior, next, last, refresh over the series
    QFrame *ShapeMode;     // header mode colour: yellow, blue, green
    QLabel *Image1;        // image_service2.jpg
};

} // namespace older
