/*
 * Drives the communication dialog through QtTest with every outside dependency replaced: init
 * points group "Comm" at an in-memory map that also logs the order of writes, makes the port
 * lister return a fixed list, and sends warning prompts into a list instead of a message box;
 * cleanup removes all three so nothing carries into the next test. Each test builds a dialog,
 * reaches its widgets by object name, acts as a user would, then checks the result code,
 * visibility, connection text, warnings and what was written. Each data function feeds table rows
 * to the test of the same name.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "DialogKeys.h"
#include "Prompt.h"
#include "SerialPortList.h"
#include "SettingsFile.h"
#include "TextLengthGuard.h"
#include "ZQCommunicationConfig.h"

// The link dialog: address check, connection texts, group "Comm" and the
// hand-over to a transfer.
class TestCommunicationConfig : public QObject
{
    Q_OBJECT
    QMap<QString, QVariant> m_comm;      // group "Comm" as stored
    // Order matters here: settingsModeStoresAllKeys compares it with the exact sequence of keys,
    // transferRunner counts it inside the runner, and an empty list is how many tests show that
    // nothing was stored.
    QStringList m_writes;                // keys in the order they were written
    // Only texts of Warning prompts titled "Warning" land here; other prompts are answered but not
    // recorded.
    QStringList m_warnings;
    // Tests that need another port list set this before constructing the dialog.
    QStringList m_ports;

    template <typename W>
    static W *child(QDialog &d, const char *name)
    {
        // Object names are what tie these tests to the form; qFatal ends the whole run, since
        // every later call would go through a null pointer.
        W *w = d.findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("missing widget %s", name);
        return w;
    }

    // Fills the form as a user would and presses OK on the shown dialog.
    static void pressOk(ZQCommunicationConfig &d)
    {
        // Shown first so that isVisible tells a dialog hidden by accepting apart from one that
        // stayed open after a refusal.
        d.show();
        child<QPushButton>(d, "OKBtn")->click();
    }

private slots:
    void init()
    {
        // QtTest calls init before each test function and each data row, so every row starts from
        // an empty store, no writes and no warnings.
        m_comm.clear();
        m_writes.clear();
        m_warnings.clear();
        // COM3 is first, which is why a fresh dialog and the transfer tests show COM3 as the port.
        m_ports = QStringList{QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("ttyUSB0")};
        // Only value and setValue are given, so sync stays empty. Reads of any group other than
        // "Comm" get their default, and a write to another group fails the running test through
        // the QCOMPARE inside the lambda.
        ZQCommunicationConfig::setStore({
            [this](const QString &group, const QString &key, const QVariant &def) {
                return group == QLatin1String("Comm") ? m_comm.value(key, def) : def;
            },
            [this](const QString &group, const QString &key, const QVariant &value) {
                QCOMPARE(group, QStringLiteral("Comm"));
                m_comm.insert(key, value);
                m_writes << key;
            },
        });
        ZQCommunicationConfig::setPortLister([this] { return m_ports; });
        // Every prompt is answered with Ok so no message box waits for a user during the run.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Warning && title == QLatin1String("Warning"))
                m_warnings << text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // Empty functions undo the fakes; an unset port lister makes the dialog offer the system's
        // ports again.
        ZQCommunicationConfig::setStore({});
        ZQCommunicationConfig::setPortLister({});
        Prompt::setMessageHandler({});
    }

    void addressBoxRefusesALongerTextWhole_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("length");
        // Each way is tried at 20 characters, which fits, and at 21, one past the limit.
        for (const char *way : {"paste", "type"}) {
            QTest::addRow("%s, at the bound", way) << way << 20;
            QTest::addRow("%s, one past", way) << way << 21;
        }
    }
    // The address box holds 20 characters: more, pasted or typed, is
    // refused whole with a message naming the box, never cut to 20.
    void addressBoxRefusesALongerTextWhole()
    {
        QFETCH(QString, way);
        QFETCH(int, length);
        ZQCommunicationConfig d;
        d.show();
        auto *ip = child<QLineEdit>(d, "lineEditIPAddress");
        // Selecting all makes the new text replace the default address rather than add to it.
        ip->selectAll();
        // A run of '1' characters, so only the length varies between rows.
        const QString text(length, QLatin1Char('1'));
        if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(ip, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(ip, text);
        }
        // A pasted 21-character text is refused whole and the box keeps the default address;
        // typing keeps the first 20 keystrokes and refuses the 21st, whose would-be text of 21
        // characters is what the warning counts.
        const bool fits = length <= 20;
        QCOMPARE(ip->text(), fits ? text : way == QLatin1String("paste") ? ZQCommunicationConfig::DefaultIP
                                                                       : text.left(20));
        // Pending events are run before the warnings are read, so a warning delivered through the
        // event loop is counted as well.
        QCoreApplication::processEvents();
        QCOMPARE(m_warnings,
            fits ? QStringList()
                 : QStringList{QStringLiteral("Scale No./IP Address holds at most 20 characters: a text of %1 "
                                              "characters was not taken, and it keeps what it held.")
                                   .arg(length)});
        // The clipboard is shared with the system and with later rows, so the pasted text is
        // removed.
        QApplication::clipboard()->clear();
    }

    void addressCheck_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // Rows probe the octet bounds (0 and 255 pass, 256 fails), leading zeros, surrounding
        // blanks, wrong part counts, an empty text, a host name and a character standing in for a
        // dot.
        QTest::newRow("plain") << "192.0.2.10" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("top") << "255.255.255.255" << true;
        QTest::newRow("loopback") << "127.0.0.2" << true;
        QTest::newRow("256") << "192.0.2.256" << false;
        QTest::newRow("leading zero") << "192.0.02.10" << false;
        QTest::newRow("three parts") << "192.0.2" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("trailing blank") << "192.0.2.10 " << false;
        QTest::newRow("leading blank") << " 192.0.2.10" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("host name") << "scale.local" << false;
        QTest::newRow("any char for dot") << "192x0.2.10" << false;
    }
    // TCP/IP: only a whole IPv4 text passes OK; anything else warns and keeps the dialog open.
    void addressCheck()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        ZQCommunicationConfig d;
        // Connection-text mode returns the address instead of storing it, which is why m_writes
        // must stay empty on every row.
        d.setMode(ZQCommunicationConfig::ConnectionTextMode);
        child<QRadioButton>(d, "radioButtonIP")->click();
        child<QLineEdit>(d, "lineEditIPAddress")->setText(address);
        pressOk(d);
        // The static check and the OK button must agree on every row.
        QCOMPARE(ZQCommunicationConfig::isIPv4Address(address), valid);
        QCOMPARE(d.result() == QDialog::Accepted, valid);
        QCOMPARE(d.isVisible(), !valid);
        // A refused address leaves the connection text empty rather than half set.
        QCOMPARE(d.connectionString(), valid ? address : QString());
        QCOMPARE(m_warnings, valid ? QStringList() : QStringList{QStringLiteral("Please input the correct IP adress")});
        QVERIFY(m_writes.isEmpty());
    }

    // With an empty store the dialog starts on TCP/IP with the port group disabled, the baud list
    // ascending from 9600, the first listed port and the default address, which itself passes the
    // address check.
    void formAndDefaults()
    {
        ZQCommunicationConfig d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Communication Config"));
        QCOMPARE(d.size(), QSize(342, 319));
        // Of the four title-bar hints only the close button may remain.
        QCOMPARE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                     | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint),
            Qt::WindowFlags(Qt::WindowCloseButtonHint));
        QCOMPARE(d.commType(), 1);
        QCOMPARE(d.mode(), 0);
        QVERIFY(child<QRadioButton>(d, "radioButtonIP")->isChecked());
        QVERIFY(!child<QGroupBox>(d, "groupBoxPort")->isEnabled());
        QComboBox *baud = child<QComboBox>(d, "comboBoxBaudRate");
        QStringList items;
        for (int i = 0; i < baud->count(); ++i)
            items << baud->itemText(i);
        QCOMPARE(items, (QStringList{"9600", "19200", "38400", "57600", "115200"}));
        QCOMPARE(baud->currentText(), QStringLiteral("9600"));
        QCOMPARE(child<QComboBox>(d, "comboBoxPort")->currentText(), QStringLiteral("COM3"));
        // The guard attached to the address box caps it at 20 characters, the bound
        // addressBoxRefusesALongerTextWhole tests.
        QCOMPARE(TextLengthGuard::of(child<QLineEdit>(d, "lineEditIPAddress"))->most(), 20);
        QCOMPARE(child<QLineEdit>(d, "lineEditIPAddress")->text(), ZQCommunicationConfig::DefaultIP);
        QVERIFY(ZQCommunicationConfig::isIPv4Address(ZQCommunicationConfig::DefaultIP));

        // Descending order selects 115200, the first entry of that list.
        ZQCommunicationConfig editor(nullptr, ZQCommunicationConfig::BaudOrder::Descending);
        QCOMPARE(child<QComboBox>(editor, "comboBoxBaudRate")->currentText(), QStringLiteral("115200"));

        // The radio buttons switch the port group and the link kind.
        child<QRadioButton>(d, "radioButtonRS232")->click();
        QCOMPARE(d.commType(), 0);
        QVERIFY(child<QGroupBox>(d, "groupBoxPort")->isEnabled());
        QVERIFY(!child<QRadioButton>(d, "radioButtonIP")->isChecked());
        child<QRadioButton>(d, "radioButtonIP")->click();
        QCOMPARE(d.commType(), 1);
        QVERIFY(!child<QGroupBox>(d, "groupBoxPort")->isEnabled());
    }

    void storedSettingsPreset_data()
    {
        QTest::addColumn<QVariant>("commType");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<int>("expectType");
        QTest::addColumn<QString>("expectPort");
        QTest::addColumn<QString>("expectBaud");
        QTest::newRow("serial") << QVariant(0) << "COM4" << "38400" << 0 << "COM4" << "38400";
        // Any stored CommType other than 1 comes up as serial: 5 yields 0.
        QTest::newRow("odd type is serial") << QVariant(5) << "COM4" << "19200" << 0 << "COM4" << "19200";
        // A stored text "1" is read as the number 1, so TCP/IP is chosen.
        QTest::newRow("text type") << QVariant("1") << "COM4" << "19200" << 1 << "COM4" << "19200";
        // Shown as stored, so that OK keeps them.
        QTest::newRow("unlisted shown") << QVariant(0) << "com4" << "4800" << 0 << "com4" << "4800";
        // Values found in neither the port list nor the baud list are still shown exactly as
        // stored.
        QTest::newRow("device path, fast rate") << QVariant(0) << "/dev/ttyS3" << "230400" << 0 << "/dev/ttyS3"
                                                << "230400";
    }
    void storedSettingsPreset()
    {
        QFETCH(QVariant, commType);
        QFETCH(QString, port);
        QFETCH(QString, baud);
        // The IP is stored on every row, so the address box is shown to load even when serial is
        // chosen.
        m_comm = {{"CommType", commType}, {"Port", port}, {"BaudRate", baud}, {"IP", "10.1.2.3"}};
        ZQCommunicationConfig d;
        QTEST(d.commType(), "expectType");
        QTEST(child<QComboBox>(d, "comboBoxPort")->currentText(), "expectPort");
        QTEST(child<QComboBox>(d, "comboBoxBaudRate")->currentText(), "expectBaud");
        QCOMPARE(child<QRadioButton>(d, "radioButtonRS232")->isChecked(), d.commType() == 0);
        QCOMPARE(child<QGroupBox>(d, "groupBoxPort")->isEnabled(), d.commType() == 0);
        QCOMPARE(child<QLineEdit>(d, "lineEditIPAddress")->text(), QStringLiteral("10.1.2.3"));
    }

    void connectionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("commType");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("result");
        // The dialog starts on TCP/IP, COM3, 9600 and the preset address.
        // Whatever the address names, the form shows it and an untouched OK
        // gives it back byte for byte, also when this machine lacks the port
        // or the list the rate.
        const QString ip = ZQCommunicationConfig::DefaultIP;
        // An empty text changes nothing, and OK returns the default address from the box.
        QTest::newRow("empty") << "" << 1 << "COM3" << "9600" << ip << ip;
        // A text without a slash is taken as a serial port with an empty rate, and OK gives back
        // "COM3" alone.
        QTest::newRow("no baud") << "COM3" << 0 << "COM3" << "" << ip << "COM3";
        QTest::newRow("serial") << "COM4/19200" << 0 << "COM4" << "19200" << ip << "COM4/19200";
        QTest::newRow("lower case port") << "com4/19200" << 0 << "com4" << "19200" << ip << "com4/19200";
        QTest::newRow("linux port") << "ttyUSB0/57600" << 0 << "ttyUSB0" << "57600" << ip << "ttyUSB0/57600";
        QTest::newRow("port of another machine") << "COM7/19200" << 0 << "COM7" << "19200" << ip << "COM7/19200";
        QTest::newRow("unlisted rate") << "ttyS0/4800" << 0 << "ttyS0" << "4800" << ip << "ttyS0/4800";
        QTest::newRow("rate above the list") << "COM3/230400" << 0 << "COM3" << "230400" << ip << "COM3/230400";
        QTest::newRow("rate that is no number") << "COM3/fast" << 0 << "COM3" << "fast" << ip << "COM3/fast";
        QTest::newRow("empty rate") << "COM3/" << 0 << "COM3" << "" << ip << "COM3/";
        // The rate is split off after the last slash, so a device path keeps its own slashes:
        // "/dev/pts/7/38400" becomes port "/dev/pts/7" and rate "38400".
        QTest::newRow("device path") << "/dev/pts/7/38400" << 0 << "/dev/pts/7" << "38400" << ip
                                     << "/dev/pts/7/38400";
        QTest::newRow("address") << "127.0.0.3" << 1 << "COM3" << "9600" << "127.0.0.3" << "127.0.0.3";
        // "12" is no IPv4 address, yet it is put in the box and returned unchanged, because an
        // untouched form gives back the text it was given.
        QTest::newRow("scale number") << "12" << 1 << "COM3" << "9600" << "12" << "12";
    }
    // A cell's text presets the dialog; OK in the connection-text mode gives it back and stores nothing.
    void connectionText()
    {
        QFETCH(QString, text);
        ZQCommunicationConfig d;
        d.setMode(ZQCommunicationConfig::ConnectionTextMode);
        // The text must be set after the mode, as every caller here does, and before the form is
        // read.
        d.setConnectionString(text);
        QTEST(d.commType(), "commType");
        QTEST(child<QComboBox>(d, "comboBoxPort")->currentText(), "port");
        QTEST(child<QComboBox>(d, "comboBoxBaudRate")->currentText(), "baud");
        QTEST(child<QLineEdit>(d, "lineEditIPAddress")->text(), "ip");
        pressOk(d);
        // Every row is accepted, even "COM3/fast" or "12", since nothing in the form was changed.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QTEST(d.connectionString(), "result");
        QVERIFY(m_writes.isEmpty());
    }

    void addressCellKeptOnOk_data()
    {
        QTest::addColumn<QStringList>("ports"); // what this machine lists
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typedPort");  // empty: the port is not touched
        QTest::addColumn<QString>("chosenBaud"); // empty: the rate is not touched
        QTest::addColumn<QString>("result");     // empty: refused with a warning
        // This machine's ports; the cells name ports it may not have.
        const QStringList here{"ttyS0", "ttyS1"};
        QTest::newRow("COM7 on a machine without it") << here << "COM7/19200" << "" << "" << "COM7/19200";
        QTest::newRow("4800 not in the list") << here << "ttyS0/4800" << "" << "" << "ttyS0/4800";
        QTest::newRow("no port at all") << QStringList() << "COM7/19200" << "" << "" << "COM7/19200";
        // Changing only the rate rebuilds the text from the cell's port and the new rate:
        // "ttyS0/4800" with 9600 chosen gives "ttyS0/9600".
        QTest::newRow("rate changed") << here << "ttyS0/4800" << "" << "9600" << "ttyS0/9600";
        QTest::newRow("port typed") << here << "COM7/19200" << "ttyUSB3" << "" << "ttyUSB3/19200";
        QTest::newRow("device path typed") << here << "COM7/19200" << "/dev/ttyACM0" << "" << "/dev/ttyACM0/19200";
        // A typed port is trimmed before it is taken: " COM8 " becomes "COM8".
        QTest::newRow("blanks around a typed port") << here << "COM7/19200" << " COM8 " << "" << "COM8/19200";
        // These three rows type a name not taken as a serial port, one containing a slash, or only
        // a blank; OK warns once and keeps the dialog open.
        QTest::newRow("no serial port name") << here << "COM7/19200" << "scale1" << "" << "";
        QTest::newRow("port name with a slash") << here << "COM7/19200" << "ttyS0/2" << "" << "";
        QTest::newRow("port emptied") << here << "COM7/19200" << " " << "" << "";
        // A cell without a rate: choosing a rate yields "COM3/9600", while typing a port alone
        // leaves the rate empty and is refused.
        QTest::newRow("no rate, rate chosen") << here << "COM3" << "" << "9600" << "COM3/9600";
        QTest::newRow("no rate, port typed") << here << "COM3" << "COM5" << "" << "";
    }
    // The address cell of a serial scale: the last settings of group "Comm"
    // (ttyS1 at 115200) never replace what the cell holds; a typed port is
    // taken when every program reads it back as that port.
    void addressCellKeptOnOk()
    {
        QFETCH(QStringList, ports);
        QFETCH(QString, cell);
        QFETCH(QString, typedPort);
        QFETCH(QString, chosenBaud);
        QFETCH(QString, result);
        m_ports = ports;
        // The stored link differs from every cell, so a result naming ttyS1 or 115200 would show
        // the stored settings replacing the cell.
        m_comm = {{"CommType", 0}, {"Port", "ttyS1"}, {"BaudRate", "115200"}};
        ZQCommunicationConfig d;
        d.setMode(ZQCommunicationConfig::ConnectionTextMode);
        d.setConnectionString(cell);
        auto *port = child<QComboBox>(d, "comboBoxPort");
        // The port box must accept typing, which the typed-port rows rely on.
        QVERIFY(port->isEditable());
        // section splits at the first slash here, which matches the dialog's split only because no
        // cell in these rows has a slash inside its port; for "COM3" the rate part is empty.
        QCOMPARE(port->currentText(), cell.section('/', 0, 0));
        QCOMPARE(child<QComboBox>(d, "comboBoxBaudRate")->currentText(), cell.section('/', 1));
        if (!typedPort.isEmpty()) {
            d.show();
            // Selecting all first makes the typed port replace the cell's port.
            port->lineEdit()->selectAll();
            QTest::keyClicks(port->lineEdit(), typedPort);
        }
        if (!chosenBaud.isEmpty())
            child<QComboBox>(d, "comboBoxBaudRate")->setCurrentText(chosenBaud);
        pressOk(d);
        QCOMPARE(d.connectionString(), result);
        QCOMPARE(d.result() == QDialog::Accepted, !result.isEmpty());
        // A refused row gives exactly one warning and an accepted row none.
        QCOMPARE(m_warnings.size(), result.isEmpty() ? 1 : 0);
        QVERIFY(m_writes.isEmpty());
        // The list holds this machine's ports, and the cell's once; nothing typed is added.
        QStringList items;
        for (int i = 0; i < port->count(); ++i)
            items << port->itemText(i);
        // The cell's port is listed once, added when the machine lacks it and not doubled when it
        // has it.
        QCOMPARE(items.count(cell.section('/', 0, 0)), 1);
        for (const QString &listed : ports)
            QVERIFY(items.contains(listed));
        // A typed port is never added to the list, whether it was taken or refused.
        QVERIFY(typedPort.trimmed().isEmpty() || !items.contains(typedPort.trimmed()));
    }

    // The library's serial folder: what it publishes there is offered, with
    // the system's ports; names no address could carry are not.
    void portsOfTheSerialFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("COM17")).open(QIODevice::WriteOnly));
        // A dangling link: the target "gone" is never created.
        QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("ttyV0"))); // a port whose terminal is gone
        QVERIFY(QFile(dir.filePath("readme.txt")).open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkdir("ttyFolder"));
        // inFolder returns the plain file, the text file and the dangling link, but not the
        // directory; the dialog then drops "readme.txt" as no port name.
        QCOMPARE(SerialPortList::inFolder(dir.path()), (QStringList{"COM17", "readme.txt", "ttyV0"}));
        // The variable's old value is kept so it can be restored for later tests.
        const QByteArray before = qgetenv("ZQSCALE_SERIAL_DIR");
        qputenv("ZQSCALE_SERIAL_DIR", QFile::encodeName(dir.path()));
        // Clearing the fake lister makes the dialog read the system's ports and the folder named
        // by the variable.
        ZQCommunicationConfig::setPortLister({});
        ZQCommunicationConfig d;
        // Restored right after construction: the list the dialog shows was built while it was
        // constructed, and the checks below pass with the variable already restored.
        qputenv("ZQSCALE_SERIAL_DIR", before);
        auto *port = child<QComboBox>(d, "comboBoxPort");
        QStringList items;
        for (int i = 0; i < port->count(); ++i)
            items << port->itemText(i);
        QVERIFY2(items.contains("COM17") && items.contains("ttyV0"), qPrintable(items.join(',')));
        QVERIFY(!items.contains("readme.txt"));
        QVERIFY(!items.contains("ttyFolder"));
        for (const QString &name : items)
            QVERIFY2(SerialPortList::isPortName(name), qPrintable(name));
    }

    void unlistedLinkKeptByTransferModes_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("mode");
        QTest::newRow("manager, parameters") << int(ZQCommunicationConfig::BaudOrder::Ascending) << 18;
        QTest::newRow("label editor, label") << int(ZQCommunicationConfig::BaudOrder::Descending) << 1;
        QTest::newRow("settings only") << int(ZQCommunicationConfig::BaudOrder::Ascending) << 0;
    }
    // The stored link is the one used and stored again, whether or not this
    // machine lists its port and the dialog its rate.
    void unlistedLinkKeptByTransferModes()
    {
        QFETCH(int, order);
        QFETCH(int, mode);
        // COM7 is not in m_ports and 4800 is in neither baud list, yet this is the link that must
        // be used.
        m_comm = {{"CommType", 0}, {"Port", "COM7"}, {"BaudRate", "4800"}, {"IP", "10.1.2.3"}};
        ZQCommunicationConfig d(nullptr, ZQCommunicationConfig::BaudOrder(order));
        d.setMode(mode);
        QStringList calls;
        d.setTransferRunner([&](const QString &address, const QString &portOrBaud, int commType, int) {
            calls << QStringLiteral("%1|%2|%3").arg(address, portOrBaud).arg(commType);
            return int(QDialog::Accepted);
        });
        QStringList bauds;
        for (int i = 0; i < child<QComboBox>(d, "comboBoxBaudRate")->count(); ++i)
            bauds << child<QComboBox>(d, "comboBoxBaudRate")->itemText(i);
        // The unlisted rate joins the five listed ones at the low end in either order: first when
        // ascending, last when descending.
        QCOMPARE(bauds.size(), 6);
        QCOMPARE(order == int(ZQCommunicationConfig::BaudOrder::Ascending) ? bauds.first() : bauds.last(),
            QStringLiteral("4800"));
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The runner gets the port in address and the rate in portOrBaud, also in mode 0, because
        // a runner is set.
        QCOMPARE(calls, QStringList{"COM7|4800|0"});
        // The unlisted port and rate are stored again unchanged.
        QCOMPARE(m_comm.value("Port").toString(), QStringLiteral("COM7"));
        QCOMPARE(m_comm.value("BaudRate").toString(), QStringLiteral("4800"));
    }

    // Settings only: all four keys are stored in order, whatever the link kind.
    void settingsModeStoresAllKeys()
    {
        ZQCommunicationConfig d;
        child<QRadioButton>(d, "radioButtonRS232")->click();
        child<QComboBox>(d, "comboBoxPort")->setCurrentText(QStringLiteral("COM4"));
        child<QComboBox>(d, "comboBoxBaudRate")->setCurrentText(QStringLiteral("57600"));
        // With RS-232 chosen the address box is not checked, so a text that is no address is
        // stored as typed.
        child<QLineEdit>(d, "lineEditIPAddress")->setText(QStringLiteral("not an address"));
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // All four keys are written, the IP included although serial was chosen, in this order.
        QCOMPARE(m_writes, (QStringList{"CommType", "Port", "BaudRate", "IP"}));
        QCOMPARE(m_comm.value("CommType").toInt(), 0);
        QCOMPARE(m_comm.value("Port").toString(), QStringLiteral("COM4"));
        QCOMPARE(m_comm.value("BaudRate").toString(), QStringLiteral("57600"));
        QCOMPARE(m_comm.value("IP").toString(), QStringLiteral("not an address"));
        // Outside the connection-text mode OK sets no connection text.
        QVERIFY(d.connectionString().isEmpty());
    }

    // Without a serial port RS-232 cannot be confirmed; TCP/IP still can.
    void noSerialPort()
    {
        m_ports.clear();
        ZQCommunicationConfig d;
        child<QRadioButton>(d, "radioButtonRS232")->click();
        pressOk(d);
        // The refusal warns, writes nothing and leaves the dialog open for another choice.
        QCOMPARE(m_warnings, QStringList{QStringLiteral("Serial port not recognized")});
        QVERIFY(d.isVisible());
        QVERIFY(m_writes.isEmpty());
        child<QRadioButton>(d, "radioButtonIP")->click();
        // The dialog is still shown, so clicking OK directly is enough.
        child<QPushButton>(d, "OKBtn")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The stored port is empty, as this machine listed none.
        QCOMPARE(m_comm.value("Port").toString(), QString());
    }

    void transferRunner_data()
    {
        QTest::addColumn<int>("transferResult");
        QTest::newRow("accepted") << int(QDialog::Accepted);
        QTest::newRow("rejected") << int(QDialog::Rejected);
    }
    // A job mode stores the link, hides the dialog and takes the transfer's result as its own.
    void transferRunner()
    {
        QFETCH(int, transferResult);
        ZQCommunicationConfig d;
        d.setMode(18);
        child<QRadioButton>(d, "radioButtonRS232")->click();
        child<QComboBox>(d, "comboBoxBaudRate")->setCurrentText(QStringLiteral("115200"));
        QStringList calls;
        int writesBefore = -1;
        d.setTransferRunner([&](const QString &address, const QString &portOrBaud, int commType, int mode) {
            // isVisible is recorded inside the runner; the trailing 0 shows the dialog was hidden
            // before the transfer started.
            calls << QStringLiteral("%1|%2|%3|%4|%5").arg(address, portOrBaud).arg(commType).arg(mode)
                         .arg(d.isVisible());
            // Counting writes at transfer time shows that all four keys were stored before the
            // runner ran.
            writesBefore = m_writes.size();
            return transferResult;
        });
        pressOk(d);
        QCOMPARE(calls, QStringList{QStringLiteral("COM3|115200|0|18|0")});
        QCOMPARE(writesBefore, 4); // stored before the transfer
        // The dialog's result is the runner's, Rejected included.
        QCOMPARE(d.result(), transferResult);

        // TCP/IP hands on the address and an empty port text.
        calls.clear();
        // m_comm keeps what the first dialog stored, so this dialog starts on RS-232.
        ZQCommunicationConfig ip;
        ip.setMode(39);
        ip.setTransferRunner([&](const QString &address, const QString &portOrBaud, int commType, int mode) {
            calls << QStringLiteral("%1|%2|%3|%4").arg(address, portOrBaud).arg(commType).arg(mode);
            return transferResult;
        });
        QCOMPARE(ip.commType(), 0); // the first dialog stored RS-232
        child<QRadioButton>(ip, "radioButtonIP")->click();
        child<QLineEdit>(ip, "lineEditIPAddress")->setText(QStringLiteral("127.0.0.2"));
        pressOk(ip);
        // For TCP/IP the address is handed on with an empty port text, commType 1 and the mode as
        // set.
        QCOMPARE(calls, QStringList{QStringLiteral("127.0.0.2||1|39")});
    }

    // The label editor keeps group "Comm" in its own settings file.
    void settingsFileStore()
    {
        QTemporaryDir dir;
        SettingsFile settings(dir.filePath(QStringLiteral("SYSTEM.CFG")));
        // The file's key "Comm/IP" is what the dialog reads as key "IP" of group "Comm" through
        // storeOn.
        settings.setValue(QStringLiteral("Comm/IP"), QStringLiteral("127.0.0.5"));
        ZQCommunicationConfig::setStore(ZQCommunicationConfig::storeOn(&settings));
        ZQCommunicationConfig d;
        QCOMPARE(child<QLineEdit>(d, "lineEditIPAddress")->text(), QStringLiteral("127.0.0.5"));
        child<QRadioButton>(d, "radioButtonRS232")->click();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Nothing is left pending after OK, so the store wrote what it was given.
        QVERIFY(!settings.hasPendingChanges());
        // A separate QSettings on the same file checks what reached the disk, not what the
        // settings object holds in memory.
        QCOMPARE(QSettings(settings.fileName(), QSettings::IniFormat).value("Comm/CommType").toInt(), 0);
        QCOMPARE(QSettings(settings.fileName(), QSettings::IniFormat).value("Comm/Port").toString(),
            QStringLiteral("COM3"));
    }

    // A settings file that cannot be written: OK says the link settings were
    // not stored, keeps nothing of them, and the transfer runs all the same.
    void storeThatCannotWrite()
    {
        QTemporaryDir dir;
        // A directory in the file's place, so writing the settings file fails.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("SYSTEM.CFG")));
        SettingsFile settings(dir.filePath(QStringLiteral("SYSTEM.CFG")));
        ZQCommunicationConfig::setStore(ZQCommunicationConfig::storeOn(&settings));
        ZQCommunicationConfig d;
        // Mode 1 is a transfer mode, so the runner is called after the store is tried.
        d.setMode(1);
        int transfers = 0;
        d.setTransferRunner([&](const QString &, const QString &, int, int) {
            ++transfers;
            return int(QDialog::Accepted);
        });
        child<QRadioButton>(d, "radioButtonIP")->click();
        child<QLineEdit>(d, "lineEditIPAddress")->setText(QStringLiteral("127.0.0.7"));
        pressOk(d);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings[0].startsWith(QStringLiteral("The settings were not stored")), qPrintable(m_warnings[0]));
        // The warning names the file that could not be written.
        QVERIFY2(m_warnings[0].contains(settings.fileName()), qPrintable(m_warnings[0]));
        QCOMPARE(transfers, 1);
        // The dialog is accepted because the transfer was, although nothing could be stored.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // What was set is dropped: nothing pending and no "Comm/IP" kept.
        QVERIFY(!settings.hasPendingChanges());
        QVERIFY(!settings.contains(QStringLiteral("Comm/IP")));
    }

    void cancelRejects()
    {
        ZQCommunicationConfig d;
        d.show();
        child<QPushButton>(d, "CancelBtn")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Cancel hides the dialog and writes nothing.
        QVERIFY(!d.isVisible());
        QVERIFY(m_writes.isEmpty());
    }

    // Return in any field confirms as OK does, or says what the address box
    // refuses and stays; Escape leaves as Cancel does.
    void keyboard_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address, good") << "lineEditIPAddress" << "192.0.2.10" << true;
        QTest::newRow("address, refused") << "lineEditIPAddress" << "192.0.2.256" << false;
        // Return on a radio button confirms as well.
        QTest::newRow("radio button") << "radioButtonIP" << "192.0.2.11" << true;
    }
    void keyboard()
    {
        QFETCH(QString, field);
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        ZQCommunicationConfig d;
        d.setMode(ZQCommunicationConfig::ConnectionTextMode);
        // setText below changes the box from this preset, so the address is checked as on OK.
        d.setConnectionString(QStringLiteral("192.0.2.1"));
        d.show();
        child<QLineEdit>(d, "lineEditIPAddress")->setText(address);
        auto *ok = child<QPushButton>(d, "OKBtn");
        QWidget *target = d.findChild<QWidget *>(field);
        QVERIFY(target);
        // DialogKeys reports faults as texts; an empty list means Return in the target behaved as
        // expected.
        const QStringList faults = DialogKeys::enterFaults(&d, target, ok);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(d.isVisible(), !accepted);
        if (accepted) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(d.connectionString(), address);
            QVERIFY(m_warnings.isEmpty());
            return;
        }
        QCOMPARE(m_warnings, QStringList{QStringLiteral("Please input the correct IP adress")});
        // Escape is tried only on the refused row, where the dialog is still open.
        const QStringList escape = DialogKeys::escapeFaults(&d, target);
        QVERIFY2(escape.isEmpty(), qPrintable(escape.join(QLatin1Char('\n'))));
        // Leaving by Escape after a refusal returns no connection text and stores nothing.
        QVERIFY(d.connectionString().isEmpty());
        QVERIFY(m_writes.isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets and the clipboard need, then runs every
// private slot in order.
QTEST_MAIN(TestCommunicationConfig)
#include "tst_communicationconfig.moc"
