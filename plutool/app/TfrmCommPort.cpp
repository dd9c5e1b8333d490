#include "TfrmCommPort.h"
#include "PluEngine.h"
#include "Prompt.h"
#include "WindowTitleRoom.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TfrmCommPort::TfrmCommPort(PluEngine *engine, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_engine(engine)
    , m_port(new QComboBox(this))
    , m_baud(new QComboBox(this))
    , m_data(new QComboBox(this))
    , m_open(new QPushButton(tr("Open Port"), this))
{
    setObjectName(QStringLiteral("frmCommPort"));
    setWindowTitle(tr("Comm Port"));
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    m_port->setObjectName(QStringLiteral("cmbPort"));
    m_baud->setObjectName(QStringLiteral("cmbBaud"));
    m_data->setObjectName(QStringLiteral("cmbData"));
    m_open->setObjectName(QStringLiteral("Button1"));
    // A device path that the port list does not show can be typed in.
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Port:"), this), 0, 0);
    grid->addWidget(m_port, 0, 1);
    grid->addWidget(new QLabel(tr("Baud rate:"), this), 1, 0);
    grid->addWidget(m_baud, 1, 1);
    grid->addWidget(new QLabel(tr("Data:"), this), 2, 0);
    grid->addWidget(m_data, 2, 1);
    grid->addWidget(m_open, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog is as wide as its title needs, so the title bar shows it whole.
    const QMargins margins = grid->contentsMargins();
    m_open->setMinimumWidth(WindowTitleRoom::width(this) - margins.left() - margins.right());
    m_open->setDefault(true);
    connect(m_open, &QPushButton::clicked, this, &TfrmCommPort::openPortClicked);

    m_engine->openAtStart();
    loadFromEngine();
    m_saved = m_engine->portSettings();
}

void TfrmCommPort::loadFromEngine()
{
    const PluPortSettings &s = m_engine->portSettings();
    // The lists to choose from, showing the port and rate last opened: the
    // selections may have stepped on, or lost a typed path that failed.
    const auto show = [](QComboBox *box, const QStringList &items, int selected, const QString &applied) {
        box->clear();
        box->addItems(items);
        const int index = applied.isEmpty() ? selected : box->findText(applied);
        box->setCurrentIndex(index);
        if (index < 0 && box->isEditable())
            box->setEditText(applied);
    };
    show(m_port, s.ports, s.portIndex, m_engine->appliedPort());
    show(m_baud, s.bauds, s.baudIndex, m_engine->appliedBaud());
    show(m_data, s.dataFormats, s.dataIndex, m_engine->appliedData());
}

void TfrmCommPort::storeToEngine()
{
    PluPortSettings &s = m_engine->portSettings();
    const QString typed = m_port->currentText().trimmed();
    int portIndex = m_port->findText(typed);
    if (portIndex < 0 && !typed.isEmpty()) {
        m_port->addItem(typed);
        portIndex = m_port->count() - 1;
        m_port->setCurrentIndex(portIndex);
    }
    s.ports.clear();
    for (int i = 0; i < m_port->count(); ++i)
        s.ports << m_port->itemText(i);
    s.portIndex = qMax(0, portIndex);
    s.baudIndex = qMax(0, m_baud->currentIndex());
    s.dataIndex = qMax(0, m_data->currentIndex());
}

void TfrmCommPort::showForSerialSet()
{
    m_engine->stopLooking();
    loadFromEngine();
    m_saved = m_engine->portSettings();
    show();
    raise();
    activateWindow();
}

void TfrmCommPort::openPortClicked()
{
    // The dialog may have been open before a transfer started; closing the
    // port under it would cut the transfer.
    if (m_engine->busy()) {
        Prompt::warning(this, tr("Warning"),
            tr("The port was not changed: %1 is running. Change it when it has ended.").arg(m_engine->jobText()));
        return;
    }
    m_engine->closePort();
    storeToEngine();
    if (m_engine->ApplyPortSettingsAndOpen()) {
        m_saved = m_engine->portSettings();
        close();
        return;
    }
    // The dialog stays open on what was tried; a typed path that did not
    // open has left the engine's list, and closing goes back to the
    // selections of the time the dialog was shown.
    loadFromEngine();
}

void TfrmCommPort::done(int result)
{
    m_engine->portSettings() = m_saved;
    loadFromEngine();
    if (!m_engine->linkTimerActive())
        m_engine->startLinkTimer();
    QDialog::done(result);
}
