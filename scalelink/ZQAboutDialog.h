#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The About box of both Qt programs: logo, product name, version, build,
// company and web address, each taken from group Version of SYSTEM.CFG with
// the form's texts as defaults. The two programs differ only in the name
// key, the name text and the form size. The caller reads the texts through
// its own settings; without a reader the box reads SYSTEM.CFG itself.
class ZQAboutDialog : public QDialog
{
    Q_OBJECT
public:
    enum Program { Manager, LabelEditor };
    // The text of a key of group Version, or defaultValue.
    using VersionText = std::function<QString(const QString &key, const QString &defaultValue)>;

    explicit ZQAboutDialog(QWidget *parent = nullptr, Program program = Manager,
                           const VersionText &versionText = VersionText());
    // Key of group Version of SYSTEM.CFG in the program directory.
    static QString programFileText(const QString &key, const QString &defaultValue);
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
