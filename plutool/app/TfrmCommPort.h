#pragma once
#include <QDialog>

#include "PluPortSettings.h"

class PluEngine;
class QComboBox;
class QPushButton;

// The port dialog: port, baud rate and data format of the link. Creating it
// opens the first port; "Open Port" reopens with the chosen settings; closing
// without it brings back the selections of the time it was shown. It shows
// the port and rate last opened (status panel 0), so "Open Port" as shown
// opens that port again.
class TfrmCommPort : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCommPort(PluEngine *engine, QWidget *parent = nullptr);

    QComboBox *cmbPort() const { return m_port; }
    QComboBox *cmbBaud() const { return m_baud; }
    QComboBox *cmbData() const { return m_data; }
    QPushButton *openButton() const { return m_open; }

    // "Serial Set": stops the link timer, remembers the selections, shows the dialog.
    void showForSerialSet();
    void openPortClicked();

    // Every way out (Escape, the close box, "Open Port") ends here: the
    // selections of the time the dialog was shown (or of the last "Open
    // Port") come back and the link goes on looking for the scale.
    void done(int result) override;

private:
    void loadFromEngine();
    void storeToEngine();

    PluEngine *m_engine;
    QComboBox *m_port;
    QComboBox *m_baud;
    QComboBox *m_data;
    QPushButton *m_open;
    // The engine's selections when the dialog was shown, or after the last
    // "Open Port": what closing goes back to.
    PluPortSettings m_saved;
};
