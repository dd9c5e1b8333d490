#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SettingsFile;

// Asks how a scale is reached: a serial port with a baud rate (RS-232) or an
// IPv4 address (TCP/IP). Group "Comm" of the program's settings keeps the
// last choice. What OK does beyond storing it depends on the mode:
//   ConnectionTextMode  returns the choice as a connection text and stores nothing;
//                       the text given by setConnectionString comes back as it
//                       was when the form was not changed;
//   any other mode      stores the choice, then runs the transfer runner when
//                       one is set (the dialog is accepted when the transfer was).
//                       A choice that could not be stored is said; the
//                       transfer still runs with it.
// Each program points the dialog at its own settings store with setStore().
class ZQCommunicationConfig : public QDialog
{
    Q_OBJECT
public:
    enum { ConnectionTextMode = 35 };
    // The manager lists baud rates from 9600 up, the label editor from 115200 down.
    enum class BaudOrder { Ascending, Descending };

    struct Store {
        std::function<QVariant(const QString &group, const QString &key, const QVariant &defaultValue)> value;
        std::function<void(const QString &group, const QString &key, const QVariant &value)> setValue;
        // Writes what was set; false with the reason when it could not, and
        // then what was set is dropped, as the file holds it.
        std::function<bool(QString *why)> sync;
    };
    // Process-wide: where group "Comm" is read and written.
    static void setStore(Store store);
    // A store on a settings file that outlives the dialogs.
    static Store storeOn(SettingsFile *settings);
    // Lists the serial ports offered; the system's ports unless a test sets one.
    static void setPortLister(std::function<QStringList()> lister);

    // Runs the transfer for the chosen link; returns the transfer dialog's result.
    using TransferRunner =
        std::function<int(const QString &address, const QString &portOrBaud, int commType, int mode)>;

    explicit ZQCommunicationConfig(QWidget *parent = nullptr, BaudOrder order = BaudOrder::Ascending);
    ~ZQCommunicationConfig() override;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    int commType() const { return m_commType; }
    // The address to show; the dialog then starts in its box.
    void setConnectionString(const QString &text);
    QString connectionString() const { return m_connectionString; }
    void setTransferRunner(TransferRunner runner) { m_runner = std::move(runner); }
    // The custom font a label editor transfer makes or sends.
    void setFontInfo(const QString &fontFamily, bool regenerate)
    {
        m_fontFamily = fontFamily;
        m_regenerate = regenerate;
    }
    QString fontFamily() const { return m_fontFamily; }
    bool regenerate() const { return m_regenerate; }

    // The whole text is a dotted IPv4 address without leading zeros.
    static bool isIPv4Address(const QString &text);
    static const QString DefaultIP;

signals:
    void clearTable();

public slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void onClickRS232Btn();
    void onClickIPBtn();

private:
    void buildForm(BaudOrder order);
    void chooseSerial(bool serial);
    // Link kind, port, baud rate and address as the form shows them.
    QString formState() const;

    QGroupBox *groupBoxComMode = nullptr;
    QRadioButton *radioButtonRS232 = nullptr;
    QRadioButton *radioButtonIP = nullptr;
    QGroupBox *groupBoxPort = nullptr;
    QLabel *labelPort = nullptr;
    QComboBox *comboBoxPort = nullptr;
    QLabel *labelBaudRate = nullptr;
    QComboBox *comboBoxBaudRate = nullptr;
    QGroupBox *groupBoxIP = nullptr;
    QLineEdit *lineEditIPAddress = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    int m_commType = 1;
    int m_mode = 0;
    QString m_connectionString;
    // The connection text given and the form it made.
    QString m_presetText;
    QString m_presetForm;
    TransferRunner m_runner;
    QString m_fontFamily;
    bool m_regenerate = false;
};
