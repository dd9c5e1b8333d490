/*
 * Stands in for the host a link worker reads from: each getter returns a public member a test
 * filled in, so the test decides which PLUs, lists, label blocks, QR blocks, bitmaps, work
 * directory, settings store and rate the worker sees. Package progress is ignored, the scale id is
 * written back to its member, and each font-creation report is appended for checking once the
 * worker is done.
 */
#pragma once
#include "LinkHost.h"
#include "SettingsStore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <tuple>

// The payload a link worker reads, held in plain members a test fills in.
class FakeLinkHost : public LinkHost
{
public:
    QList<TPLU> plus;
    QStringList messages, ads, hotkeys;
    // Index 0 backs the D0 getters and index 1 the D1 getters; the blocks start value-initialized.
    DownLabelComponent block[2] {};
    QRCodeBlock qr[2] {};
    QByteArray bitmap[2];
    QString scaleId;
    QString work;
    // Not owned; stays null unless a test sets it.
    SettingsStore *store = nullptr;
    int rate = 0;
    // One tuple per report: the font name, then the current and total counts as passed.
    QList<std::tuple<QString, int, int>> fontReports;

    QList<TPLU> pluList() const override { return plus; }
    QStringList messageList() const override { return messages; }
    QStringList adList() const override { return ads; }
    QStringList hotkeyList() const override { return hotkeys; }
    DownLabelComponent labelBlockD0() const override { return block[0]; }
    DownLabelComponent labelBlockD1() const override { return block[1]; }
    QRCodeBlock qrBlockD0() const override { return qr[0]; }
    QRCodeBlock qrBlockD1() const override { return qr[1]; }
    // Returns a reference to the member itself, so the array must stay alive and unchanged while
    // the worker uses it.
    const QByteArray &labelBitmapD0() const override { return bitmap[0]; }
    const QByteArray &labelBitmapD1() const override { return bitmap[1]; }
    QString workDir() const override { return work; }
    SettingsStore *settings() const override { return store; }
    int exchangeRate() const override { return rate; }
    QString currentScaleId() const override { return scaleId; }
    void setCurrentScaleId(const QString &id) override { scaleId = id; }
    void emitTotalPackage(int) override {}
    void emitCurPackage(int) override {}
    // Called on the worker thread; read after the worker has ended.
    void emitCreateFontProcess(const QString &name, int cur, int total) override
    {
        fontReports.append(std::make_tuple(name, cur, total));
    }
};
