#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The About box of both Qt programs: logo, product name, version, build,
// company and web address, each taken from group Version of SYSTEM.CFG with
// the form's texts as defaults. The two programs differ only in the name
// key, the name text and the form size.
class ZQAboutDialog : public QDialog
{
    Q_OBJECT
public:
    enum Program { Manager, LabelEditor };

    explicit ZQAboutDialog(QWidget *parent = nullptr, Program program = Manager);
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
