#pragma once
#include <QCoreApplication>

class QDialog;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The form of both programs' transfer dialog "UploadDownDlg": a status row,
// current and total package rows, a progress bar, OK and Cancel. Slots named
// on_okBtn_clicked and on_cancelBtn_clicked are connected by name.
struct TransferDialogForm {
    // The texts are looked up where the dialog looks them up.
    Q_DECLARE_TR_FUNCTIONS(UploadDownDlg)

public:
    QGroupBox *groupBox = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *statusInfo = nullptr;
    QLabel *curPackLabel = nullptr;
    QLabel *curPackInfo = nullptr;
    QLabel *totalPackLabel = nullptr;
    QLabel *totalPackInfo = nullptr;
    QProgressBar *comProgressBar = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
};
