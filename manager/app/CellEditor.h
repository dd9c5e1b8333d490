#pragma once

class QAbstractItemView;

// The editor a view has open on a cell, if any.
class CellEditor
{
public:
    // Offers the text of the view's open editor to the model and closes the
    // editor, so a command acts on what the cell was being given. Commands
    // cannot rely on the editor losing the focus: focus changes are not
    // delivered while the window is inactive, and a button that takes no
    // focus leaves the editor open.
    static void commit(QAbstractItemView *view);
};
