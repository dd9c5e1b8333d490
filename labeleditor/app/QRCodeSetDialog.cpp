/*
 * Edits the global QR block through a dialog with fourteen type-and-text rows and six
 * symbol-setting lists. The constructor resets theQrBlock to its defaults and builds the widgets;
 * loadFromBlock copies the block into them and storeToBlock writes them back. Every row edit
 * refreshes a cached copy of the rows, and that copy drives both the fit check and the read-only
 * preview. The template is a byte area of entries, each opened by two 0xFE bytes, a row number and
 * a type, followed by the row's text: findRow reads this form and writeRows writes it. A snapshot
 * kept in this file lets qrBlockChanged compare the block, as the dialog would store it, with the
 * block as last saved.
 */
#include "QRCodeSetDialog.h"
#include "QrTemplateFit.h"
#include "TextLengthGuard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <cstring>

#include "LabelRecords.h"
#include "OneLineGuard.h"
#include "Prompt.h"

namespace {
// Holds the bytes of theQrBlock as last snapshotted. It stays empty until snapshotQrBlock runs,
// and until then qrBlockChanged reports a change because the size differs from the block's.
QByteArray theSavedQrBlock;

// Builds a combo box with the given object name and entries, parented to the dialog so that Qt
// deletes it along with the dialog.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}
}

// Zeroes the whole block, then sets the marker bytes that loadFromBlock and asStored test, an
// error level and cell width of 1, and a default template over the start of the template area.
// Every other field and the rest of the template stay zero.
void resetQrBlock()
{
    std::memset(&theQrBlock, 0, sizeof theQrBlock);
    theQrBlock.marker[0] = 0xA1;
    theQrBlock.marker[1] = 0xB2;
    theQrBlock.errLevel = 1;
    theQrBlock.cellWidth = 1;
    static const uint8_t defaults[] = {0xFE, 0xFE, 0x00, 0x01, 'A', 'B', 'C', 0xFE, 0xFE, 0x01, 0x00};
    std::memcpy(theQrBlock.qrTemplate, defaults, sizeof defaults);
}

// Copies the raw bytes of the whole block so that qrBlockChanged can later rebuild it with memcpy.
void snapshotQrBlock()
{
    theSavedQrBlock = QByteArray(reinterpret_cast<const char *>(&theQrBlock), sizeof theQrBlock);
}

const QByteArray &savedQrBlock()
{
    return theSavedQrBlock;
}

