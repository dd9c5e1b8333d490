/*
 * Finds the view's open editor, either the focus widget when it sits on the viewport or else the
 * current cell's index widget, then invokes the view's commitData and closeEditor on it.
 */
#include "CellEditor.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>

void CellEditor::commit(QAbstractItemView *view)
{
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != view->viewport())
        editor = view->indexWidget(view->currentIndex());
    if (editor) {
        QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget *, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}
