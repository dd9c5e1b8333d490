/*
 * A non-modal dialog for the serial port, baud rate and data format that PluEngine opens. The
 * boxes are filled from the engine's PluPortSettings and written back to it. m_saved keeps the
 * three indices last committed, so every close puts those back into the engine. Showing the dialog
 * stops the engine's link timer and closing restarts it, so the two must pair. Open Port closes
 * the engine's port before it stores the new choice and reopens.
 */
#include "TfrmCommPort.h"
#include "PluEngine.h"

#include <QCloseEvent>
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
    , m_open(new QPushButton(QStringLiteral("Open Port"), this))
{
    setObjectName(QStringLiteral("frmCommPort"));
    setWindowTitle(QStringLiteral("Comm Port"));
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
    grid->addWidget(new QLabel(QStringLiteral("Port:"), this), 0, 0);
    grid->addWidget(m_port, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Baud rate:"), this), 1, 0);
    grid->addWidget(m_baud, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Data:"), this), 2, 0);
    grid->addWidget(m_data, 2, 1);
    grid->addWidget(m_open, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_open, &QPushButton::clicked, this, &TfrmCommPort::openPortClicked);

    // The engine's start-up open runs first. The boxes are then filled, and that state becomes the
    // one a close returns to.
    m_engine->openAtStart();
    loadFromEngine();
    saveSelections();
}

void TfrmCommPort::loadFromEngine()
{
    const PluPortSettings &s = m_engine->portSettings();
    m_port->clear();
    m_port->addItems(s.ports);
    m_port->setCurrentIndex(s.portIndex);
    m_baud->clear();
    m_baud->addItems(s.bauds);
    m_baud->setCurrentIndex(s.baudIndex);
    m_data->clear();
    m_data->addItems(s.dataFormats);
    m_data->setCurrentIndex(s.dataIndex);
}

void TfrmCommPort::storeToEngine()
{
    PluPortSettings &s = m_engine->portSettings();
    const QString typed = m_port->currentText().trimmed();
    // A typed path missing from the list is appended and selected, so it is stored like any listed
    // port: list {A, B} with typed C gives {A, B, C} and index 2. An empty entry adds nothing.
    int portIndex = m_port->findText(typed);
    if (portIndex < 0 && !typed.isEmpty()) {
        m_port->addItem(typed);
        portIndex = m_port->count() - 1;
        m_port->setCurrentIndex(portIndex);
    }
    s.ports.clear();
    for (int i = 0; i < m_port->count(); ++i)
        s.ports << m_port->itemText(i);
    // qMax turns "nothing selected" (-1) into the first entry.
    s.portIndex = qMax(0, portIndex);
    s.baudIndex = qMax(0, m_baud->currentIndex());
    s.dataIndex = qMax(0, m_data->currentIndex());
}

void TfrmCommPort::saveSelections()
{
    m_saved[0] = m_port->currentIndex();
    m_saved[1] = m_baud->currentIndex();
    m_saved[2] = m_data->currentIndex();
}

void TfrmCommPort::showForSerialSet()
{
    m_engine->stopLinkTimer();
    loadFromEngine();
    saveSelections();
    show();
    raise();
    activateWindow();
}

void TfrmCommPort::openPortClicked()
{
    // These are the indices from before this attempt; saveSelections below overwrites m_saved with
    // the new try.
    const int before[3] = {m_saved[0], m_saved[1], m_saved[2]};
    m_engine->closePort();
    storeToEngine();
    saveSelections();
    if (m_engine->ApplyPortSettingsAndOpen()) {
        close();
        return;
    }
    // A typed path that did not open has left the engine's list; the dialog
    // follows, and closing it goes back to what was chosen before.
    if (m_engine->portSettings().ports.size() != m_port->count()) {
        // Putting the old snapshot back makes a later close return to the choice made before this
        // attempt, not to the one that failed.
        std::copy(before, before + 3, m_saved);
        loadFromEngine();
        m_port->setCurrentIndex(m_saved[0]);
        m_baud->setCurrentIndex(m_saved[1]);
        m_data->setCurrentIndex(m_saved[2]);
    }
}

void TfrmCommPort::closeEvent(QCloseEvent *event)
{
    // However the dialog closes, including after a successful open, the saved indices go back into
    // the boxes and are written to the engine, which drops edits that were never applied.
    m_port->setCurrentIndex(m_saved[0]);
    m_baud->setCurrentIndex(m_saved[1]);
    m_data->setCurrentIndex(m_saved[2]);
    storeToEngine();
    // This pairs with stopLinkTimer in showForSerialSet; the check keeps a timer that is already
    // running from being started again.
    if (!m_engine->linkTimerActive())
        m_engine->startLinkTimer();
    event->accept();
}
