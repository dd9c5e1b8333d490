#pragma once
#include <QDialog>
#include <QTimer>

class PluClock;
class PluEngine;
class QDateEdit;
class QPushButton;
class QTimeEdit;

// The date/time dialog: shows the computer's clock, optionally sets it to
// the chosen date and time, and on every closing sends the computer's
// current date and time to the scale.
class TfrmDateTime : public QDialog
{
    Q_OBJECT
public:
    TfrmDateTime(PluEngine *engine, PluClock *clock, QWidget *parent = nullptr);

    QDateEdit *dtpDate() const { return m_date; }
    QTimeEdit *dtpTime() const { return m_time; }
    QPushButton *confirmButton() const { return m_confirm; }
    // The clock stops exactly when the user takes the pickers over.
    bool dateChanged() const { return !m_clock.isActive(); }
    bool clockRunning() const { return m_clock.isActive(); }

    void clockTick();
    void confirmClicked();

    // Every way out (Escape, the close box, "Confirm") ends here: the
    // computer's date and time go to the scale, or why not is said.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The user took the pickers over: the clock stops showing the time.
    void stopClock();

    PluEngine *m_engine;
    PluClock *m_clockSource;
    QDateEdit *m_date;
    QTimeEdit *m_time;
    QPushButton *m_confirm;
    QTimer m_clock;
};
