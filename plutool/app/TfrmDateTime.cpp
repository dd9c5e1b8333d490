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

    connect(m_date, &QDateEdit::dateChanged, this, [this] { m_dateChanged = true; });
    connect(m_confirm, &QPushButton::clicked, this, &TfrmDateTime::confirmClicked);
    m_time->installEventFilter(this);
    for (QObject *child : m_time->children())
        child->installEventFilter(this);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TfrmDateTime::clockTick);
    m_clock.start();
    clockTick();
    m_dateChanged = false;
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (m_clock.isActive()) {
            m_clock.stop();
            m_dateChanged = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDateTime::confirmClicked()
{
    if (m_dateChanged) {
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
    m_dateChanged = false;
    QDialog::done(result);
}
