#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "ProgramTranslation.h"

// A program's own translation at start: English needs no file; for another
// language a file that is missing or no translation is said, naming it.
class TestProgramTranslation : public QObject
{
    Q_OBJECT
private slots:
    void missingFileIsSaid_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("content"); // none: no file
        QTest::addColumn<bool>("said");
        // The first bytes of every translation file; no message follows.
        const QByteArray empty = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
        QTest::newRow("English, no file") << "en_US" << QByteArray() << false;
        QTest::newRow("plain English, no file") << "en" << QByteArray() << false;
        QTest::newRow("Chinese, no file") << "zh_CN" << QByteArray() << true;
        QTest::newRow("Chinese, no translation in the file") << "zh_CN" << QByteArrayLiteral("not a translation") << true;
        QTest::newRow("Chinese, a translation") << "zh_CN" << empty << false;
        QTest::newRow("French, no file") << "fr" << QByteArray() << true;
    }
    void missingFileIsSaid()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, content);
        QFETCH(bool, said);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("WJB_%1.qm").arg(language));
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QString problem = QStringLiteral("left from before");
        const std::unique_ptr<QTranslator> translator(ProgramTranslation::install(file, language, &problem));
        QVERIFY(translator);
        QCOMPARE(!problem.isEmpty(), said);
        if (said) {
            QVERIFY2(problem.contains(file) && problem.contains(language), qPrintable(problem));
        }
        QCoreApplication::removeTranslator(translator.get());
    }
};

QTEST_MAIN(TestProgramTranslation)
#include "tst_programtranslation.moc"
