#pragma once
#include <QSpinBox>

// A spin box that never reshapes what is typed. A plain one drops a key its
// range cannot take (the point of "12.5", the sign of "-7", the last digit
// of "1500") and puts its last number back over a text it cannot hold, both
// without a word. This one keeps every key; a text that is no whole number
// within the range is refused whole when the box is left, on Return, on a
// step, or when its dialog takes the values: a message names the text and
// the number the box keeps, the one it held before the typing began.
class StrictSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit StrictSpinBox(QWidget *parent = nullptr);

    // What the message calls the box; empty for none.
    void setFieldName(const QString &name) { m_fieldName = name; }
    QString fieldName() const { return m_fieldName; }

    // Takes the typed text as the box's number and returns true, or refuses
    // it with the message and returns false.
    bool takeTyped();
    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum Saying { SayNow, SayLater };
    bool takeTyped(Saying saying);
    void sayRefused(const QString &typed, int kept);
    bool valueOf(const QString &text, int *value) const;

    QString m_fieldName;
    bool m_refusing = false;
};
