// The label files, the base-map rendering and the rebuild after an upload.
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QUndoStack>
#include <memory>

#include "BinaryLabelFile.h"
#include "DataFieldRules.h"
#include "EditorStartup.h"
#include "FileStamp.h"
#include "LabelFileContent.h"
#include "LabelFrames.h"
#include "LabelPictureCodec.h"
#include "LabelPictureRenderer.h"
#include "LabelRecords.h"
#include "MonoBitmap.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "ScaleFont.h"
#include "SaveFileName.h"
#include "Ui_MainWindow.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "XmlLabelFile.h"

namespace {
constexpr int kDotsPerMm = 8;
// How long an open may keep the window waiting before it shows its progress.
constexpr qint64 kShowProgressAfterMs = 500;

bool isBinaryName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("scr"), Qt::CaseInsensitive) == 0;
}
}

QImage MainWindow::renderPicture(int mode)
{
    selectCursorTool();
    const QSize size(m_labelWidth * kDotsPerMm, m_labelHeight * kDotsPerMm);
    m_labelImage = LabelPictureRenderer::render(labelScene(), size, LabelPictureRenderer::Mode(mode), ui->graphicsView);
    theLabelImage = m_labelImage;
    return m_labelImage;
}

QImage MainWindow::renderBaseMap()
{
    return renderPicture(LabelPictureRenderer::BaseMapPicture);
}

QImage MainWindow::renderLabelImage()
{
    return renderPicture(LabelPictureRenderer::BackgroundPicture);
}

QRCodeSetDialog *MainWindow::qrDialog()
{
    if (!m_qrDialog) {
        // A new dialog starts from the default block: keep the label's.
        const QRCodeBlock kept = theQrBlock;
        m_qrDialog = new QRCodeSetDialog;
        theQrBlock = kept;
    }
    return m_qrDialog;
}

void MainWindow::clearLabelScene()
{
    // Undo commands point at items that are about to go.
    labelScene()->undoStack()->clear();
    labelScene()->clear();
    m_canvasItem = nullptr;
    // The label that came from a file goes with its items.
    forgetOpenedFile();
}

void MainWindow::showLabel(const DownLabelComponent &block, const QRCodeBlock &qr, const QImage &picture,
    bool hasPicture)
{
    theLabelBlock = block;
    theQrBlock = qr;
    qrDialog()->loadFromBlock();
    snapshotQrBlock();
    labelScene()->rebuildComponentItems();
    // The panel follows the label now open, on every road a label comes in by.
    listPlacedFields(theLabelBlock.parts);
    if (hasPicture)
        m_labelImage = picture;
    const QPixmap pixmap = QPixmap::fromImage(m_labelImage);
    if (m_canvasItem && !pixmap.isNull()) {
        m_canvasItem->setPixmap(pixmap);
        if (m_canvasItem->scene())
            m_canvasItem->scene()->removeItem(m_canvasItem);
        labelScene()->addItem(m_canvasItem);
    }
    const int kind = theLabelBlock.kind;
    m_labelKindCombo->setCurrentIndex(kind < LabelFrames::FirstKind ? 0 : kind - LabelFrames::FirstKind);
    showPrintDirection();
}

void MainWindow::newCanvasItem()
{
    m_canvasItem = new ZQCanvasGraphicsItem(QPixmap());
    m_canvasItem->setZValue(-1);
}

void MainWindow::setLabelFileName(const QString &path, bool modified)
{
    m_fileName = path;
    setWindowTitle(m_labelCaption + QLatin1Char(' ') + m_fileName);
    setModified(modified);
    // A label with no file (new, uploaded) guards none.
    if (path.isEmpty())
        m_fileVersion.forget();
}

void MainWindow::reportOpenFailure(const QString &path, const QString &reason)
{
    Prompt::warning(this, tr("Warning"),
        tr("The file %1 was not opened: %2\nThe label is left as it was.")
            .arg(QDir::toNativeSeparators(path), reason));
}

void MainWindow::reportFontsNotOffered(const QString &path)
{
    QStringList fields;
    for (int n = 0; n < kPartRecordCount; ++n) {
        const TPart &part = theLabelBlock.parts[n];
        if (part.placed && DataFieldRules::enables(DataFieldRules::ScaleFonts, n)
            && !DataFieldRules::scaleFontAllowed(n, part.font))
            fields << tr("%1 (\"%2\")").arg(componentName(n), ScaleFont::listText(part.font));
    }
    if (fields.isEmpty())
        return;
    Prompt::warning(this, tr("Warning"),
        tr("The file %1 gives fields a scale font their font list does not offer them: %2. The label keeps "
           "the font; the list shows no font for such a field until another is chosen.")
            .arg(QDir::toNativeSeparators(path), fields.join(QStringLiteral(", "))));
}

