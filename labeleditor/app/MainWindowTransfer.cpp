// The editor's transfers and its About box.
#include "MainWindow.h"

#include <QFontComboBox>

#include "EditorSettings.h"
#include "EditorUploadDownDlg.h"
#include "LabelBlockCheck.h"
#include "LabelRecords.h"
#include "Prompt.h"
#include "ZQAboutDialog.h"
#include "ZQCommunicationConfig.h"

ZQCommunicationConfig *MainWindow::communicationConfig()
{
    if (m_commDialog)
        return m_commDialog;
    // Group "Comm" lives in the editor's own settings.
    ZQCommunicationConfig::setStore({settingValue, setSettingValue, syncSettings});
    m_commDialog = new ZQCommunicationConfig(nullptr, ZQCommunicationConfig::BaudOrder::Descending);
    ZQCommunicationConfig *dialog = m_commDialog;
    dialog->setTransferRunner([dialog](const QString &address, const QString &portOrBaud, int commType, int mode) {
        editor::UploadDownDlg transfer(address, portOrBaud, commType, mode, dialog->fontFamily(),
                                       dialog->regenerate());
        return transfer.exec();
    });
    return m_commDialog;
}

void MainWindow::startTransfer(int mode)
{
    // The scale gets, and an upload replaces, what the boxes show.
    if (!enterTypedValues())
        return;
    selectCursorTool();
    // A label with a record out of its range is not sent; the link worker
    // refuses it too, but the user learns it before choosing a scale.
    if (mode == 1 && !labelRecordsInRange())
        return;
    ZQCommunicationConfig *dialog = communicationConfig();
    dialog->setMode(mode);
    bool regenerate = false;
    if (mode == 2)
        regenerate = Prompt::information(nullptr, tr("Info"), tr("Do you want to regenerate the font"),
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    dialog->setFontInfo(m_scaleFontCombo->currentFont().family(), regenerate);
    if (dialog->exec() == QDialog::Accepted)
        Prompt::information(nullptr, tr("Info"), tr("Communication End"), QMessageBox::Ok);
}

QString MainWindow::aboutText(const QString &key, const QString &defaultValue)
{
    return settingValue(QStringLiteral("Version"), key, defaultValue).toString();
}

void MainWindow::onActionAbout()
{
    ZQAboutDialog dialog(nullptr, ZQAboutDialog::LabelEditor, &MainWindow::aboutText);
    dialog.exec();
}

bool MainWindow::labelRecordsInRange()
{
    const LabelBlockCheck::Fault fault = LabelBlockCheck::check(theLabelBlock);
    if (fault.ok())
        return true;
    Prompt::warning(nullptr, tr("Warning"), fault.message());
    return false;
}
