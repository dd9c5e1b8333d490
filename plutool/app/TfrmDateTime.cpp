#include "TfrmDateTime.h"
#include "PluClock.h"
#include "PluEngine.h"
#include "Prompt.h"
#include "WindowTitleRoom.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace {
// A key that changes a picker's value or starts typing one; moving between
// its sections, Tab, Return and Escape change nothing.
bool editingKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)
        || key->matches(QKeySequence::Redo))
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

QString shownText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
}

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

    // Only a change the user makes stops the clock: a value changed by the
    // keys, the wheel or the calendar, or a key that starts typing one. The
    // focus, which the dialog and Qt give a picker as it opens, is no change:
    // the clock shown goes on, and an untouched Confirm sets no clock.
    connect(m_date, &QDateEdit::dateChanged, this, &TfrmDateTime::valueChanged);
    connect(m_time, &QTimeEdit::timeChanged, this, &TfrmDateTime::valueChanged);
    if (QCalendarWidget *calendar = m_date->calendarWidget()) {
        // Paging through the months is choosing a date, before one is clicked.
        connect(calendar, &QCalendarWidget::currentPageChanged, this, &TfrmDateTime::userChanged);
        calendar->installEventFilter(this);
    }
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
    QCalendarWidget *calendar = m_date->calendarPopup() ? m_date->calendarWidget() : nullptr;
    const QSignalBlocker blockCalendar(calendar);
    m_date->setDate(now.date());
    m_time->setTime(now.time());
    m_ticked = QDateTime(m_date->date(), m_time->time());
}

void TfrmDateTime::valueChanged()
{
    if (QDateTime(m_date->date(), m_time->time()) != m_ticked)
        userChanged();
}

bool TfrmDateTime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && editingKey(static_cast<QKeyEvent *>(event)))
        userChanged();
    return QDialog::eventFilter(watched, event);
}

void TfrmDateTime::userChanged()
{
    m_changed = true;
    m_clock.stop();
}

void TfrmDateTime::confirmClicked()
{
    m_refusal.clear();
    if (m_changed) {
        const QDateTime shown(m_date->date(), m_time->time());
        QString error;
        if (!m_clockSource->setLocalDateTime(shown, &error)) {
            // The scale gets the date and time the user chose, not the
            // computer's, which stayed as it was.
            m_refusal = error;
            m_shown = shown;
        }
    }
    close();
}

void TfrmDateTime::done(int result)
{
    m_clock.stop();
    const QString refusal = std::exchange(m_refusal, QString());
    if (refusal.isEmpty()) {
        // The computer's time at this moment: the one Confirm was pressed at.
        m_engine->sendDateTime(m_clockSource->now());
    } else {
        const QString shown = shownText(m_shown);
        const bool sent = m_engine->sendDateTime(m_shown,
            tr("The scale's date and time were set to %1, the time shown; the computer's clock was not "
               "changed.")
                .arg(shown));
        Prompt::warning(this, tr("Warning"),
            sent ? refusal + QLatin1Char('\n') + tr("The scale is sent the date and time shown, %1.").arg(shown)
                 : refusal);
    }
    m_changed = false;
    m_clock.start();
    clockTick();
    QDialog::done(result);
}
