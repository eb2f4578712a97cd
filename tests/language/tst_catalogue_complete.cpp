// Every text that the program's sources pass through the translator has a finished entry
// in both catalogues. The texts are found by the catalogue tool itself, over every folder
// the program is built from, so a text added anywhere later is held to the same rule.
#include "catalogue_file.h"

#include "ddu_test_main.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

class CatalogueCompleteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolSeesEveryText_data();
    void toolSeesEveryText();
    void toolPlacesEveryText();
    void everyTextHasAFinishedEntry_data();
    void everyTextHasAFinishedEntry();

private:
    QTemporaryDir m_dir;
    Catalogue m_texts;
    QStringList m_complaints;
};

// The catalogue tool over the program's folders, into a catalogue of its own.
void CatalogueCompleteTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString extracted = m_dir.filePath(QStringLiteral("texts.ts"));
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none")};
    arguments += QStringLiteral(PROGRAM_FOLDERS).split(QLatin1Char(','));
    arguments << QStringLiteral("-ts") << extracted;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(PROGRAM_SOURCES));
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
    // Progress lines aside, what the tool says is about a text it could not take.
    static const QRegularExpression progress(QStringLiteral("^(Scanning directory|Updating|    Found) "));
    const QString said = QString::fromUtf8(lupdate.readAllStandardError() + lupdate.readAllStandardOutput());
    for (const QString &line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!progress.match(line).hasMatch())
            m_complaints << line;
    }
    m_texts = readCatalogue(extracted);
}

// Texts behind table macros, at namespace scope and in every kind of folder are found.
void CatalogueCompleteTest::toolSeesEveryText_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("data page caption") << "MainWindow" << " CATENARY VOLTAGE";
    QTest::newRow("data page title") << "MainWindow" << "TRACTION CONVERTER";
    QTest::newRow("process information row") << "MainWindow" << "VACT";
    QTest::newRow("maintenance table") << "MainWindow" << "Pendrive Found";
    QTest::newRow("bus word") << "QObject" << "ON";
    QTest::newRow("text display line") << "QObject" << "Software Versions:";
    QTest::newRow("form caption") << "MainWindow" << "Reset\nMax";
}

void CatalogueCompleteTest::toolSeesEveryText()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QVERIFY2(m_texts.contains({context, source}), qPrintable(context + QStringLiteral(": ") + source));
}

// A text marked where the tool cannot tell its context never reaches a catalogue.
void CatalogueCompleteTest::toolPlacesEveryText()
{
    QVERIFY2(m_complaints.isEmpty(), qPrintable(m_complaints.join(QLatin1Char('\n'))));
}

void CatalogueCompleteTest::everyTextHasAFinishedEntry_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("hindi") << QStringLiteral(CATALOGUE_SOURCES "/zel_hindi.ts");
    QTest::newRow("english") << QStringLiteral(CATALOGUE_SOURCES "/zel_english.ts");
}

void CatalogueCompleteTest::everyTextHasAFinishedEntry()
{
    QFETCH(QString, catalogue);
    const Catalogue entries = readCatalogue(catalogue);
    QStringList missing;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (entries.value(it.key()).isEmpty())
            missing << QStringLiteral("%1: \"%2\"").arg(it.key().first, it.key().second);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts without a finished entry:\n   %2")
                                               .arg(missing.size())
                                               .arg(missing.join(QStringLiteral("\n   ")))));
}

DDU_TEST_MAIN(CatalogueCompleteTest)
#include "tst_catalogue_complete.moc"