QRCodeSetDialog::QRCodeSetDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Set QRCode"));
    resize(750, 706);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    setWindowFlags(Qt::WindowCloseButtonHint);

    auto *grid = new QGridLayout(this);
    const QStringList types = typeNames();
    for (int r = 0; r < RowCount; ++r) {
        // Row 0 offers only the first two types; every other row offers all of them, as typeCount
        // returns.
        auto *type = combo(this, "", types.mid(0, typeCount(r)));
        type->setObjectName(QStringLiteral("typeListCombo%1").arg(r + 1));
        auto *text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("qrTextEdit%1").arg(r + 1));
        // The QR block holds each text as one field the scale ends at a zero.
        OneLineGuard::guard(text, tr("QR code text %1").arg(r + 1));
        // No text holds more than the whole template leaves it as one entry
        // (its four marks and its closing zero): a longer one is refused
        // whole, never cut by the box's own maximum.
        TextLengthGuard::guard(text, QrTemplateFit::kTemplateSize - 5, tr("QR code text %1").arg(r + 1));
        // The type list sits in column 0 and the text spans columns 1 to 3, the same four columns
        // the setting rows below use.
        grid->addWidget(type, r, 0);
        grid->addWidget(text, r, 1, 1, 3);
        m_types << type;
        m_texts << text;
    }
    // The cached rows start as end rows with no text. They follow the widgets only once
    // refreshRows runs, which the signals connected at the end of this constructor trigger.
    m_rowTypes.fill(0, RowCount);
    for (int r = 0; r < RowCount; ++r)
        m_rowTexts << QString();

    int row = RowCount;
    // Entries are chosen by index, and that index is the byte storeToBlock writes: for the error
    // level, 0 is "L 7%" and 3 is "H 30%".
    m_errLevel = combo(this, "errLevelCombox", {QStringLiteral("L 7%"), QStringLiteral("M 15%"),
                                                QStringLiteral("Q 25%"), QStringLiteral("H 30%")});
    QStringList widths, masks;
    // Cell widths 1 to 10 sit at indexes 0 to 9, so a stored byte of 1 shows as 2. Masks 0 to 8
    // sit at their own indexes.
    for (int i = 0; i < 10; ++i)
        widths << QString::number(i + 1);
    for (int i = 0; i < 9; ++i)
        masks << QString::number(i);
    m_cellWidth = combo(this, "cellWidthCombox", widths);
    m_mode = combo(this, "modeCombox", {QStringLiteral("Auto"), QStringLiteral("Manual")});
    m_model = combo(this, "modelCombox", {QStringLiteral("Original"), QStringLiteral("Enlarg")});
    m_rotation = combo(this, "rotationCombox", {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
                                                QStringLiteral("270")});
    m_mask = combo(this, "MaskCombox", masks);
    grid->addWidget(label(this, "errLevelLabel", tr("Err_level")), row, 0);
    grid->addWidget(m_errLevel, row, 1);
    grid->addWidget(label(this, "cellWidthLabel", tr("CellWidth")), row, 2);
    grid->addWidget(m_cellWidth, row++, 3);
    grid->addWidget(label(this, "modeLabel", tr("Mode")), row, 0);
    grid->addWidget(m_mode, row, 1);
    grid->addWidget(label(this, "modelLabel", tr("Model")), row, 2);
    grid->addWidget(m_model, row++, 3);
    grid->addWidget(label(this, "rotationLabel", tr("Rotation")), row, 0);
    grid->addWidget(m_rotation, row, 1);
    grid->addWidget(label(this, "maskLabel", tr("Mask")), row, 2);
    grid->addWidget(m_mask, row++, 3);
    m_preview = new QTextEdit(this);
    m_preview->setObjectName(QStringLiteral("totalTextEdit"));
    m_preview->setReadOnly(true);
    grid->addWidget(m_preview, row, 0, 1, 4);

    // Index 1 selects "M 15%" and a cell width of 2, the same bytes resetQrBlock writes.
    m_errLevel->setCurrentIndex(1);
    m_cellWidth->setCurrentIndex(1);

    // Each construction rewrites the global theQrBlock with the defaults, before any loadFromBlock
    // can read it.
    resetQrBlock();
    // Connected last, so filling the rows above starts no refresh. From here on, a change to any
    // row's type or text rebuilds the cache and the preview.
    for (int r = 0; r < RowCount; ++r) {
        connect(m_types[r], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QRCodeSetDialog::onTypeListCurrentIndexChanged);
        connect(m_texts[r], &QLineEdit::textChanged, this, &QRCodeSetDialog::onQRTextChanged);
    }
}

QStringList QRCodeSetDialog::typeNames()
{
    QStringList names = {tr("end"), tr("text"), tr("unit_price"), tr("total_price"), tr("weight"),
                         tr("lfCode"), tr("code"), tr("department"), tr("original_price"),
                         tr("time_of_seconds"), tr("md5"), tr("remain12")};
    // Twelve listed names plus remain13 to remain19 make nineteen, the count typeCount gives for
    // rows after the first. A type's number is its index in this list.
    for (int i = 13; i <= 19; ++i)
        names << tr("remain%1").arg(i);
    return names;
}

QString QRCodeSetDialog::previewSample(int type)
{
    static const char *const samples[] = {"", "", " 1234", " 8899", " 0.245kg", " 100234", " 10000456789",
                                          " 20", " 9988", " 1414488825", " 2A34B6C8",
                                          " C380BEC2BFD727A4B6845133519F3AD6"};
    // Types 0 and 1 add no sample and types 2 to 11 add one with a leading space. Any other type,
    // including the remain types and negative values, shows a fixed placeholder.
    if (type >= 0 && type < int(sizeof samples / sizeof *samples))
        return QString::fromLatin1(samples[type]);
    return QStringLiteral("no use");
}

