/*
 * Lets the user pick a serial port and baud rate or a TCP/IP address for reaching a scale, then
 * either hands that choice back as a connection string or stores it and runs a job with it.
 * Settings pass through a replaceable Store of read, write and sync functions, which storeOn
 * builds over a SettingsFile, and serial ports come from a replaceable lister. The constructor
 * builds the form, fills the port list, then shows the stored Comm values. setConnectionString
 * presets the form from an address and snapshots it. on_OKBtn_clicked validates the form, then
 * takes one of three paths: return the text, or store it and call m_runner, or store it and
 * accept.
 */
#include "ZQCommunicationConfig.h"
#include "TextLengthGuard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include "Prompt.h"
#include "SerialAddress.h"
#include "SerialPortList.h"
#include "SettingsFile.h"
#include "SettingsNotice.h"

const QString ZQCommunicationConfig::DefaultIP = QStringLiteral("192.168.1.100");

namespace {
const QString kGroup = QStringLiteral("Comm");

// One Store shared by every dialog in the process; until setStore is called its functions are
// empty, so reads fall back to their defaults and writes and sync do nothing.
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
    // An empty lister means the real system list from SerialPortList::available.
    return portLister() ? portLister()() : SerialPortList::available();
}

// Shows a stored port or baud rate as it is (letter case included): the
// entry of that text, or one added for it, so that OK keeps what the scale
// uses even when this machine lacks the port or the list the rate.
void showText(QComboBox *combo, const QString &text, bool numericOrder)
{
    if (text.isEmpty())
        return;
    // Exact and case-sensitive, so a stored "com3" does not select a listed "COM3" but gets an
    // entry of its own.
    int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        i = 0;
        // Example: "14400" in the ascending list 9600…115200 stops at 19200 and is inserted at
        // index 1. In the descending list it passes 115200 down to 19200 and lands at index 4,
        // before 9600. Text that is not a number is appended at the end. Without numericOrder the
        // new entry goes first.
        if (numericOrder) {
            // Among the rates in the order the list has them.
            bool isNumber = false;
            const qlonglong value = text.toLongLong(&isNumber);
            // A list of fewer than two entries counts as ascending.
            const bool ascending = combo->count() < 2
                || combo->itemText(0).toLongLong() < combo->itemText(1).toLongLong();
            while (i < combo->count()
                && (!isNumber || (combo->itemText(i).toLongLong() < value) == ascending))
                ++i;
        }
        combo->insertItem(i, text);
    }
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
            // Keys are stored as "group/key", e.g. "Comm/Port".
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

    // The ports are listed before the stored port is shown, so showText can select an existing
    // entry instead of adding one.
    comboBoxPort->addItems(serialPorts());

    // Defaults used when nothing is stored: TCP/IP mode, no connection string, mode 0.
    m_commType = 1;
    m_connectionString.clear();
    m_mode = 0;

    // Each read falls back to what the form already shows, so a missing key leaves the built-in
    // choice.
    m_commType = readComm(QStringLiteral("CommType"), m_commType).toInt();
    showText(comboBoxPort, readComm(QStringLiteral("Port"), comboBoxPort->currentText()).toString(), false);
    showText(comboBoxBaudRate, readComm(QStringLiteral("BaudRate"), comboBoxBaudRate->currentText()).toString(),
        true);
    lineEditIPAddress->setText(readComm(QStringLiteral("IP"), lineEditIPAddress->text()).toString());

    // Any stored type other than 1 selects serial, and chooseSerial rewrites m_commType to 0 or 1.
    chooseSerial(m_commType != 1);

    connect(radioButtonRS232, &QRadioButton::clicked, this, &ZQCommunicationConfig::onClickRS232Btn);
    connect(radioButtonIP, &QRadioButton::clicked, this, &ZQCommunicationConfig::onClickIPBtn);
}

ZQCommunicationConfig::~ZQCommunicationConfig() = default;

