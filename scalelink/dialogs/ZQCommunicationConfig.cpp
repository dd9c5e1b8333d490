#include "ZQCommunicationConfig.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include "Prompt.h"
#include "SerialAddress.h"
#include "SettingsFile.h"
#include "SettingsNotice.h"

const QString ZQCommunicationConfig::DefaultIP = QStringLiteral("192.168.1.100");

namespace {
const QString kGroup = QStringLiteral("Comm");

ZQCommunicationConfig::Store &store()
{
    static ZQCommunicationConfig::Store s;
    return s;
}

std::function<QStringList()> &portLister()
{
    static std::function<QStringList()> lister;
    return lister;
}

QVariant readComm(const QString &key, const QVariant &defaultValue)
{
    return store().value ? store().value(kGroup, key, defaultValue) : defaultValue;
}

void writeComm(const QString &key, const QVariant &value)
{
    if (store().setValue)
        store().setValue(kGroup, key, value);
}

QStringList serialPorts()
{
    if (portLister())
        return portLister()();
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    return names;
}

// Selects text when the combo lists exactly that text (letter case included).
void selectText(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

template <typename W>
W *make(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}

void ZQCommunicationConfig::setStore(Store s)
{
    store() = std::move(s);
}

ZQCommunicationConfig::Store ZQCommunicationConfig::storeOn(SettingsFile *settings)
{
    return {
        [settings](const QString &group, const QString &key, const QVariant &defaultValue) {
            return settings->value(group + QLatin1Char('/') + key, defaultValue);
        },
        [settings](const QString &group, const QString &key, const QVariant &value) {
            settings->setValue(group + QLatin1Char('/') + key, value);
        },
        [settings](QString *why) { return settings->commit(why); },
    };
}

void ZQCommunicationConfig::setPortLister(std::function<QStringList()> lister)
{
    portLister() = std::move(lister);
}

bool ZQCommunicationConfig::isIPv4Address(const QString &text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}"
        "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])")));
    return re.match(text).hasMatch();
}

ZQCommunicationConfig::ZQCommunicationConfig(QWidget *parent, BaudOrder order)
    : QDialog(parent)
{
    buildForm(order);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Communication Config"));

    comboBoxPort->addItems(serialPorts());

    m_commType = 1;
    m_connectionString.clear();
    m_mode = 0;

    m_commType = readComm(QStringLiteral("CommType"), m_commType).toInt();
    selectText(comboBoxPort, readComm(QStringLiteral("Port"), comboBoxPort->currentText()).toString());
    selectText(comboBoxBaudRate, readComm(QStringLiteral("BaudRate"), comboBoxBaudRate->currentText()).toString());
    lineEditIPAddress->setText(readComm(QStringLiteral("IP"), lineEditIPAddress->text()).toString());

    chooseSerial(m_commType != 1);

    connect(radioButtonRS232, &QRadioButton::clicked, this, &ZQCommunicationConfig::onClickRS232Btn);
    connect(radioButtonIP, &QRadioButton::clicked, this, &ZQCommunicationConfig::onClickIPBtn);
}

ZQCommunicationConfig::~ZQCommunicationConfig() = default;