bool QRCodeSetDialog::findRow(const uint8_t *area, int size, int row, int *type, QString *text)
{
    // An entry starts at two 0xFE bytes, followed by its row number and type. Its text runs up to
    // the next 0xFE, a zero byte or the end of the area. For an area FE FE 03 01 'h' 'i' 00,
    // asking for row 3 gives type 1 and text "hi".
    int i = 0;
    while (i < size) {
        if (area[i] == 0xFE && i + 1 < size && area[i + 1] == 0xFE) {
            // A marker at the very end of the area has no row byte. It gets row -1 and type 0,
            // which matches no row and ends the search as an end row would.
            const int r = i + 2 < size ? area[i + 2] : -1;
            const int t = i + 3 < size ? area[i + 3] : 0;
            int end = qMin(i + 4, size);
            while (end < size && area[end] != 0xFE && area[end] != 0x00)
                ++end;
            if (r == row) {
                *type = t;
                *text = QString::fromUtf8(reinterpret_cast<const char *>(area) + qMin(i + 4, size),
                                          end - qMin(i + 4, size));
                return true;
            }
            // An end row of another row closes the template.
            if (t == 0)
                return false;
            // Resumes right after the two marker bytes rather than after the text, so the scan
            // continues through the skipped entry's header and text.
            i += 2;
            continue;
        }
        ++i;
    }
    return false;
}

void QRCodeSetDialog::loadFromBlock()
{
    if (theQrBlock.marker[0] != 0xA1 || theQrBlock.marker[1] != 0xB2)
        return;
    m_errLevel->setCurrentIndex(theQrBlock.errLevel);
    m_cellWidth->setCurrentIndex(theQrBlock.cellWidth);
    m_mode->setCurrentIndex(theQrBlock.mode);
    m_rotation->setCurrentIndex(theQrBlock.rotation);
    m_model->setCurrentIndex(theQrBlock.model);
    m_mask->setCurrentIndex(theQrBlock.mask);
    // Each text is set before its type, and each change fires the connected slots. The refreshRows
    // at the end still updates the cache and the preview when no widget value changed and so no
    // signal came.
    for (int r = 0; r < RowCount; ++r) {
        int type = 0;
        QString text;
        shownRow(theQrBlock.qrTemplate, r, &type, &text);
        m_texts[r]->setText(text);
        m_types[r]->setCurrentIndex(type);
    }
    refreshRows();
}

void QRCodeSetDialog::storeToBlock()
{
    theQrBlock.marker[0] = 0xA1;
    theQrBlock.marker[1] = 0xB2;
    QVector<int> types;
    QStringList texts;
    for (int r = 0; r < RowCount; ++r) {
        // A type list with no choice (index -1) is stored as type 0, an end row.
        types << qMax(0, m_types[r]->currentIndex());
        texts << m_texts[r]->text();
    }
    writeRows(theQrBlock.qrTemplate, types, texts);
    // A list left without a choice (a value the list does not offer came
    // from a file or a scale) keeps the block's byte.
    const auto store = [](uint8_t &target, const QComboBox *list) {
        if (list->currentIndex() >= 0)
            target = uint8_t(list->currentIndex());
    };
    store(theQrBlock.errLevel, m_errLevel);
    store(theQrBlock.cellWidth, m_cellWidth);
    store(theQrBlock.mode, m_mode);
    store(theQrBlock.rotation, m_rotation);
    store(theQrBlock.model, m_model);
    store(theQrBlock.mask, m_mask);
}

void QRCodeSetDialog::writeRows(uint8_t *area, const QVector<int> &types, const QStringList &texts)
{
    // s is the write offset into the area. Each row's entry takes the size
    // QrTemplateFit::entrySize gives for its text. The first row whose entry would pass
    // TemplateSize ends the writing, so later rows are dropped even if they would have fit.
    int s = 0;
    for (int r = 0; r < RowCount && r < types.size() && r < texts.size(); ++r) {
        const QByteArray text = texts.at(r).toUtf8();
        const int size = QrTemplateFit::entrySize(texts.at(r));
        if (s + size > TemplateSize)
            break;
        uint8_t *p = area + s;
        // Every row is written as marker, row number and type, end rows and empty texts included.
        // The text and its closing zero follow only when the text is not empty.
        p[0] = 0xFE;
        p[1] = 0xFE;
        p[2] = uint8_t(r);
        p[3] = uint8_t(types.at(r));
        if (!text.isEmpty()) {
            std::memcpy(p + 4, text.constData(), size_t(text.size()));
            p[4 + text.size()] = 0x00;
        }
        s += size;
    }
}

