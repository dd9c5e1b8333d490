// Reading one scale's files into the main window's payload, and the
// question before the scale list is saved over another program's version.
#include "MainWindow.h"

#include <QFileInfo>

#include "HotkeyFile.h"
#include "LabelFileReader.h"
#include "LabelFrames.h"
#include "PluTextFile.h"
#include "Prompt.h"
#include "ScaleTextFiles.h"
#include "ZQConfig.h"

bool MainWindow::loadPluFile(const QString &path, QString *why)
{
    bool ok = false;
    if (m_readAhead.takePlu(path, &m_pluList, &ok, why))
        return ok;
    return PluTextFile::read(path, &m_pluList, why);
}

bool MainWindow::parsePluLine(const QStringList &fields, QString *why)
{
    if (PluTextFile::isBlank(fields))
        return true;
    TPLU p;
    if (!PluTextFile::parseLine(fields, &p, why))
        return false;
    m_pluList.append(p);
    return true;
}

bool MainWindow::loadMessageFile(const QString &path, QString *why)
{
    bool ok = false;
    if (m_readAhead.takeLines(ScaleFileReadAhead::Messages, path, &m_messageList, &ok, why))
        return ok;
    return ScaleTextFiles::readMessages(path, &m_messageList, why);
}

bool MainWindow::loadAdFile(const QString &path, QString *why)
{
    bool ok = false;
    if (m_readAhead.takeLines(ScaleFileReadAhead::Lines, path, &m_adList, &ok, why))
        return ok;
    return ScaleTextFiles::readLines(path, &m_adList, why);
}

// The database belongs to this (GUI) thread, so the overrides are applied
// when the list is loaded; the link worker only copies the ready list.
// Overrides that could not be read leave a table that is not the one meant.
bool MainWindow::applyHotkeyOverrides(QString *why)
{
    QString reason;
    if (!ZQConfig::isShowCusHotKeyFun() || applyHotkeyFunDetail(m_hotkeyList, &reason))
        return true;
    if (why)
        *why = tr("the key overrides of the sales database were not read: %1").arg(reason);
    return false;
}

bool MainWindow::loadHotkeyFile(const QString &path, QString *why)
{
    m_hotkeyList.clear();
    // Only a whole table is sent: a short, long or empty file would set the
    // keys it lacks to nothing on the scale.
    QVector<qint32> codes;
    QString reason;
    HotkeyFile::ReadResult result;
    if (!m_readAhead.takeHotkeys(path, &codes, &reason, &result))
        result = HotkeyFile::read(path, &codes, &reason);
    switch (result) {
    case HotkeyFile::Read:
        break;
    case HotkeyFile::Absent:
        reason = QFileInfo::exists(path) ? tr("it is empty") : tr("it does not exist");
        Q_FALLTHROUGH();
    case HotkeyFile::Unreadable:
        if (why)
            *why = reason;
        return false;
    }
    for (qint32 code : qAsConst(codes))
        m_hotkeyList << QString::number(code);
    return applyHotkeyOverrides(why);
}

bool MainWindow::buildHotkeyListFromPlu(QString *why)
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
    return applyHotkeyOverrides(why);
}

bool MainWindow::takeLabel(int result, const LabelPayload &label, DownLabelComponent *block, QRCodeBlock *qr,
    int which, const QString &fault, QString *why)
{
    QString reason = LabelFileReader::reason(LabelFileReader::Result(result), fault);
    // Packet numbers past 255 would wrap on the way to the scale.
    if (result == LabelFileReader::Ok && !LabelFrames::heightFits(label.block.height))
        reason = tr("the label is too large for the scale");
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return false;
    }
    *block = label.block;
    *qr = label.qr;
    (which == 0 ? m_labelBitmapD0 : m_labelBitmapD1) = label.bitmap;
    return true;
}

bool MainWindow::loadLabel(const QString &path, int which, QString *why)
{
    DownLabelComponent &block = which == 0 ? m_labelBlockD0 : m_labelBlockD1;
    QRCodeBlock &qr = which == 0 ? m_qrBlockD0 : m_qrBlockD1;
    block = DownLabelComponent {};
    qr = QRCodeBlock {};
    LabelPayload label;
    LabelFileReader::Result r;
    QString fault;
    if (!m_readAhead.takeLabel(path, &label, &r, &fault))
        r = LabelFileReader::read(path, &label, &fault);
    return takeLabel(r, label, &block, &qr, which, fault, why);
}

bool MainWindow::loadLabelFileD0(const QString &path, QString *why)
{
    return loadLabel(path, 0, why);
}

bool MainWindow::loadLabelFileD1(const QString &path, QString *why)
{
    return loadLabel(path, 1, why);
}

bool MainWindow::mayReplaceChangedList(const QString &path)
{
    const QString question = m_listVersion.question(path);
    if (question.isEmpty())
        return true;
    if (Prompt::question(this, tr("Warning"), question, QMessageBox::Yes | QMessageBox::No, FileVersion::DefaultAnswer)
        != QMessageBox::Yes)
        return false;
    // What the table did not show of the version it read is no longer there
    // to lose.
    if (m_listVersion.covers(m_currentFile))
        m_fileBeyond = ScaleListFile::Beyond();
    return true;
}
