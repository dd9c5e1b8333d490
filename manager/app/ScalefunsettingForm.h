#pragma once
#include <QCoreApplication>
#include <QHash>
#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QWidget;

// The scale function settings dialog's form, built in code: navigation
// column, six pages of settings-bound widgets and the button bar.
class ScalefunsettingForm
{
    // The dialog's texts, looked up where the dialog looks them up.
    Q_DECLARE_TR_FUNCTIONS(Scalefunsetting)

public:
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_BasicSetting1 = nullptr, *page_BasicSetting2 = nullptr, *page_AdvanceFun = nullptr,
            *page_WeightUnit = nullptr, *page_CustomBar = nullptr, *Page_Security = nullptr;
    QScrollArea *scrollAreaWeight = nullptr;
    QToolButton *btnBasicSetting1 = nullptr, *btnBasicSetting2 = nullptr, *btnAdvanceFun = nullptr,
                *btnWeightUnit = nullptr, *btnCustBar99 = nullptr, *btnSecurity = nullptr;
    QGroupBox *groupBox = nullptr;
    QPushButton *btnSave = nullptr, *btnExport = nullptr, *btnImport = nullptr, *btnUpload = nullptr,
                *btnDownload = nullptr, *btnReset = nullptr, *btnClose = nullptr;

    void setupUi(QDialog *dialog);

    // A widget of the form by object name (settings widgets and their labels).
    template <typename T>
    T *widget(const QString &name) const
    {
        return static_cast<T *>(m_widgets.value(name));
    }

    // How the user finds the field of a settings key (or, for a field
    // stored by hand, of an object name): its label (for a field without
    // one, the label of its row and the heading of its column) and its
    // page. The key itself when no field shows it.
    QString fieldName(const QString &key) const { return m_fieldNames.value(key, key); }

private:
    QWidget *scrollPage(QWidget *page, const char *areaName, int minWidth, int minHeight);
    QHash<QString, QWidget *> m_widgets;
    QHash<QString, QString> m_fieldNames;
};
