// Reading one scale's files into the main window's payload.
#include "MainWindow.h"

#include <QFileInfo>

#include "LabelFileReader.h"
#include "LabelFrames.h"
#include "PluTextFile.h"
#include "Prompt.h"
#include "ScaleTextFiles.h"
#include "ZQConfig.h"

bool MainWindow::loadPluFile(const QString &path)
{
    return PluTextFile::read(path, &m_pluList);
}

void MainWindow::parsePluLine(const QStringList &fields)
{
    m_pluList.append(PluTextFile::parseLine(fields));
}

bool MainWindow::loadMessageFile(const QString &path)
{
    return ScaleTextFiles::readMessages(path, &m_messageList);
}

bool MainWindow::loadAdFile(const QString &path)
{
    return ScaleTextFiles::readLines(path, &m_adList);
}

// The database belongs to this (GUI) thread, so the overrides are applied
// when the list is loaded; the link worker only copies the ready list.
void MainWindow::applyHotkeyOverrides()
{
    if (ZQConfig::isShowCusHotKeyFun())
        applyHotkeyFunDetail(m_hotkeyList);
}

bool MainWindow::loadHotkeyFile(const QString &path)
{
    m_hotkeyList.clear();
    if (!QFileInfo::exists(path)) {
        Prompt::warning(this, tr("Warning"), tr("Hotkey file is not exists"), QMessageBox::Yes);
        return false;
    }
    if (!ScaleTextFiles::readHotkeys(path, &m_hotkeyList))
        return false;
    applyHotkeyOverrides();
    return true;
}

bool MainWindow::buildHotkeyListFromPlu()
{
    if (m_pluList.isEmpty())
        return false;
    QVector<int> keys(ScaleTextFiles::HotkeyCount, 0);
    for (const TPLU &p : qAsConst(m_pluList)) {
        if (p.HotKey >= 1 && p.HotKey <= ScaleTextFiles::HotkeyCount)
            keys[p.HotKey - 1] = p.LFCode;
    }
    m_hotkeyList.clear();
    for (int k : keys)
        m_hotkeyList << QString::number(k);
    applyHotkeyOverrides();
    return true;
}

bool MainWindow::takeLabel(int result, const LabelPayload &label, DownLabelComponent *block, QRCodeBlock *qr,
    int which, const QString &fault)
{
    switch (result) {
    case LabelFileReader::Ok:
        // Packet numbers past 255 would wrap on the way to the scale.
        if (!LabelFrames::heightFits(label.block.height)) {
            Prompt::warning(this, tr("Warning"), tr("The label is too large for the scale"), QMessageBox::Yes);
            return false;
        }
        *block = label.block;
        *qr = label.qr;
        (which == 0 ? m_labelBitmapD0 : m_labelBitmapD1) = label.bitmap;
        return true;
    case LabelFileReader::OpenFailed:
        Prompt::warning(this, tr("Warning"), tr("Load file failed"), QMessageBox::Yes);
        return false;
    case LabelFileReader::Unresolved:
        Prompt::warning(this, tr("Warning"), tr("The file could not be resolved"), QMessageBox::Yes);
        return false;
    case LabelFileReader::OutOfRange:
        Prompt::warning(this, tr("Warning"), fault, QMessageBox::Yes);
        return false;
    default:
        return false;
    }
}

bool MainWindow::readXmlLabel(const QString &path, DownLabelComponent *block, QRCodeBlock *qr, int which)
{
    LabelPayload label;
    QString fault;
    const LabelFileReader::Result r = LabelFileReader::readXml(path, &label, &fault);
    // An XML file that cannot be opened is only a failed load.
    return takeLabel(r == LabelFileReader::OpenFailed ? LabelFileReader::Missing : r, label, block, qr, which,
        fault);
}

bool MainWindow::readBinaryLabel(const QString &path, DownLabelComponent *block, QRCodeBlock *qr, int which)
{
    LabelPayload label;
    QString fault;
    const LabelFileReader::Result r = LabelFileReader::readBinary(path, &label, &fault);
    return takeLabel(r, label, block, qr, which, fault);
}

bool MainWindow::loadLabel(const QString &path, int which)
{
    DownLabelComponent &block = which == 0 ? m_labelBlockD0 : m_labelBlockD1;
    QRCodeBlock &qr = which == 0 ? m_qrBlockD0 : m_qrBlockD1;
    block = DownLabelComponent {};
    qr = QRCodeBlock {};
    if (QFileInfo(path).suffix().compare(QLatin1String("qlx"), Qt::CaseInsensitive) == 0)
        return readXmlLabel(path, &block, &qr, which);
    return readBinaryLabel(path, &block, &qr, which);
}

bool MainWindow::loadLabelFileD0(const QString &path)
{
    return loadLabel(path, 0);
}

bool MainWindow::loadLabelFileD1(const QString &path)
{
    return loadLabel(path, 1);
}