QRCodeBlock QRCodeSetDialog::asStored(const QRCodeBlock &block)
{
    QRCodeBlock stored = block;
    // A block without its marker is not loaded, so a store says nothing about it.
    if (block.marker[0] != 0xA1 || block.marker[1] != 0xB2)
        return stored;
    // Rows are read as the dialog would show them and written back in writeRows' form, so two
    // blocks that differ only in bytes the dialog hides or rewrites come out equal.
    QVector<int> types;
    QStringList texts;
    for (int r = 0; r < RowCount; ++r) {
        int type = 0;
        QString text;
        shownRow(block.qrTemplate, r, &type, &text);
        types << type;
        texts << text;
    }
    writeRows(stored.qrTemplate, types, texts);
    return stored;
}

void QRCodeSetDialog::shownRow(const uint8_t *area, int row, int *type, QString *text)
{
    if (!findRow(area, TemplateSize, row, type, text)) {
        *type = 0;
        text->clear();
    }
    // A type the row does not offer (the first offers only "end" and "text") shows as end.
    if (*type >= typeCount(row))
        *type = 0;
}

int QRCodeSetDialog::typeCount(int row)
{
    // Builds the full name list on each call only to count it.
    return row == 0 ? 2 : typeNames().size();
}

bool qrBlockChanged()
{
    const QByteArray &saved = savedQrBlock();
    // An empty or differently sized snapshot, as before the first snapshotQrBlock, always counts
    // as a change.
    if (saved.size() != int(sizeof(QRCodeBlock)))
        return true;
    QRCodeBlock before;
    std::memcpy(&before, saved.constData(), sizeof before);
    // Both sides are normalized by asStored before the memcmp. The comparison then covers the
    // symbol-setting bytes as well as the template.
    const QRCodeBlock now = QRCodeSetDialog::asStored(theQrBlock);
    before = QRCodeSetDialog::asStored(before);
    return std::memcmp(&now, &before, sizeof now) != 0;
}

void QRCodeSetDialog::onQRTextChanged(const QString &)
{
    refreshRows();
}

void QRCodeSetDialog::onTypeListCurrentIndexChanged(int)
{
    refreshRows();
}

void QRCodeSetDialog::refreshRows()
{
    for (int r = 0; r < RowCount; ++r) {
        // Caches the widgets' values; a type list with no choice counts as type 0.
        m_rowTypes[r] = qMax(0, m_types[r]->currentIndex());
        m_rowTexts[r] = m_texts[r]->text();
    }
    rebuildPreview();
}

QrTemplateFit QRCodeSetDialog::fit() const
{
    return QrTemplateFit::of(m_rowTypes, m_rowTexts);
}

void QRCodeSetDialog::rebuildPreview()
{
    // What the template keeps, as a reader gets it back: rows that do not
    // fit, and rows after an end row, are not shown as if they were.
    QString out;
    // Within the kept rows, an end row adds nothing and a text row adds only its text. Any other
    // type adds its sample value followed by the row's text, so a weight row with text "x" shows "
    // 0.245kg" and then "x".
    const int kept = fit().keptRows();
    for (int r = 0; r < kept; ++r) {
        const int type = m_rowTypes[r];
        if (type == 0)
            continue;
        if (type == 1)
            out += m_rowTexts[r];
        else
            out += previewSample(type) + m_rowTexts[r];
    }
    m_preview->clear();
    m_preview->setPlainText(out);
}

void QRCodeSetDialog::closeEvent(QCloseEvent *event)
{
    // Closing through the window's close button also stores the widgets, before the base class
    // handles the event.
    storeToBlock();
    QDialog::closeEvent(event);
}

void QRCodeSetDialog::done(int result)
{
    // However the dialog is left, the rows the template does not keep are said.
    storeToBlock();
    // The cache is refreshed before fit, so the warning judges the widgets as they are now. The
    // dialog closes with the given result whether or not the warning shows.
    refreshRows();
    const QrTemplateFit rows = fit();
    if (!rows.keepsAll())
        Prompt::warning(this, tr("Set QRCode"), rows.message());
    QDialog::done(result);
}
