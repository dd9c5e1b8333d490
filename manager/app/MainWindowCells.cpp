// Double clicks (and their keys) on the scale table's cells and the sibling
// programs.
#include "MainWindow.h"

#include "HotkeyFile.h"
#include "MainWindowForm.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "SiblingProgram.h"

#include <QKeyEvent>
#include <QTableView>

// An invalid index is passed to openCell, which opens nothing for it.
void MainWindow::on_TABLEVW_SHOW_doubleClicked(const QModelIndex &index)
{
    if (index.isValid() && index.column() == ScaleListModel::ColSelected)
        toggleScaleCheck(index.row());
    else
        openCell(index);
}

// Returns true only for the address, label, PLU and hotkey columns. For any other column, or an
// invalid index, it returns false so the key filter lets the view handle F2 and Return itself.
bool MainWindow::openCell(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    switch (index.column()) {
    case ScaleListModel::ColAddress:
        editAddressCell(index);
        return true;
    case ScaleListModel::ColLabelD0:
    case ScaleListModel::ColLabelD1:
        openProgramCell(index, m_labelEditApp, QStringLiteral(".scr"));
        return true;
    case ScaleListModel::ColPluFile:
    case ScaleListModel::ColPluUpdateFile:
        openProgramCell(index, m_pluEditApp, QStringLiteral(".txp"));
        return true;
    case ScaleListModel::ColHotkeyFile:
        openHotkeyCell(index);
        return true;
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A cell that a double click opens (the address dialog, a file's
    // program) opens by F2 and Return too, as F2 starts editing the others.
    QTableView *table = m_ui->TABLEVW_SHOW;
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries the keypad modifier, which the mask ignores; any other modifier,
        // such as Shift+F2, passes through. Returning true consumes the key, so the view does not
        // also start editing.
        if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && openCell(table->currentIndex()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::toggleScaleCheck(int row)
{
    QStandardItem *check = m_scaleModel->item(row, ScaleListModel::ColSelected);
    if (!check)
        return;
    // Any non-zero check state, partial included, becomes unchecked. An unchecked row is checked
    // only when its scale name or address has text, so a blank row stays unchecked.
    if (check->data(Qt::CheckStateRole).toInt() != 0)
        check->setCheckState(Qt::Unchecked);
    else if (!m_scaleModel->cellText(row, ScaleListModel::ColScaleName).isEmpty()
        || !m_scaleModel->cellText(row, ScaleListModel::ColAddress).isEmpty())
        check->setCheckState(Qt::Checked);
}

void MainWindow::openProgramCell(const QModelIndex &index, const QString &program, const QString &extension)
{
    const QString file = index.data().toString();
    // An empty cell is not opened; it asks for a new file name with this column's extension.
    if (file.isEmpty()) {
        createCellFile(index, extension);
        return;
    }
    // A cell names a file of the work directory and nothing beyond it.
    const QString path = HotkeyFile::pathInWorkDir(appWorkDir, file);
    // An empty path means the name was not accepted as a file of the work directory, and no
    // program starts.
    if (path.isEmpty()) {
        Prompt::warning(this, tr("Warning"), tr("Invalid file name"));
        return;
    }
    SiblingProgram::start(ProgramDir::path(), program, {path}, appWorkDir);
}

void MainWindow::on_actionLabel_editor_triggered()
{
    // Started with no file and without the work directory argument the cells pass.
    SiblingProgram::start(ProgramDir::path(), m_labelEditApp, {});
}

void MainWindow::on_actionPlU_manager_triggered()
{
    SiblingProgram::start(ProgramDir::path(), m_pluEditApp, {});
}
