#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "DownLabelComponent.h"
#include "LabelFileDecoder.h"
#include "QRCodeBlock.h"

// What the manager sends of one label: the block, the QR block and the
// 1-bit bitmap (width x height / 8 bytes, null when none).
struct LabelPayload
{
    DownLabelComponent block {};
    QRCodeBlock qr {};
    QByteArray bitmap;
};

// Reads the label files the label editor writes, as the manager needs them:
// through the reading the editor shares (LabelFileDecoder), so the label
// sent is the label the editor shows, and the base map is sent at the row
// width of the block that goes with it.
class LabelFileReader
{
    Q_DECLARE_TR_FUNCTIONS(LabelFileReader)

public:
    enum Result {
        Ok,
        Missing,     // empty path or no such file
        OpenFailed,  // there but not readable: the fault gives the system's reason
        Unresolved,  // unknown magic, truncated or inconsistent content
        ParseFailed, // XML that does not parse or lacks what it must hold
        OutOfRange,  // a label record outside its range: the fault names it
        Empty,       // too short to hold a label, or XML without one
        TooLarge,    // more bytes or XML elements than any label file: the fault names the bound
        Unsettled,   // it changed while it was read: the fault says so
    };
    static constexpr int PackedBlockSize = LabelFileDecoder::kPackedBlockSize;
    static constexpr int DescriptorSize = LabelFileDecoder::kDescriptorSize;

    // By suffix: "qlx" is XML, anything else binary. out is written only
    // on Ok; fault, when given, receives the reason of any result but Ok,
    // Missing and Empty. A file larger than any label file
    // (LabelFileLimits) is not read past that size.
    static bool isXml(const QString &path);
    static Result read(const QString &path, LabelPayload *out, QString *fault = nullptr);
    static Result readBinary(const QString &path, LabelPayload *out, QString *fault = nullptr);
    static Result readBinary(const QByteArray &bytes, LabelPayload *out, QString *fault = nullptr);
    static Result readXml(const QString &path, LabelPayload *out, QString *fault = nullptr);
    static Result readXml(const QByteArray &bytes, LabelPayload *out, QString *fault = nullptr);

    // Why a file with this result is not sent, for the transfer log: the
    // fault of an OpenFailed, an OutOfRange, a TooLarge or an Unsettled, a
    // fixed text otherwise, followed by the fault of an Unresolved or a
    // ParseFailed; empty for Ok.
    static QString reason(Result result, const QString &fault = QString());
};
