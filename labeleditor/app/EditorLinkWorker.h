#pragma once
#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>

#include "DownLabelComponent.h"
#include "QRCodeBlock.h"
#include "ScaleChanges.h"
#include "ScaleLibrary.h"

namespace editor {

// The label editor's link worker: one transfer with one scale per run
// (mode 0 uploads the scale's label of the current kind, 1 downloads the
// label being edited, 2 downloads a custom font). The GUI thread hands it
// copies of the label before start and takes an upload over after
// updateFinish; the run never touches the program-wide label data.
class ZQCommucationProcess : public QThread
{
    Q_OBJECT
public:
    enum Mode { UploadLabel = 0, DownloadLabel = 1, DownloadFont = 2 };

    explicit ZQCommucationProcess(QObject *parent = nullptr);
    // Runs on the given entries in place of the library (tests).
    explicit ZQCommucationProcess(const ZqScaleEntries &entries, QObject *parent = nullptr);
    ~ZQCommucationProcess() override;

    bool isLibraryLoaded() const { return m_libraryLoaded; }
    void setParam(const QString &address, const QString &portOrBaud, int commType, int mode);
    void setFontInfo(const QString &fontFamily, bool regenerate);
    // The label to download, or whose kind an upload asks for. monoBitmap
    // holds block.height rows of block.width / 8 bytes (the base map).
    void setLabel(const DownLabelComponent &block, const QRCodeBlock &qrBlock,
                  const QByteArray &monoBitmap = QByteArray());

    void loadIniFile();
    int readScaleProtocol(int handle);
    void repackBitmap(int sourceRowBytes, int rows, int targetRowBytes);

    int mode() const { return m_mode; }
    int protocol() const { return m_protocol; }
    bool isFinished() const { return m_finished; }
    // Any thread: the run makes no new link and ends after its current
    // library call. The caller breaks that call (ScaleLibrary::breakTransfer).
    void cancel() { m_cancelRequested = true; }
    // What a label download has changed on the scale so far. Any thread.
    ScaleChanges scaleChanges() const;
    // Parts of the font file the scale took, of how many; a font whose
    // parts all arrived may have been taken even when the run was broken.
    int fontPartsSent() const { return m_fontPartsSent; }
    int fontParts() const { return m_fontParts; }
    // An upload's results, valid after updateFinish.
    const DownLabelComponent &labelBlock() const { return m_labelBlock; }
    const QRCodeBlock &qrBlock() const { return m_qrBlock; }
    QImage uploadedImage() const { return m_image; }
    // GUI thread, after updateFinish of an upload: replaces theLabelBlock,
    // theQrBlock and theLabelImage. False when there is nothing to take.
    bool takeOverUpload() const;

    // Rows of 56 bytes from the upload area as rows of width / 8 bytes.
    QByteArray unpackBitmapRows(int width, int height) const;

signals:
    void updateTotalPackage(int total);
    void updateCurPackage(int val);
    void updateStatus(bool flag, const QString &msgStr);
    void updateFinish();
    // Progress of a custom font being made or sent (library callbacks).
    void fontProgress(const QString &text, int cur, int total);

protected:
    void run() override;

private:
    int downloadLabel(int handle);
    // Sends one label frame; false, with the reason and what the scale was
    // left with said, when the scale did not take it.
    bool sendLabelFrame(int handle, int length);
    int uploadLabel(int handle);
    bool downloadFont(int handle);
    void prepareUpload();
    static void reportFontProgress(const QString &text, int cur, int total);
    static void createFontProgressCallback(const char *name, int cur, int total);
    static void downloadFontProgressCallback(const char *name, int cur, int total);

    std::atomic<bool> m_finished {false};
    std::atomic<bool> m_cancelRequested {false};
    std::unique_ptr<ScaleLibrary> m_library;
    ZqScaleEntries m_entries;
    bool m_libraryLoaded = false;
    int m_commType = 0;
    QString m_address;
    QString m_portOrBaud;
    int m_mode = 0;
    DownLabelComponent m_labelBlock {};
    QString m_fontFamily;
    bool m_regenerate = false;
    uint8_t m_frame[265] = {};
    uint8_t m_response[512] = {};
    QRCodeBlock m_qrBlock {};
    QByteArray m_bitmapArea;
    QByteArray m_monoBitmap;
    QByteArray m_rowBuffer;
    QImage m_image;
    int m_rowBytes = 56;
    int m_protocol = 0;
    bool m_uploaded = false;
    mutable QMutex m_changesMutex;
    ScaleChanges m_changes;
    std::atomic<int> m_fontPartsSent {0};
    std::atomic<int> m_fontParts {0};
};

}
