/*
 * Reads a label file for the manager and turns the decoder's answer into a LabelFileReader::Result
 * and a payload. read takes a .qlx suffix, in any case, as XML and any other file as binary. Each
 * path overload loads the bytes through BoundedFile under its own size limit, then the byte
 * overload decodes them with LabelFileDecoder and taken maps the decoded status. reason turns a
 * Result and its fault text into a translated sentence for the user.
 */
#include "LabelFileReader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "BoundedFile.h"
#include "LabelFileLimits.h"

namespace {
// The manager's answer to the one reading both programs share.
LabelFileReader::Result taken(const DecodedLabel &label, LabelPayload *out, QString *fault)
{
    // Only the failures that break out of the switch reach the fault copy below; Ok and Empty
    // return first.
    LabelFileReader::Result result = LabelFileReader::Ok;
    switch (label.status) {
    case DecodedLabel::Ok:
        // Less than a byte of picture: the link would leave it out unsaid.
        if (label.widthDots() <= 0 || label.heightDots() <= 0)
            return LabelFileReader::Empty;
        // out is written only here, so for any other result the caller's payload is left as it
        // was.
        out->block = label.block;
        out->qr = label.qr;
        out->bitmap = label.baseMap;
        return LabelFileReader::Ok;
    case DecodedLabel::NoLabel:
        return LabelFileReader::Empty;
    case DecodedLabel::OutOfRange:
        result = LabelFileReader::OutOfRange;
        break;
    case DecodedLabel::TooLarge:
        result = LabelFileReader::TooLarge;
        break;
    default:
        // Any other decoder status is split by label.xml: an XML label gives ParseFailed, a binary
        // one Unresolved.
        result = label.xml ? LabelFileReader::ParseFailed : LabelFileReader::Unresolved;
        break;
    }
    // fault may be null; the decoder's text is then dropped.
    if (fault)
        *fault = label.fault;
    return result;
}

bool readFile(const QString &path, qint64 maxBytes, QByteArray *bytes, LabelFileReader::Result *result,
    QString *fault)
{
    // An empty path counts as Missing without touching the file system.
    if (path.isEmpty()) {
        *result = LabelFileReader::Missing;
        return false;
    }
    QString why;
    // maxBytes bounds the read, and why takes the reason BoundedFile gives for a failure.
    const BoundedFile::Status status = BoundedFile::readBytes(path, maxBytes, bytes, &why);
    switch (status) {
    case BoundedFile::Read:
        return true;
    case BoundedFile::Missing:
        *result = LabelFileReader::Missing;
        return false;
    case BoundedFile::TooLarge:
    case BoundedFile::Unsettled:
        *result = status == BoundedFile::TooLarge ? LabelFileReader::TooLarge : LabelFileReader::Unsettled;
        if (fault)
            *fault = why;
        return false;
    // Any other BoundedFile status is reported as OpenFailed with its reason.
    default:
        *result = LabelFileReader::OpenFailed;
        if (fault)
            *fault = why;
        return false;
    }
}
}

bool LabelFileReader::isXml(const QString &path)
{
    // suffix() is the text after the last dot, so label.QLX counts as XML and label.qlx.bak does
    // not.
    return QFileInfo(path).suffix().compare(QLatin1String("qlx"), Qt::CaseInsensitive) == 0;
}

LabelFileReader::Result LabelFileReader::read(const QString &path, LabelPayload *out, QString *fault)
{
    return isXml(path) ? readXml(path, out, fault) : readBinary(path, out, fault);
}

LabelFileReader::Result LabelFileReader::readBinary(const QString &path, LabelPayload *out, QString *fault)
{
    QByteArray bytes;
    Result result = Ok;
    if (!readFile(path, LabelFileLimits::MaxBinaryBytes, &bytes, &result, fault))
        return result;
    // The byte overloads let a caller holding the bytes in memory skip the file read.
    return readBinary(bytes, out, fault);
}

LabelFileReader::Result LabelFileReader::readBinary(const QByteArray &bytes, LabelPayload *out, QString *fault)
{
    return taken(LabelFileDecoder::decodeBinary(bytes), out, fault);
}

LabelFileReader::Result LabelFileReader::readXml(const QString &path, LabelPayload *out, QString *fault)
{
    QByteArray bytes;
    Result result = Ok;
    if (!readFile(path, LabelFileLimits::MaxXmlBytes, &bytes, &result, fault))
        return result;
    return readXml(bytes, out, fault);
}

LabelFileReader::Result LabelFileReader::readXml(const QByteArray &bytes, LabelPayload *out, QString *fault)
{
    return taken(LabelFileDecoder::decodeXml(bytes), out, fault);
}

QString LabelFileReader::reason(Result result, const QString &fault)
{
    switch (result) {
    case Ok:
        return QString();
    case Missing:
        return tr("it does not exist");
    case OpenFailed:
        // The system's reason where there is one (no right to read it, a folder).
        return fault.isEmpty() ? tr("it cannot be opened") : fault;
    // The reader's own reason where it gives one: the label editor refuses
    // the same file for the same reason.
    case Unresolved:
        return fault.isEmpty() ? tr("the file could not be resolved as a label")
                               : tr("the file could not be resolved as a label: %1").arg(fault);
    case ParseFailed:
        return fault.isEmpty() ? tr("it is not a label file the manager can read")
                               : tr("it is not a label file the manager can read: %1").arg(fault);
    case Empty:
        return tr("it holds no label");
    case OutOfRange:
    case TooLarge:
    case Unsettled:
        // For these three the fault text stands alone; an empty one falls through to the sentence
        // after the switch.
        if (!fault.isEmpty())
            return fault;
        break;
    }
    // Also reached by any Result value the switch does not name.
    return tr("it holds a label the scale cannot take");
}
