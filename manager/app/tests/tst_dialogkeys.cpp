#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "DialogKeys.h"
#include "LoginDialog.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleDetailQueryDialog.h"
#include "Scalefunsetting.h"
#include "SetpwdDialog.h"
#include "TransferDialogForm.h"
#include "ZQAboutDialog.h"
#include "ZQCashier_passwordDialog.h"
#include "ZQCommunicationConfig.h"
#include "ZQConfig.h"
#include "ZQDownloadDataSelectDlg.h"
#include "preferencesDialog.h"

using Factory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(Factory)

namespace {
// The transfer dialogs of both programs share this form; the job they run
// is not needed to see which button Return presses.
class TransferFormDialog : public QDialog
{
public:
    TransferFormDialog() { form.setupUi(this); }
    TransferDialogForm form;
};
} // namespace

// Every dialog of the manager answers the keyboard: Return presses its one
// default button, Escape leaves it as its Cancel or Close does.
class TestDialogKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZQConfig> m_config;

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
        m_config = std::make_unique<ZQConfig>(m_dir->filePath(QStringLiteral("SYSTEM.CFG")));
        appConfig = m_config.get();
        Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        Prompt::setMessageHandler({});
        appConfig = nullptr;
        m_config.reset();
        ProgramDir::setPath(QString());
    }

    void defaultButtonAndEscape_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("enter");
        QTest::newRow("about") << Factory([] { return new ZQAboutDialog; }) << "OKBtn";
        QTest::newRow("login") << Factory([] { return new LoginDialog; }) << "pushButton";
        QTest::newRow("system password") << Factory([] { return new SetpwdDialog; }) << "pushButton";
        QTest::newRow("link settings") << Factory([] { return new ZQCommunicationConfig; }) << "OKBtn";
        QTest::newRow("preferences") << Factory([] { return new preferencesDialog; }) << "btnOk";
        QTest::newRow("scale functions") << Factory([] { return new Scalefunsetting; }) << "btnSave";
        QTest::newRow("download choice") << Factory([] { return new ZQDownloadDataSelectDlg; }) << "OKBtn";
        QTest::newRow("sale query") << Factory([] { return new SaleDetailQueryDialog; }) << "btn_query";
        QTest::newRow("cashier passwords") << Factory([] { return new ZQCashier_passwordDialog; }) << "pushButton";
        QTest::newRow("transfer") << Factory([] { return new TransferFormDialog; }) << "okBtn";
    }
    void defaultButtonAndEscape()
    {
        QFETCH(Factory, make);
        QFETCH(QString, enter);
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *meant = dialog->findChild<QPushButton *>(enter);
        QVERIFY(meant);
        QStringList faults = DialogKeys::defaultFaults(dialog.get(), meant);
        faults << DialogKeys::escapeFaults(dialog.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
