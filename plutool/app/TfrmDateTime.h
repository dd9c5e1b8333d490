#pragma once
#include <QDateTime>
#include <QDialog>
#include <QTimer>

class PluClock;
class PluEngine;
class QDateEdit;
class QPushButton;
class QTimeEdit;

// The date/time dialog: shows the computer's clock, optionally sets it to
// the chosen date and time, and on every closing sends a date and time to
// the scale: the computer's at that moment, or the one shown when the
// computer's clock refused it.
class TfrmDateTime : public QDialog
{
    Q_OBJECT
public:
    TfrmDateTime(PluEngine *engine, PluClock *clock, QWidget *parent = nullptr);

    QDateEdit *dtpDate() const { return m_date; }
    QTimeEdit *dtpTime() const { return m_time; }
    QPushButton *confirmButton() const { return m_confirm; }
    // The user changed a picker: the clock stopped there.
    bool dateChanged() const { return m_changed; }
    bool clockRunning() const { return m_clock.isActive(); }

    void clockTick();
    void confirmClicked();

    // Every way out (Escape, the close box, "Confirm") ends here: a date and
    // time go to the scale, or why not is said.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The user changed a picker: the clock stops showing the time.
    void userChanged();
    // A picker's value changed: by the user when it is not what the clock
    // put there (Return has a picker say its value again, unchanged).
    void valueChanged();

    PluEngine *m_engine;
    PluClock *m_clockSource;
    QDateEdit *m_date;
    QTimeEdit *m_time;
    QPushButton *m_confirm;
    QTimer m_clock;
    bool m_changed = false;
    QDateTime m_ticked; // what the clock last put in the pickers
    // Confirm's change of the computer's clock was refused: why, and the
    // date and time shown, which the scale gets instead.
    QString m_refusal;
    QDateTime m_shown;
};
