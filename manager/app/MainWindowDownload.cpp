// Preferences, the font chooser and "Download data" with the scale fonts.
#include "MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDialog>

#include "DownloadChoice.h"
#include "Prompt.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"
#include "ZQCreateFontDialog.h"
#include "ZQDownloadDataSelectDlg.h"
#include "ZQtestconnectionDialog.h"
#include "preferencesDialog.h"

void MainWindow::on_actionPreferences_triggered()
{
    preferencesDialog dialog;
    dialog.exec();
}

void MainWindow::on_actionFont_triggered()
{
    bool ok = false;
    QFontDialog::getFont(&ok);
}

QStringList MainWindow::chosenFontFiles()
{
    int first = 0, last = -1;
    if (downloadChoice.singleFont && downloadChoice.doubleFont) {
        last = 9;
    } else if (downloadChoice.singleFont) {
        last = 4;
    } else if (downloadChoice.doubleFont) {
        first = 5;
        last = 9;
    }
    QStringList files;
    for (int n = first; n <= last; ++n)
        files << ZQCommucationProcess::fontFileName(n);
    return files;
}

void MainWindow::createFontsBeforeDownload()
{
    // Only what this command's font creation could not make is held back.
    ZQCommucationProcess::setUnmadeFontFiles({});
    const QStringList files = chosenFontFiles();
    if (files.isEmpty())
        return;
    bool make = true;
    for (const QString &name : files) {
        if (QFileInfo::exists(appWorkDir + QLatin1Char('/') + name)) {
            make = Prompt::information(nullptr, tr("Info"), tr("Do you want to regenerate the font"),
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            break;
        }
    }
    if (!make || !m_fontDialog)
        return;
    setFontCreationRunning(true);
    m_fontDialog->exec();
    // Closed before the library was done: the fonts are not sent half made.
    while (m_fontDialog->isBusy())
        m_fontDialog->exec();
    setFontCreationRunning(false);
    const QStringList unmade = ZQCommucationProcess::unmadeFontFiles();
    if (!unmade.isEmpty())
        Prompt::warning(this, tr("Warning"),
            tr("The font files %1 could not be made in %2 (%3).\nThey are not sent: the scales keep the fonts they "
               "have, and the download shows them as failed.")
                .arg(unmade.join(QStringLiteral(", ")), QDir::toNativeSeparators(appWorkDir),
                    ZQCommucationProcess::unmadeFontReason()));
}

void MainWindow::on_actionDownload_data_triggered()
{
    const QString command = jobName(StepDownloadAll);
    if (refuseWhileBatchRuns(command))
        return;
    ZQDownloadDataSelectDlg choice;
    if (choice.exec() != QDialog::Accepted)
        return;
    // The schedule may have started a batch while the choice was open: it
    // runs on, and this download neither restarts nor cuts it.
    if (refuseWhileBatchRuns(command))
        return;
    // The factory part would send its block to every scale, then fail on the
    // firmware, or send a block of zeros without its settings file.
    if (downloadChoice.factory) {
        const QString problem = ZQCommucationProcess::factoryFirmwareProblem();
        if (!problem.isEmpty()) {
            Prompt::warning(this, tr("Warning"), problem);
            return;
        }
    }
    createFontsBeforeDownload();
    if (startAskedBatch(StepDownloadAll))
        m_batchRunner->exec();
}
