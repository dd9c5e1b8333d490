#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "DownLabelComponent.h"
#include "QRCodeBlock.h"
#include "SaleSink.h"
#include "TPLU.h"

class SettingsStore;

// What a link worker needs of the program that holds the per-scale data:
// the payload loaded before the worker starts (read only while it runs),
// the id of the scale served, and the progress signals that library
// callbacks raise on the worker thread. The manager's main window is the
// one host of the process.
class LinkHost
{
public:
    virtual ~LinkHost() = default;

    virtual QList<TPLU> pluList() const = 0;
    virtual QStringList messageList() const = 0;
    virtual QStringList adList() const = 0;
    // Ready to send: any overrides are applied when the list is loaded.
    virtual QStringList hotkeyList() const = 0;
    virtual DownLabelComponent labelBlockD0() const = 0;
    virtual DownLabelComponent labelBlockD1() const = 0;
    virtual QRCodeBlock qrBlockD0() const = 0;
    virtual QRCodeBlock qrBlockD1() const = 0;
    virtual const QByteArray &labelBitmapD0() const = 0;
    virtual const QByteArray &labelBitmapD1() const = 0;

    // The work directory the scale font files are made in and sent from;
    // none by default.
    virtual QString workDir() const;
    // The program's settings store: the parameter jobs read and write the
    // scale function keys in it; the custom barcode, weight-unit and font
    // jobs read it. None by default, and those jobs then fail or send
    // the defaults as they do without a store.
    virtual SettingsStore *settings() const;
    // The exchange rate sent to the scale; 0 by default.
    virtual int exchangeRate() const;
    // Whether the unit-price sample carries the weight unit, which widens
    // right-aligned price fields in the label header; true by default.
    virtual bool labelWeightUnit() const;

    virtual QString currentScaleId() const = 0;
    virtual void setCurrentScaleId(const QString &id) = 0;

    virtual void emitTotalPackage(int total) = 0;
    virtual void emitCurPackage(int cur) = 0;
    virtual void emitCreateFontProcess(const QString &fileName, int cur, int total) = 0;

    // Where the next sales upload stores its records; called on the GUI
    // thread when a worker is given the job, after the scale id is set.
    // Null: the records go to the record callback alone.
    virtual std::unique_ptr<SaleSink> makeSaleSink();

    // The process-wide host; null until the main window exists.
    static LinkHost *instance();
    static void setInstance(LinkHost *host);
};
