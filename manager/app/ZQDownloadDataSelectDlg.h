#pragma once
#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

// Chooses what "Download data" sends. The choice is kept in group
// ChoiceDownLoad of SYSTEM.CFG and published to downloadChoice.
class ZQDownloadDataSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ZQDownloadDataSelectDlg(QWidget *parent = nullptr);
    ~ZQDownloadDataSelectDlg() override;

    QString toolPath() const { return m_toolPath; }

    // Replaces the scale function settings dialog that the "..." button
    // beside "Function set" runs (tests).
    static void setFunctionSettingsOpener(std::function<void()> opener);

public slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void on_FunSetBtn_clicked();
    void on_signleFontBtn_clicked();
    void on_doubleFontBtn_clicked();
    void on_UserWeightUnitBtn_clicked();
    void on_FactoryParamBtn_clicked();
    void on_EnterModeBtn_clicked();
    void on_ChangeRateBtn_clicked();

private:
    void buildForm();
    void loadChoice();
    void publish();
    void openPreferences(int tab);
    void openFunctionSettings();

    QString m_toolPath;
    QCheckBox *m_boxes[10] = {};
};
