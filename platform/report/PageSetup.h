#pragma once
// Paper, orientation and margins of a report, all in millimetres. Margins are set at run time
// from the settings' print offsets, so they are plain values the before-print hooks change.

#include <QSizeF>

namespace report
{

enum class Paper { A4, Letter, Custom, PrinterDefault };

struct PageSetup {
    Paper paper = Paper::A4;
    // Portrait size of a custom paper; for PrinterDefault the size the layout was drawn for,
    // used when no printer is installed.
    QSizeF customMm;
    bool landscape = false;
    double top = 10, bottom = 10, left = 10, right = 10;

    static PageSetup a4() { return {}; }
    static PageSetup letter() { return {Paper::Letter, {}}; }
    static PageSetup customMillimetres(double width, double height)
    {
        return {Paper::Custom, QSizeF(width, height)};
    }
    static PageSetup customInches(double width, double height)
    {
        return customMillimetres(width * 25.4, height * 25.4);
    }
    static PageSetup printerDefault(double fallbackWidthMm, double fallbackHeightMm)
    {
        return {Paper::PrinterDefault, QSizeF(fallbackWidthMm, fallbackHeightMm)};
    }

    void setMargins(double topMm, double bottomMm, double leftMm, double rightMm)
    {
        top = topMm;
        bottom = bottomMm;
        left = leftMm;
        right = rightMm;
    }

    QSizeF paperSizeMm() const; // portrait
    QSizeF pageSizeMm() const;  // as printed, landscape swapped
};

} // namespace report
