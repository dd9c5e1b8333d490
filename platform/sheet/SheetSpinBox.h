#pragma once
#include <QSpinBox>

// The editor of a spin cell. It keeps every character typed, also one its
// range cannot hold ("12.5", "-7", "1500"), so that what reaches the cell
// is the typed text or nothing: the delegate decides. The arrows and keys
// step from the last number it held.
class SheetSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    QString typedText() const;
    // Shows a text as it is, a number or not.
    void setTypedText(const QString &text);
    // The number a text stands for when it is a whole number within the range.
    bool valueOf(const QString &text, int *value) const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
