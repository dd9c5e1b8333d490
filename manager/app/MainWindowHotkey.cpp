// The scale table's "Hotkey file" cell: opening the hotkey sheet editor and
// naming new files.
#include "MainWindow.h"

#include <QDir>
#include <QFile>

#include "HotkeyFile.h"
#include "PlainFile.h"
#include "HotkeyHost.h"
#include "InputFileNameDlg.h"
#include "Prompt.h"
#include "ScaleListModel.h"
#include "ZqSetHotKey.h"

void MainWindow::openHotkeyCell(const QModelIndex &index)
{
    const QString hotkeyFile = index.data().toString();
    if (hotkeyFile.isEmpty()) {
        createCellFile(index, QStringLiteral(".key"));
        return;
    }
    const QString pluFile = m_scaleModel->index(index.row(), ScaleListModel::ColPluFile).data().toString();
    if (pluFile.isEmpty()) {
        Prompt::information(this, tr("Info"), tr("Plu File is Null."));
        return;
    }
    const QString pluPath = HotkeyFile::pathInWorkDir(appWorkDir, pluFile);
    if (pluPath.isEmpty()) {
        Prompt::warning(this, tr("Warning"), tr("Invalid file name"));
        return;
    }
    // The sheet's names and prices come from the PLU file: without it the
    // sheet does not open, and the user is told which file failed.
    QString why;
    if (!loadPluFile(pluPath, &why)) {
        QString text = tr("The PLU file %1 cannot be read; the hotkey sheet is not opened.")
                           .arg(QDir::toNativeSeparators(pluPath));
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        Prompt::warning(this, tr("Warning"), text);
        return;
    }
    HotkeyHost::setManagerSources([this] { return pluList(); }, [] { return appWorkDir; });
    // Over the main window, which it must not fall behind.
    ZqSetHotKey editor(hotkeyFile, this);
    editor.exec();
}

void MainWindow::createCellFile(const QModelIndex &index, const QString &extension)
{
    InputFileNameDlg dialog;
    connect(&dialog, &InputFileNameDlg::sendData, this, &MainWindow::receiveData);
    m_inputFileName.clear();
    dialog.exec();
    QString name = m_inputFileName;
    m_inputFileName.clear();
    if (name.isEmpty())
        return;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    const QString cell = name + extension;
    // A typed name never reaches outside the work directory.
    const QString path = HotkeyFile::pathInWorkDir(appWorkDir, cell);
    if (path.isEmpty()) {
        Prompt::warning(this, tr("Warning"), tr("Invalid file name"));
        return;
    }
    if (!m_scaleModel->setData(index, cell))
        return;
    // Made empty through the one writer: nothing at the path (a link to
    // nothing included) is made elsewhere or turned into a file.
    QString why;
    if (PlainFile::kindAt(path) == PlainFile::Absent && !HotkeyFile::write(path, QByteArray(), &why))
        Prompt::warning(this, tr("Warning"), why);
}
