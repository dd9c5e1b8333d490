#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The About box: logo, product name, version, build, company and web
// address, each taken from group Version of SYSTEM.CFG with the form's
// texts as defaults.
class ZQAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQAboutDialog(QWidget *parent = nullptr);
    ~ZQAboutDialog() override;

private slots:
    void on_OKBtn_clicked();

private:
    QLabel *labelLogo;
    QLabel *labelName;
    QLabel *labelVersion;
    QLabel *labelBuild;
    QLabel *labelCompany;
    QLabel *labelWebsite;
    QPushButton *OKBtn;
};
