#include "EjWorkbook.h"

#include "BoundedFile.h"
#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "FileStamp.h"
#include "CellName.h"
#include "SafeFileWriter.h"
#include "ScreenMetrics.h"
#include "XlsError.h"
#include "XlsNumber.h"

#include <QBuffer>
#include <QFileInfo>

TEjWorkbook::TEjWorkbook() : m_workbook(std::make_unique<TWorkbook>()) {}

TEjWorkbook::~TEjWorkbook() = default;

void TEjWorkbook::ApplyStandardContent()
{
    if (m_standardApplied)
        return;
    m_standardApplied = true;
    TWorkbookGlobals &g = m_workbook->globals();
    const QString songTi = QString::fromUtf8("\xE5\xAE\x8B\xE4\xBD\x93");
    for (int i = 0; i < 5; ++i)
        g.fonts().Add(std::make_unique<TFontRecord>(songTi, 240, 0x7FFF, 134));
    g.fonts().Add(std::make_unique<TFontRecord>(songTi, 180, 0x7FFF, 134));

    struct XfRow { quint16 font, format, protection; quint8 used; };
    static const XfRow xfs[21] = {
        {0, 0, 0xFFF5, 0x00}, {1, 0, 0xFFF5, 0xF4}, {1, 0, 0xFFF5, 0xF4}, {2, 0, 0xFFF5, 0xF4},
        {2, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4},
        {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4},
        {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0xFFF5, 0xF4}, {0, 0, 0x0001, 0x00},
        {5, 9, 0xFFF5, 0xF8}, {5, 44, 0xFFF5, 0xF8}, {5, 42, 0xFFF5, 0xF8}, {5, 43, 0xFFF5, 0xF8},
        {5, 41, 0xFFF5, 0xF8},
    };
    for (const XfRow &x : xfs) {
        auto xf = std::make_unique<TXFRecord>();
        xf->setWord(0, x.font);
        xf->setWord(2, x.format);
        xf->setWord(4, x.protection);
        xf->setByte(6, 0x10);
        xf->setByte(9, x.used);
        xf->setWord(18, 0x20C0);
        g.xfs().Add(std::move(xf));
    }

    static const quint8 styles[6][2] = {{16, 5}, {0, 0}, {17, 4}, {18, 7}, {19, 3}, {20, 6}};
    for (const auto &s : styles)
        g.styles().Add(std::make_unique<TStyleRecord>(s[0], s[1]));

    const QString yen = QString(QChar(0xFFE5));
    const QString formats[12][2] = {
        {QStringLiteral("5"), QStringLiteral("\"Y\"#,##0;\"Y\"\\-#,##0")},
        {QStringLiteral("6"), QStringLiteral("\"Y\"#,##0;[Red]\"Y\"\\-#,##0")},
        {QStringLiteral("7"), QStringLiteral("\"Y\"#,##0.00;\"Y\"\\-#,##0.00")},
        {QStringLiteral("8"), QStringLiteral("\"Y\"#,##0.00;[Red]\"Y\"\\-#,##0.00")},
        {QStringLiteral("42"), QStringLiteral("_ \"Y\"* #,##0_ ;_ \"Y\"* \\-#,##0_ ;_ \"Y\"* \"-\"_ ;_ @_ ")},
        {QStringLiteral("41"), QStringLiteral("_ * #,##0_ ;_ * \\-#,##0_ ;_ * \"-\"_ ;_ @_ ")},
        {QStringLiteral("44"), QStringLiteral("_ \"Y\"* #,##0.00_ ;_ \"Y\"* \\-#,##0.00_ ;_ \"Y\"* \"-\"??_ ;_ @_ ")},
        {QStringLiteral("43"), QStringLiteral("_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ ")},
        {QStringLiteral("23"), QStringLiteral("\\$#,##0_);\\(\\$#,##0\\)")},
        {QStringLiteral("24"), QStringLiteral("\\$#,##0_);[Red]\\(\\$#,##0\\)")},
        {QStringLiteral("25"), QStringLiteral("\\$#,##0.00_);\\(\\$#,##0.00\\)")},
        {QStringLiteral("26"), QStringLiteral("\\$#,##0.00_);[Red]\\(\\$#,##0.00\\)")},
    };
    for (const auto &f : formats) {
        QString text = f[1];
        text.replace(QLatin1Char('Y'), yen);
        g.formats().Add(std::make_unique<TFormatRecord>(quint16(f[0].toInt()), text));
    }
    m_workbook->measureCharWidth();
}

void TEjWorkbook::SaveStream(QIODevice *stream)
{
    ApplyStandardContent();
    m_workbook->SaveToStream(stream);
}

void TEjWorkbook::SaveFile(const QString &fileName)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SaveStream(&buffer);
    CompoundFileWriter cfb;
    cfb.addStream(QStringLiteral("Workbook"), buffer.data());

    QString error;
    if (!SafeFileWriter::write(fileName, cfb.build(), &error))
        throw XlsError(error);
}

void TEjWorkbook::SetCellBounds(const std::vector<TCellBound> &sheets, const TCellBound &rest)
{
    m_bounds = sheets;
    m_restBound = rest;
}