void ZQCommunicationConfig::buildForm(BaudOrder order)
{
    setObjectName(QStringLiteral("ZQCommunicationConfig"));
    resize(342, 319);
    setWindowTitle(tr("Dialog"));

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
    // A port this machine does not list (a scale's COM7, a device path) can be typed.
    comboBoxPort->setEditable(true);
    // Typed text is not added as an entry; it stays in the edit field and is read back through
    // currentText.
    comboBoxPort->setInsertPolicy(QComboBox::NoInsert);
    labelBaudRate = make<QLabel>(groupBoxPort, "labelBaudRate");
    labelBaudRate->setText(tr("BaudRate:"));
    comboBoxBaudRate = make<QComboBox>(groupBoxPort, "comboBoxBaudRate");
    QStringList bauds = {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
        QStringLiteral("57600"), QStringLiteral("115200")};
    // The rates are added after reversing, so showText's order test sees the list as it is
    // displayed.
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
    TextLengthGuard::guard(lineEditIPAddress, 20, tr("Scale No./IP Address"));
    lineEditIPAddress->setText(DefaultIP);
    ip->addWidget(lineEditIPAddress);
    column->addWidget(groupBoxIP);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    OKBtn = make<QPushButton>(this, "OKBtn");
    OKBtn->setText(tr("OK"));
    CancelBtn = make<QPushButton>(this, "CancelBtn");
    CancelBtn->setText(tr("Cancel"));
    // Return confirms from any field, as a click on OK does (a refused
    // address is said and the dialog stays).
    OKBtn->setDefault(true);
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
    // Keeps m_commType at exactly 0 (serial) or 1 (TCP/IP), the values formState and
    // on_OKBtn_clicked test.
    m_commType = serial ? 0 : 1;
}

void ZQCommunicationConfig::onClickRS232Btn()
{
    // The click has already checked this radio button, so only the port box and the type are
    // updated.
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
    // Opened for an address: it starts in the box of that address, so what
    // is typed goes there and Return takes it.
    const auto focusAddress = [this]() {
        if (m_commType == 1) {
            lineEditIPAddress->setFocus(Qt::OtherFocusReason);
            lineEditIPAddress->selectAll();
        } else {
            comboBoxPort->setFocus(Qt::OtherFocusReason);
        }
    };
    if (text.isEmpty()) {
        focusAddress();
        return;
    }
    // Any text that is not a serial address is taken as an IP address as it stands; it is checked
    // only when OK is pressed.
    if (!SerialAddress::isSerial(text)) {
        chooseSerial(false);
        lineEditIPAddress->setText(text);
    } else {
        chooseSerial(true);
        showText(comboBoxPort, SerialAddress::portName(text), false);
        // An address without a rate shows none (the library's default).
        const QString baud = SerialAddress::baudText(text);
        if (baud.isEmpty())
            comboBoxBaudRate->setCurrentIndex(-1);
        else
            showText(comboBoxBaudRate, baud, true);
    }
    m_presetText = text;
    // The snapshot is taken after the form shows the preset, so a later equal formState means
    // nothing was changed.
    m_presetForm = formState();
    focusAddress();
}

QString ZQCommunicationConfig::formState() const
{
    // The type, port, rate and IP text are joined by newlines into one string, so a change in any
    // of them makes it differ from the snapshot.
    return QStringList{QString::number(m_commType), comboBoxPort->currentText(), comboBoxBaudRate->currentText(),
        lineEditIPAddress->text()}
        .join(QLatin1Char('\n'));
}

void ZQCommunicationConfig::on_OKBtn_clicked()
{
    // An address the user did not touch goes back as it came, byte for byte.
    if (m_mode == ConnectionTextMode && !m_presetText.isEmpty() && formState() == m_presetForm) {
        m_connectionString = m_presetText;
        accept();
        return;
    }
    // Only the port is trimmed; the rate and IP go on as shown, and the IP must already match
    // exactly.
    const QString port = comboBoxPort->currentText().trimmed();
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
        if (port.isEmpty()) {
            Prompt::warning(this, tr("Warning"), tr("Serial port not recognized"));
            return;
        }
        // Every program reads the address back by these rules.
        if (!SerialPortList::isPortName(port)) {
            Prompt::warning(this, tr("Warning"),
                tr("%1 is not the name of a serial port: a serial port is named COM..., tty... or /dev/...")
                    .arg(port));
            return;
        }
        // Only an address left as it came goes without a rate.
        if (baud.isEmpty()) {
            Prompt::warning(this, tr("Warning"), tr("Choose a baud rate"));
            return;
        }
        host = port;
        portOrBaud = baud;
    }

    if (m_mode == ConnectionTextMode) {
        // For example "COM3/9600", or the IP text alone.
        m_connectionString = m_commType == 1 ? ip : port + QLatin1Char('/') + baud;
        accept();
        return;
    }

    // All four values are written whatever the mode, so the fields of the unused mode are kept
    // too.
    writeComm(QStringLiteral("CommType"), m_commType);
    writeComm(QStringLiteral("Port"), port);
    writeComm(QStringLiteral("BaudRate"), baud);
    writeComm(QStringLiteral("IP"), ip);
    QString why;
    // A failed sync is only reported to the user; the job below still runs with the values from
    // the form.
    if (store().sync && !store().sync(&why))
        SettingsNotice::notStored(this, why);

    if (m_runner) {
        // The dialog is hidden while the runner works; any result other than Accepted ends the
        // dialog as rejected.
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
    // reject ends a modal run of the dialog, and close also hides the dialog when it was shown
    // without exec.
    reject();
    close();
}
