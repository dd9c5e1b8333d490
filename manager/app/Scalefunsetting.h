#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QToolButton;
class ScalefunsettingForm;
class ZQConfig;

// The scale function settings: six pages of settings-bound widgets over
// group Default of the settings store, with the custom barcode format check,
// export, import and reset through settings files, and the parameter jobs
// on one scale.
class Scalefunsetting : public QDialog
{
    Q_OBJECT
public:
    explicit Scalefunsetting(QWidget *parent = nullptr);
    ~Scalefunsetting() override;

    void bindSettingKeys();
    void loadFromConfig(ZQConfig *store);
    void saveToConfig(ZQConfig *store);
    // Save and Download: the fields into the program's store and its file;
    // a write that failed is shown, drops the changes and answers false.
    bool storeToProgram();
    // True for a valid format; otherwise false with the reason in message.
    static bool checkBarcodeFormat(const QString &format, QString *message, int weightDecimals = 0);
    bool validateBarcodeFormats();
    // The formats, then every other field against its rule; the first
    // failure is shown and false returned.
    bool validateFields();
    void highlightNavButton(QToolButton *button);

    ScalefunsettingForm *form() const { return ui; }
    // Why a file chosen for Import holds no settings of these pages (it
    // cannot be read, is no INI file, or has no key in group Default);
    // empty when it does.
    static QString importProblem(const QString &fileName);

public slots:
    void on_btnBasicSetting1_clicked();
    void on_btnBasicSetting2_clicked();
    void on_btnAdvanceFun_clicked();
    void on_btnWeightUnit_clicked();
    void on_btnCustBar99_clicked();
    void on_btnSecurity_clicked();
    void on_btnSave_clicked();
    void on_btnClose_clicked();
    void on_btnExport_clicked();
    void on_btnImport_clicked();
    void on_btnReset_clicked();
    void on_btnDownload_clicked();
    void on_btnUpload_clicked();
    void on_ChkBarcodeType_clicked();
    void on_ChkEnabledLabeltype_clicked();
    void on_edtbareditingFinished();
    void on_edtPwdEditingFinished();

private:
    // The decimals spin box that goes with a format edit.
    int decimalsOf(const QLineEdit *formatEdit) const;
    // Empty when the edit's format can go to the scale; else the message.
    QString formatProblem(const QLineEdit *formatEdit) const;
    void setupPages();
    void loadSettings();
    void setupValidators();
    // What the field of a key takes, for messages.
    static QString ruleText(const QString &key);
    // The field of a key as the user finds it, and the message that it
    // must follow its rule.
    QString fieldName(const QString &key) const;
    QString mustBeText(const QString &key) const;
    void connectForm();
    void applyTypeEnables();
    void showPage(int index, QToolButton *button);
    // Writes the pages into a settings file, keeping its other keys; false
    // with the reason, which names the file, when it could not be written.
    bool exportTo(const QString &fileName, QString *why);
    ScalefunsettingForm *ui;
    // Set while a format or password message is up: the box takes the
    // focus from the edit, which must not report the same text again.
    bool m_reportingFormat = false;
};
