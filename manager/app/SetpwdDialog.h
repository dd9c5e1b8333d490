/*
 * Declares the password change dialog, its three masked rows built by addRow, its Ok and Cancel
 * slots reached by name, and the password file it owns.
 */
#pragma once
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class SettingsFile;

// Changes the system password kept in ParamCfg.dat.
class SetpwdDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetpwdDialog(QWidget *parent = nullptr);
    // Defined in the source file, where SettingsFile is complete, as the unique_ptr must delete
    // it.
    ~SetpwdDialog() override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QLineEdit *addRow(int y, QLabel *&label, const char *labelName, const QString &text,
        const char *editName);

    QLabel *label;
    QLabel *label_2;
    QLabel *label_3;
    QLineEdit *oldlineEdit;
    QLineEdit *newlineEdit;
    QLineEdit *confirmlineEdit;
    QPushButton *pushButton;
    QPushButton *pushButton_2;
    std::unique_ptr<SettingsFile> m_passwordFile;
};