bool MainWindow::openLabelFile(const QString &fileName)
{
    switch (EditorStartup::labelFileKind(fileName)) {
    case EditorStartup::BinaryLabelFile:
        return loadBinaryLabelFile(fileName);
    case EditorStartup::XmlLabelFile:
        return loadXmlLabelFile(fileName);
    default:
        // A picture or any other file typed into the dialog: nothing to read,
        // and no name a Save would write a label into.
        reportOpenFailure(fileName, tr("only label files (.qlx, .scr) can be opened."));
        return false;
    }
}

bool MainWindow::loadBinaryLabelFile(const QString &fileName)
{
    const FileStamp before = FileStamp::of(fileName);
    const LabelFileContent content = BinaryLabelFile::read(fileName);
    if (!content.ok()) {
        if (!content.message().isEmpty())
            reportOpenFailure(fileName, content.message());
        return false;
    }
    clearLabelScene();
    newCanvasItem();
    setLabelSize(content.block.width / kDotsPerMm, content.block.height / kDotsPerMm);
    showLabel(content.block, content.qr, content.picture, content.hasPicture);
    theLabelImage = m_labelImage;
    setLabelFileName(fileName, false);
    m_fileVersion.read(fileName, before);
    reportFontsNotOffered(fileName);
    return true;
}