void ZQCommunicationConfig::buildForm(BaudOrder order)
{
    setObjectName(QStringLiteral("ZQCommunicationConfig"));
    resize(342, 319);
    setWindowTitle(QStringLiteral("Dialog"));

    // Laid out, not placed: every label and button takes what its text
    // needs in the font in use ("BaudRate:" was cut short).
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 21, 20);

    groupBoxComMode = make<QGroupBox>(this, "groupBoxComMode");
    groupBoxComMode->setTitle(tr("Communication Mode"));
    auto *modes = new QHBoxLayout(groupBoxComMode);
    radioButtonRS232 = make<QRadioButton>(groupBoxComMode, "radioButtonRS232");
    radioButtonRS232->setText(tr("RS-232"));
    radioButtonIP = make<QRadioButton>(groupBoxComMode, "radioButtonIP");
    radioButtonIP->setText(tr("TCP/IP"));
    modes->addWidget(radioButtonRS232);
    modes->addWidget(radioButtonIP);
    column->addWidget(groupBoxComMode);

    groupBoxPort = make<QGroupBox>(this, "groupBoxPort");
    groupBoxPort->setTitle(tr("Port"));
    auto *port = new QGridLayout(groupBoxPort);
    labelPort = make<QLabel>(groupBoxPort, "labelPort");
    labelPort->setText(tr("Port:"));
    comboBoxPort = make<QComboBox>(groupBoxPort, "comboBoxPort");
    labelBaudRate = make<QLabel>(groupBoxPort, "labelBaudRate");
    labelBaudRate->setText(tr("BaudRate:"));
    comboBoxBaudRate = make<QComboBox>(groupBoxPort, "comboBoxBaudRate");
    QStringList bauds = {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
        QStringLiteral("57600"), QStringLiteral("115200")};
    if (order == BaudOrder::Descending)
        std::reverse(bauds.begin(), bauds.end());
    comboBoxBaudRate->addItems(bauds);
    port->addWidget(labelPort, 0, 0);
    port->addWidget(comboBoxPort, 0, 1);
    port->addWidget(labelBaudRate, 1, 0);
    port->addWidget(comboBoxBaudRate, 1, 1);
    port->setColumnStretch(1, 1);
    column->addWidget(groupBoxPort);

    groupBoxIP = make<QGroupBox>(this, "groupBoxIP");
    groupBoxIP->setTitle(tr("Scale No./IP Address"));
    auto *ip = new QHBoxLayout(groupBoxIP);
    lineEditIPAddress = make<QLineEdit>(groupBoxIP, "lineEditIPAddress");
    lineEditIPAddress->setMaxLength(20);
    lineEditIPAddress->setText(DefaultIP);
    ip->addWidget(lineEditIPAddress);
    column->addWidget(groupBoxIP);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    OKBtn = make<QPushButton>(this, "OKBtn");
    OKBtn->setText(tr("OK"));
    CancelBtn = make<QPushButton>(this, "CancelBtn");
    CancelBtn->setText(tr("Cancel"));
    // Enter must not press OK behind the user's back while typing an address.
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    column->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
}

void ZQCommunicationConfig::chooseSerial(bool serial)
{
    radioButtonRS232->setChecked(serial);
    radioButtonIP->setChecked(!serial);
    groupBoxPort->setEnabled(serial);
    m_commType = serial ? 0 : 1;
}

void ZQCommunicationConfig::onClickRS232Btn()
{
    groupBoxPort->setEnabled(true);
    m_commType = 0;
}

void ZQCommunicationConfig::onClickIPBtn()
{
    groupBoxPort->setEnabled(false);
    m_commType = 1;
}

void ZQCommunicationConfig::setConnectionString(const QString &text)
{
    if (text.isEmpty())
        return;
    if (!SerialAddress::isSerial(text)) {
        chooseSerial(false);
        lineEditIPAddress->setText(text);
        return;
    }
    const QString port = SerialAddress::portName(text);
    if (port == text)
        return; // no baud rate: not a complete serial address
    chooseSerial(true);
    selectText(comboBoxPort, port);
    selectText(comboBoxBaudRate, SerialAddress::baudText(text));
}

void ZQCommunicationConfig::on_OKBtn_clicked()
{
    const QString port = comboBoxPort->currentText();
    const QString baud = comboBoxBaudRate->currentText();
    const QString ip = lineEditIPAddress->text();
    QString host;
    QString portOrBaud;
    if (m_commType == 1) {
        if (!isIPv4Address(ip)) {
            Prompt::warning(this, tr("Warning"), tr("Please input the correct IP adress"));
            return;
        }
        host = ip;
    } else {
        if (comboBoxPort->currentIndex() < 0) {
            Prompt::warning(this, tr("Warning"), tr("Serial port not recognized"));
            return;
        }
        host = port;
        portOrBaud = baud;
    }

    if (m_mode == ConnectionTextMode) {
        m_connectionString = m_commType == 1 ? ip : port + QLatin1Char('/') + baud;
        accept();
        return;
    }

    writeComm(QStringLiteral("CommType"), m_commType);
    writeComm(QStringLiteral("Port"), port);
    writeComm(QStringLiteral("BaudRate"), baud);
    writeComm(QStringLiteral("IP"), ip);
    QString why;
    if (store().sync && !store().sync(&why))
        SettingsNotice::notStored(this, why);

    if (m_runner) {
        hide();
        if (m_runner(host, portOrBaud, m_commType, m_mode) != QDialog::Accepted) {
            reject();
            return;
        }
    }
    accept();
}

void ZQCommunicationConfig::on_CancelBtn_clicked()
{
    reject();
    close();
}
