#include "TfrmDateTime.h"
#include "PluClock.h"
#include "PluEngine.h"
#include "Prompt.h"
#include "WindowTitleRoom.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

TfrmDateTime::TfrmDateTime(PluEngine *engine, PluClock *clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_engine(engine)
    , m_clockSource(clock)
    , m_date(new QDateEdit(this))
    , m_time(new QTimeEdit(this))
    , m_confirm(new QPushButton(tr("Confirm"), this))
{
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(tr("Date And Time"));
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    m_date->setObjectName(QStringLiteral("dtpDate"));
    m_time->setObjectName(QStringLiteral("dtpTime"));
    m_date->setCalendarPopup(true);
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Date:"), this), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(new QLabel(tr("Time:"), this), 1, 0);
    grid->addWidget(m_time, 1, 1);
    grid->addWidget(m_confirm, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog is as wide as its title needs, so the title bar shows it whole.
    const QMargins margins = grid->contentsMargins();
    m_confirm->setMinimumWidth(WindowTitleRoom::width(this) - margins.left() - margins.right());

    // A date the user chose stops the clock, as entering the time picker
    // does, so no tick puts today back over it. The date picker has the
    // focus when the dialog opens: only a click or a change counts there.
    connect(m_date, &QDateEdit::dateChanged, this, &TfrmDateTime::stopClock);
    m_confirm->setDefault(true);
    connect(m_confirm, &QPushButton::clicked, this, &TfrmDateTime::confirmClicked);
    for (QWidget *picker : {static_cast<QWidget *>(m_date), static_cast<QWidget *>(m_time)}) {
        picker->installEventFilter(this);
        for (QObject *child : picker->children())
            child->installEventFilter(this);
    }
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TfrmDateTime::clockTick);
    m_clock.start();
    clockTick();
}

void TfrmDateTime::clockTick()
{
    const QDateTime now = m_clockSource->now();
    // The clock's own updates are no change by the user.
    const QSignalBlocker blockDate(m_date);
    const QSignalBlocker blockTime(m_time);
    m_date->setDate(now.date());
    m_time->setTime(now.time());
}

bool TfrmDateTime::eventFilter(QObject *watched, QEvent *event)
{
    // Only the user takes the pickers over: the focus that comes back to
    // one as the closed dialog lets the window go is no entering.
    const bool onTime = watched == m_time || watched->parent() == m_time;
    if (isVisible() && m_clock.isActive()
        && (event->type() == QEvent::MouseButtonPress || (onTime && event->type() == QEvent::FocusIn)))
        stopClock();
    return QDialog::eventFilter(watched, event);
}

void TfrmDateTime::stopClock()
{
    m_clock.stop();
}

void TfrmDateTime::confirmClicked()
{
    if (dateChanged()) {
        QString error;
        if (!m_clockSource->setLocalDateTime(QDateTime(m_date->date(), m_time->time()), &error))
            Prompt::warning(this, tr("Warning"), error);
    }
    close();
}

void TfrmDateTime::done(int result)
{
    m_clock.stop();
    m_engine->sendDateTime(m_clockSource->now());
    m_clock.start();
    QDialog::done(result);
}