void TEjWorkbook::LoadStream(QIODevice *stream)
{
    m_workbook = std::make_unique<TWorkbook>();
    m_workbook->setCellBounds(m_bounds, m_restBound);
    m_standardApplied = true; // a loaded workbook brings its own content
    try {
        m_workbook->LoadFromStream(stream, m_progress);
    } catch (...) {
        m_workbook = std::make_unique<TWorkbook>();
        m_standardApplied = false;
        throw;
    }
    m_workbook->measureCharWidth();
}

void TEjWorkbook::LoadStorage(CompoundFileReader &storage)
{
    // Read from the file as the records come, not from a copy of the stream.
    const std::unique_ptr<QIODevice> stream = storage.openStream(QStringLiteral("Workbook"));
    if (!stream)
        throw XlsError(storage.errorString());
    LoadStream(stream.get());
}

void TEjWorkbook::LoadFile(const QString &fileName)
{
    // The records are read from the file as they are needed: a program that
    // writes the file meanwhile would hand over part of one version and part
    // of the next. Such a read is refused, whatever it made of the bytes.
    const FileStamp before = FileStamp::of(fileName);
    const auto changed = [&] {
        return XlsError(XlsError::tr("Cannot read %1: %2").arg(fileName, BoundedFile::changedWhileRead()));
    };
    CompoundFileReader reader;
    try {
        if (!reader.openFile(fileName))
            throw XlsError(reader.errorString());
        LoadStorage(reader);
    } catch (const XlsError &) {
        if (FileStamp::of(fileName) != before)
            throw changed();
        throw;
    }
    if (FileStamp::of(fileName) != before) {
        m_workbook = std::make_unique<TWorkbook>();
        m_standardApplied = false;
        throw changed();
    }
}

// ---- TEjWorksheet

int TEjWorksheet::DefaultColWidthPixels() const
{
    const TDefaultColWidthRecord *d = m_sheet->defColWidth();
    return (d ? d->width() : 8) * m_charWidth;
}

bool TEjWorksheet::AddMergedRange(int column, int row, int lastRow, int lastColumn)
{
    TMergedCellsRecord &merged = m_sheet->cells().merged();
    for (int i = 0; i < merged.count(); ++i) {
        const TCellRange r = merged.range(i);
        if (row <= r.lastRow && lastRow >= r.firstRow && column <= r.lastCol && lastColumn >= r.firstCol)
            return false;
    }
    merged.addRange({row, lastRow, column, lastColumn});
    return true;
}

void TEjWorksheet::SetDefaultRowHeight(int pixels)
{
    const int twips = XlsNumber::mulDiv(pixels, 1440, ScreenMetrics::pixelsPerInch());
    if (TDefaultRowHeightRecord *d = m_sheet->defaultRowHeight())
        d->setHeight(quint16(qBound(0, twips, 0x7FFF)));
}

void TEjWorksheet::SetRowHeight(int row, int pixels)
{
    const quint16 twips = quint16(qBound(0, XlsNumber::mulDiv(pixels, 1440, ScreenMetrics::pixelsPerInch()), 0x7FFF));
    TRowRecordList &rows = m_sheet->cells().rows();
    if (TRowRecord *r = rows.Get(row))
        r->setHeight(twips);
    else
        rows.AddRow(std::make_unique<TRowRecord>(quint16(row), 0, 0, twips));
}

namespace {
// A cell as the sheet names it: "B6" for column 1, row 5 (from 0).
QString cellName(int column, int row)
{
    return CellName::of(column + 1, row + 1);
}
}

void TEjWorksheet::touchRow(int column, int row)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        throw XlsError(XlsError::tr("Cell %1 lies outside an Excel 97 sheet (%2 rows, %3 columns).")
                           .arg(cellName(column, row)).arg(kMaxRows).arg(kMaxColumns));
    TRowRecordList &rows = m_sheet->cells().rows();
    if (TRowRecord *r = rows.Get(row)) {
        if (column < r->firstColumn())
            r->setFirstColumn(quint16(column));
        if (column > r->lastColumn())
            r->setLastColumn(quint16(column));
        return;
    }
    const TDefaultRowHeightRecord *d = m_sheet->defaultRowHeight();
    rows.AddRow(std::make_unique<TRowRecord>(quint16(row), quint16(column), quint16(column), d ? d->height() : 285));
}

void TEjWorksheet::AddNumber(int column, int row, int xf, double value)
{
    touchRow(column, row);
    m_sheet->cells().Add(std::make_unique<TNumberRecord>(quint16(row), quint16(column), quint16(xf), value));
}

void TEjWorksheet::AddText(int column, int row, int xf, const QString &text)
{
    if (text.size() > kMaxText)
        throw XlsError(XlsError::tr("The text of cell %1 is too long for an Excel 97 workbook (%2 characters, at most %3).")
                           .arg(cellName(column, row)).arg(text.size()).arg(kMaxText));
    touchRow(column, row);
    if (text.isEmpty()) {
        m_sheet->cells().Add(std::make_unique<TBlankRecord>(quint16(row), quint16(column), quint16(xf)));
    } else if (text.size() <= kMaxLabelText) {
        m_sheet->cells().Add(std::make_unique<TLabelRecord>(quint16(row), quint16(column), quint16(xf), text));
    } else {
        TShareStrList &strings = m_sheet->workbook()->globals().strings();
        m_sheet->cells().Add(std::make_unique<TLabelSSTRecord>(quint16(row), quint16(column), quint16(xf),
            strings.Add(text), &strings));
    }
}
