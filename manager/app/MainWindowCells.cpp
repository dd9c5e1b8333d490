// Double clicks on the scale table's cells and the sibling programs.
#include "MainWindow.h"

#include "HotkeyFile.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "SiblingProgram.h"

void MainWindow::on_TABLEVW_SHOW_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    switch (index.column()) {
    case ScaleListModel::ColSelected:
        toggleScaleCheck(index.row());
        break;
    case ScaleListModel::ColAddress:
        editAddressCell(index);
        break;
    case ScaleListModel::ColLabelD0:
    case ScaleListModel::ColLabelD1:
        openProgramCell(index, m_labelEditApp, QStringLiteral(".scr"));
        break;
    case ScaleListModel::ColPluFile:
    case ScaleListModel::ColPluUpdateFile:
        openProgramCell(index, m_pluEditApp, QStringLiteral(".txp"));
        break;
    case ScaleListModel::ColHotkeyFile:
        openHotkeyCell(index);
        break;
    default:
        break;
    }
}

void MainWindow::toggleScaleCheck(int row)
{
    QStandardItem *check = m_scaleModel->item(row, ScaleListModel::ColSelected);
    if (!check)
        return;
    if (check->data(Qt::CheckStateRole).toInt() != 0)
        check->setCheckState(Qt::Unchecked);
    else if (!m_scaleModel->cellText(row, ScaleListModel::ColScaleName).isEmpty()
        || !m_scaleModel->cellText(row, ScaleListModel::ColAddress).isEmpty())
        check->setCheckState(Qt::Checked);
}

void MainWindow::openProgramCell(const QModelIndex &index, const QString &program, const QString &extension)
{
    const QString file = index.data().toString();
    if (file.isEmpty()) {
        createCellFile(index, extension);
        return;
    }
    // A cell names a file of the work directory and nothing beyond it.
    const QString path = HotkeyFile::pathInWorkDir(appWorkDir, file);
    if (path.isEmpty()) {
        Prompt::warning(this, tr("Warning"), tr("Invalid file name"));
        return;
    }
    SiblingProgram::start(ProgramDir::path(), program, {path}, appWorkDir);
}

void MainWindow::on_actionLabel_editor_triggered()
{
    SiblingProgram::start(ProgramDir::path(), m_labelEditApp, {});
}

void MainWindow::on_actionPlU_manager_triggered()
{
    SiblingProgram::start(ProgramDir::path(), m_pluEditApp, {});
}