bool MainWindow::runBesideWindow(const QString &what, const std::function<void()> &work)
{
    // Gone once it ends, also when the window stopped waiting for it; the
    // guard learns of it while the window's events are served.
    const QPointer<QThread> thread = QThread::create(work);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QProgressDialog progress(what, tr("Cancel"), 0, 0, this);
    progress.setObjectName(QStringLiteral("openProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.hide();
    // Escape on the box itself rejects it: that stops the wait too.
    connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);
    QElapsedTimer clock;
    clock.start();
    thread->start();
    while (thread && !thread->wait(10)) {
        if (!progress.isVisible() && clock.elapsed() >= kShowProgressAfterMs)
            progress.show();
        // Until the box blocks the window, a click could start another
        // command on it: input waits.
        QCoreApplication::processEvents(
            progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 10);
        if (progress.wasCanceled())
            return false;
    }
    return true;
}

bool MainWindow::loadXmlLabelFile(const QString &fileName)
{
    const FileStamp before = FileStamp::of(fileName);
    // Read, parsed and its pictures decoded beside the window, which a
    // picture of 16384 x 2016 dots would otherwise hold for seconds; the
    // bytes are kept to tell what a save would not keep of them.
    struct Reading
    {
        LabelFileContent content;
        QDomDocument document;
        QByteArray bytes;
        QHash<QString, QImage> pictures;
    };
    const auto reading = std::make_shared<Reading>();
    if (!runBesideWindow(tr("Opening %1...").arg(QFileInfo(fileName).fileName()), [reading, fileName] {
            reading->content = XmlLabelFile::read(fileName, &reading->document, &reading->bytes);
            if (reading->content.ok())
                reading->pictures = LabelPictureCodec::decodeAll(reading->document);
        }))
        return false;
    const LabelFileContent &content = reading->content;
    const QDomDocument &document = reading->document;
    const QByteArray &bytes = reading->bytes;
    const LabelPictureCodec::Predecoded decoded(reading->pictures);
    if (!content.ok()) {
        if (!content.message().isEmpty())
            reportOpenFailure(fileName, content.message());
        return false;
    }
    clearLabelScene();
    if (content.hasLabel) {
        newCanvasItem();
        setLabelSize(content.widthMm, content.heightMm);
    }
    XmlLabelFile::loadItems(document, labelScene());
    showLabel(content.block, content.qr, content.picture, content.hasPicture);
    theLabelImage = m_labelImage;
    setLabelFileName(fileName, false);
    m_fileVersion.read(fileName, before);
    reportFontsNotOffered(fileName);
    // The file as read against what a save would write of the label now
    // shown; said once here, and a save over this file asks again before
    // it drops them.
    m_openedFile = fileName;
    // The label picture as the save renders it, without making it the label's.
    const QImage background = LabelPictureRenderer::render(labelScene(),
        QSize(m_labelWidth * kDotsPerMm, m_labelHeight * kDotsPerMm), LabelPictureRenderer::BackgroundPicture,
        ui->graphicsView);
    m_openedNotKept = XmlLabelFile::notKept(bytes, labelScene(), m_labelWidth, m_labelHeight,
        MonoBitmap::toMonoBitmap(background), theLabelBlock, theQrBlock);
    if (!m_openedNotKept.isEmpty())
        Prompt::warning(this, tr("Warning"),
            tr("The file %1 holds what this editor does not keep: %2. A save over it drops or changes them.")
                .arg(QDir::toNativeSeparators(fileName), m_openedNotKept.join(QStringLiteral("; "))));
    return true;
}

void MainWindow::forgetOpenedFile()
{
    m_openedFile.clear();
    m_openedNotKept.clear();
}

bool MainWindow::mayNarrowOpenedFile(const QString &path)
{
    if (m_openedNotKept.isEmpty() || !SaveFileName::sameFile(path, m_openedFile))
        return true;
    return Prompt::question(this, tr("Info"),
               tr("Saving over %1 drops what it holds and this editor does not keep: %2.\n\nSave anyway?")
                   .arg(QFileInfo(path).fileName(), m_openedNotKept.join(QStringLiteral("; "))),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::rebuildFromUpload()
{
    const DownLabelComponent block = theLabelBlock;
    const QRCodeBlock qr = theQrBlock;
    const QImage picture = theLabelImage.copy();
    clearLabelScene();
    newCanvasItem();
    setLabelSize(block.width / kDotsPerMm, block.height / kDotsPerMm);
    // The size came in dots: keep the block's own values.
    showLabel(block, qr, picture, true);
    if (block.kind < LabelFrames::FirstKind)
        m_labelKindCombo->setCurrentIndex(-1);
    setLabelFileName(QString(), true);
}

bool MainWindow::saveLabelFile(const QString &fileName)
{
    // The picture is rendered at the label's size: the block must say the
    // same, or the file announces a bitmap it does not hold.
    theLabelBlock.width = int16_t(m_labelWidth * kDotsPerMm);
    theLabelBlock.height = int16_t(m_labelHeight * kDotsPerMm);
    // The readers refuse a record out of its range: such a file would not open again.
    if (!labelRecordsInRange())
        return false;
    bool written = false;
    QString reason;
    if (isBinaryName(fileName)) {
        const QByteArray baseMap = MonoBitmap::toMonoBitmap(renderBaseMap());
        written = BinaryLabelFile::write(fileName, theLabelBlock, baseMap, theQrBlock, &reason);
    } else {
        const QByteArray background = MonoBitmap::toMonoBitmap(renderLabelImage());
        const QByteArray baseMap = MonoBitmap::toMonoBitmap(renderBaseMap());
        *m_labelDocument = XmlLabelFile::buildDocument(labelScene(), m_labelWidth, m_labelHeight, background,
            theLabelBlock, theQrBlock, baseMap);
        written = XmlLabelFile::write(fileName, *m_labelDocument, &reason);
    }
    if (!written) {
        // The reason names the file and why it was not written (a full disk,
        // a missing folder, no right to write there).
        Prompt::warning(nullptr, tr("Warning"), tr("Write file failed") + QStringLiteral("\n") + reason);
        return false;
    }
    qrDialog()->loadFromBlock();
    snapshotQrBlock();
    theLabelImage = m_labelImage;
    setLabelFileName(fileName, false);
    m_fileVersion.wrote(fileName);
    // That file holds the label as shown now.
    if (SaveFileName::sameFile(fileName, m_openedFile))
        forgetOpenedFile();
    return true;
}

void MainWindow::onActionSaveZQLabelFile()
{
    saveLabel(sender() == ui->actionSave_as);
}

bool MainWindow::saveLabel(bool chooseName)
{
    // The file holds what the boxes show.
    if (!enterTypedValues())
        return false;
    QString path = m_fileName;
    if (path.isEmpty() || chooseName) {
        // The writer follows the suffix, so every name gets one of the two.
        path = Prompt::saveFileName(this, tr("Save File"), ProgramDir::path(),
            tr("Qlx Files (*.qlx);;Scr Files (*.scr)"), QString(), SaveFileName::AddUnlessOffered);
        if (path.isEmpty())
            return false;
    }
    if (!mayReplaceChangedFile(path))
        return false;
    if (!mayNarrowOpenedFile(path) || !drawingMayBecomePicture(path))
        return false;
    return saveLabelFile(path);
}

bool MainWindow::mayReplaceChangedFile(const QString &path)
{
    const QString question = m_fileVersion.question(path);
    if (question.isEmpty())
        return true;
    if (Prompt::question(this, tr("Info"), question, QMessageBox::Yes | QMessageBox::No, FileVersion::DefaultAnswer)
        != QMessageBox::Yes)
        return false;
    // What the editor did not keep of the version it opened is no longer
    // there to lose.
    forgetOpenedFile();
    return true;
}

bool MainWindow::drawingMayBecomePicture(const QString &path)
{
    // Only a label that came from, or went last to, a .qlx file is narrowed;
    // a .scr label keeps what it had, and a new one has no file to narrow.
    if (!isBinaryName(path) || EditorStartup::labelFileKind(m_fileName) != EditorStartup::XmlLabelFile)
        return true;
    if (XmlLabelFile::drawnItems(labelScene()).isEmpty())
        return true;
    return Prompt::question(this, tr("Info"),
               tr("%1 keeps the drawing only as one picture: its texts, shapes and pictures can no longer be "
                  "moved or edited when it is opened again, as they can in %2. Save as %1?")
                   .arg(QFileInfo(path).fileName(), QFileInfo(m_fileName).fileName()))
        == QMessageBox::Yes;
}
