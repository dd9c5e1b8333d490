#pragma once
#include <QDialog>
#include <QFont>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimeEdit;
class QToolButton;
class QPushButton;
class StrictSpinBox;

// The manager's general settings: work directory, price decimals, weight-unit
// names, the scale fonts, the automatic schedule and the exchange rate. Reads
// everything from appConfig when built and writes it all back on OK.
class preferencesDialog : public QDialog
{
    Q_OBJECT
public:
    enum { TabCommon = 0, TabWeightUnits = 1, TabFonts = 2, TabSchedule = 3, TabExchangeRate = 4 };

    explicit preferencesDialog(QWidget *parent = nullptr);
    preferencesDialog(int tab, QWidget *parent = nullptr);
    ~preferencesDialog() override;

    QStandardItemModel *unitModel() const { return m_unitModel; }
    QFontComboBox *sbcsFontBox() const { return m_sbcsFontBox; }
    QFontComboBox *dbcsFontBox() const { return m_dbcsFontBox; }

    // Preview weight of a weight-list index; -1 for an index outside the list.
    static int previewWeight(int index);

public slots:
    void on_btnSelectDir_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_comboBox_2_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);
    void on_lineEdit_textChanged(const QString &text);
    void on_lineEdit_2_textChanged(const QString &text);
    void on_ChkboxDownloadPLU_clicked(bool checked);
    void on_ChkboxCycDownloadPLU_clicked(bool checked);
    void on_chkboxDailyUpdatePLU_clicked(bool checked);
    void on_ChkboxCycUpdatePLU_clicked(bool checked);
    void on_ChkAutoUpdate_clicked(bool checked);
    void on_ChkboxUpdatePrice_clicked(bool checked);
    void on_ChkboxCycUpdatePrice_clicked(bool checked);
    void on_ChkboxUploadSales_clicked(bool checked);
    void on_ChkboxCycUploadSales_clicked(bool checked);
    void SinglechangedFont(const QFont &font);
    void DoublechangedFont(const QFont &font);

private:
    void buildForm();
    QWidget *buildScheduleTab();
    void setupWeightUnitTable();
    void load();
    void loadSchedule();
    void save();
    void saveSchedule();
    // Says which stored values the fields cannot show as they are (a number
    // out of its box's range, a weight past the list, a time that is no
    // "hh:mm") and what they show instead, which OK would store.
    void sayStoredValuesThatDoNotFit();
    void refreshSinglePreview();
    void refreshDoublePreview();
    // Checking one box of a set clears the others; clearing changes nothing.
    static void exclusive(bool checked, const QList<QCheckBox *> &others);

    QStringList m_unitNames;
    QStandardItemModel *m_unitModel = nullptr;
    QFontComboBox *m_sbcsFontBox = nullptr;
    QFontComboBox *m_dbcsFontBox = nullptr;
    QString m_sbcsPreviewFamily;
    QString m_dbcsPreviewFamily;
    int m_sbcsPreviewWeight = 50;
    int m_dbcsPreviewWeight = 50;
    int m_sbcsCharset = 1;
    int m_dbcsCharset = 1;

    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_workPath = nullptr;
    StrictSpinBox *m_decimals = nullptr;
    QTableView *m_unitView = nullptr;
    QComboBox *m_sbcsWeight = nullptr;
    QComboBox *m_dbcsWeight = nullptr;
    QLineEdit *m_sbcsSample = nullptr;
    QLineEdit *m_dbcsSample = nullptr;
    QLabel *m_sbcsPreview[3] = {};
    QLabel *m_dbcsPreview = nullptr;
    StrictSpinBox *m_exchangeRate = nullptr;

    QCheckBox *m_dailyDownloadPlu = nullptr;
    QTimeEdit *m_downloadPluTime = nullptr;
    QCheckBox *m_cycDownloadPlu = nullptr;
    StrictSpinBox *m_cycDownloadPluInterval = nullptr;
    QCheckBox *m_dailyUpdatePlu = nullptr;
    QTimeEdit *m_updatePluTime = nullptr;
    QCheckBox *m_cycUpdatePlu = nullptr;
    StrictSpinBox *m_cycUpdatePluMin = nullptr;
    StrictSpinBox *m_cycUpdatePluSec = nullptr;
    QCheckBox *m_autoUpdatePlu = nullptr;
    QCheckBox *m_dailyUpdatePrice = nullptr;
    QTimeEdit *m_updatePriceTime = nullptr;
    QCheckBox *m_cycUpdatePrice = nullptr;
    StrictSpinBox *m_cycUpdatePriceMin = nullptr;
    StrictSpinBox *m_cycUpdatePriceSec = nullptr;
    QCheckBox *m_dailyUploadSales = nullptr;
    QTimeEdit *m_uploadSalesTime = nullptr;
    QCheckBox *m_cycUploadSales = nullptr;
    StrictSpinBox *m_cycUploadInterval = nullptr;
};
