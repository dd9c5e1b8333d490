#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QVector>

#include "QRCodeBlock.h"
#include "QrTemplateFit.h"

class QComboBox;
class QLineEdit;
class QTextEdit;
class QLabel;

// Edits theQrBlock: the QR symbol settings and the 14-row content template
// the scale fills in when it prints, with a preview from sample values.
class QRCodeSetDialog : public QDialog
{
    Q_OBJECT
public:
    enum { RowCount = 14, TemplateOffset = 256, TemplateSize = 768 };

    explicit QRCodeSetDialog(QWidget *parent = nullptr);

    // theQrBlock -> widgets; a block without its marker is left alone.
    void loadFromBlock();
    // widgets -> theQrBlock.
    void storeToBlock();

    // Names of the 19 row types, in type order.
    static QStringList typeNames();
    // What the preview shows for a value of the type.
    static QString previewSample(int type);
    // The entry of row r in a template area: type and text; false when absent.
    static bool findRow(const uint8_t *area, int size, int row, int *type, QString *text);
    // Writes the rows' entries from the start of a template area; a row that
    // does not fit ends the writing, bytes after the last entry are kept.
    static void writeRows(uint8_t *area, const QVector<int> &types, const QStringList &texts);
    // The block as a load into the dialog and a store back would leave it:
    // what the user sees of it, in the form a store writes.
    static QRCodeBlock asStored(const QRCodeBlock &block);
    // Number of types row r offers.
    static int typeCount(int row);
    // Row r of a template area as the dialog shows it: a missing row is an
    // end row without text.
    static void shownRow(const uint8_t *area, int row, int *type, QString *text);

    // What the template keeps of the rows as they stand in the dialog.
    QrTemplateFit fit() const;

    QComboBox *typeCombo(int row) const { return m_types.at(row); }
    QLineEdit *textEdit(int row) const { return m_texts.at(row); }

public slots:
    void onQRTextChanged(const QString &text);
    void onTypeListCurrentIndexChanged(int index);

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshRows();
    void rebuildPreview();

    QVector<QComboBox *> m_types;
    QVector<QLineEdit *> m_texts;
    QVector<int> m_rowTypes;
    QStringList m_rowTexts;
    QTextEdit *m_preview = nullptr;
    QComboBox *m_errLevel = nullptr;
    QComboBox *m_cellWidth = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_model = nullptr;
    QComboBox *m_rotation = nullptr;
    QComboBox *m_mask = nullptr;
};

// Writes the default block into theQrBlock.
void resetQrBlock();
// Keeps a copy of theQrBlock for the unsaved-changes test.
void snapshotQrBlock();
// The copy kept by snapshotQrBlock (1024 bytes).
const QByteArray &savedQrBlock();
// True when the QR block differs from the saved copy in anything the user
// sees; a store that only rewrites the same rows in its own form is no change.
bool qrBlockChanged();
