#pragma once
#include <QString>

// Enabled states of the window's commands, as the transfers set them.
struct PluCommandStates
{
    bool fileAndEdit = true;  // New, Open, Save, Save As, Cut, Copy, Paste
    bool serialMenu = true;   // the Serial menu as a whole
    bool upload = false;
    bool pair = false;
    bool download = false;
    bool start = true;
    bool stop = false;
    bool serialSet = true;

    bool operator==(const PluCommandStates &o) const
    {
        return fileAndEdit == o.fileAndEdit && serialMenu == o.serialMenu && upload == o.upload && pair == o.pair
            && download == o.download && start == o.start && stop == o.stop && serialSet == o.serialSet;
    }
    bool operator!=(const PluCommandStates &o) const { return !(*this == o); }
};

// What the transfer engine needs of the PLU sheet and the window around it.
// Cells are addressed by column and row from 1 (row 1 and 2: business name,
// row 3: headings, rows 4 to 268: PLU 1 to 265).
class PluSheetHost
{
public:
    enum MessageKind { Information, Warning, Critical };

    virtual ~PluSheetHost() = default;

    // The text as the cell shows it (numbers formatted by the cell's format).
    virtual QString shownText(int col, int row) const = 0;
    // What the cell holds, as its editor shows it: a number with up to 15
    // significant digits and no format, a text as it is.
    virtual QString valueText(int col, int row) const = 0;
    // Enters a text into the cell as typing it would.
    virtual void setCellText(int col, int row, const QString &text) = 0;
    virtual void setCellFormat(int col, int row, const QString &format) = 0;
    // Gives columns 1 to lastCol of the row the yellow error background.
    virtual void markRow(int row, int lastCol) = 0;

    virtual void applySheetTemplate(bool freshFormats) = 0;
    virtual void updateCaption() = 0;
    // The New command: save prompt, then a fresh sheet. False when the
    // command stopped there (Cancel, or a save that did not go through):
    // the sheet is as it was and must not be written over.
    virtual bool newSheet() = 0;
    // Status bar panels: 0 port settings, 1 link state, 2 transfer progress.
    virtual void setStatusText(int panel, const QString &text) = 0;
    virtual void setCommandStates(const PluCommandStates &states) = 0;
    virtual void showMessage(MessageKind kind, const QString &title, const QString &text) = 0;
    // A question answered with Yes (true) or No.
    virtual bool confirm(const QString &title, const QString &text) = 0;
};
