/*
 * Checks the picture globals and style strings that the display loads. Every registered picture
 * must lie under the data root's img folder, load, stay within size bounds and not be blank. Named
 * globals must map to their expected files, the rms and ddu families must keep fixed counts per
 * folder, and file-name case must follow one rule. The test also checks that dduPixmap warns once
 * per bad path and that sheetWithPictures rewrites the board's picture root. Last, it writes a
 * contact sheet of every picture into the artefacts directory.
 */
#include "default_var.h"
#include "mainwindow_globals.h"
#include "picture.h"
#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Filled only while captureWarnings is installed in missingPictureWarnsOnce, and cleared there
// first.
QStringList capturedWarnings;

// Only warnings are kept; other messages are dropped, not printed, while this handler is
// installed.
void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        capturedWarnings.append(message);
}

// Every expected path is built on this, so the checks follow whatever DduSettings::home() gives
// for the run.
QString pictureRoot() { return DduSettings::home() + QLatin1String("/img/"); }

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void pathOfNamedGlobal_data();
    void pathOfNamedGlobal();
    void familiesAndFolders();
    void fileNameCase();
    void stylesAndStartValues();
    void missingPictureWarnsOnce();
    void sheetPicturesUnderTheDataRoot();
    void contactSheet();
};

void AssetsTest::everyPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    // There is one data row per registered global, named by that global, so a failure names the
    // picture.
    for (int i = 0; i < pictureGlobalCount; ++i)
        QTest::newRow(pictureGlobals[i].name) << *pictureGlobals[i].path;
}

void AssetsTest::everyPictureLoads()
{
    QFETCH(QString, path);
    // The root is checked before loading, so a picture outside img/ fails even if it loads.
    QVERIFY2(path.startsWith(pictureRoot()), qPrintable(path));
    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    // Sizes must fall within 13 to 200 pixels wide and 16 to 405 pixels high.
    QVERIFY(pixmap.width() >= 13 && pixmap.width() <= 200);
    QVERIFY(pixmap.height() >= 16 && pixmap.height() <= 405);
    // A picture with nothing drawn would load fine and show nothing.
    const QImage image = pixmap.toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    // At least one pixel in a hundred must have alpha above 128: a 100 by 100 picture gives 10000
    // / 10 = 1000, so it needs opaque >= 100.
    QVERIFY2(opaque * 10 >= image.width() * image.height() / 10, qPrintable(path));
}

void AssetsTest::pathOfNamedGlobal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("below");
    QTest::newRow("lock") << Dir_rms_img_Lock << "rms/lock.png";
    QTest::newRow("rms orange arrow") << Dir_rms_img_TEBEArrowOrage << "rms/tebe_orange.png";
    QTest::newRow("ddu orange arrow") << Dir_ddu_img_TEBEArrowOrage << "ddu/ddu_tebe_orange.png";
    QTest::newRow("rms panto up") << Dir_rms_img_PantoUP << "rms/panto_up.png";
    QTest::newRow("ddu panto up") << Dir_ddu_img_PantoUp << "ddu/ddu_panto_up.png";
    // The info global points at the warning picture on purpose; this row pins that sharing.
    QTest::newRow("info shares warning") << Dir_rms_img_DialogInfo << "rms/dialog_warning.png";
    QTest::newRow("warning") << Dir_rms_img_DialogWarning << "rms/dialog_warning.png";
    QTest::newRow("brightness") << Dir_rms_img_brightness << "rms/Brightness.png";
    QTest::newRow("auto brightness") << Dir_rms_img_Autobrightness << "rms/Autobright.png";
    // A ddu-named global may live in the rms folder, as this one does.
    QTest::newRow("motor circle in rms") << Dir_ddu_img_invCircleRed6 << "rms/Img_Inv_redcircle6.png";
    QTest::newRow("toggle of ddu screen") << Dir_ddu_img_ToggleDDU << "rms/toggle_old.png";
    QTest::newRow("toggle of rms screen") << Dir_ddu_img_ToggleRMS << "rms/toggle_new.png";
    QTest::newRow("grey loco") << Dir_rms_img_LOCOGray << "rms/rms_loco_grey.png";
    QTest::newRow("ddu loco") << Dir_ddu_img_LOCORMSWhiteRed2W << "ddu/ddu_white_red_2w.png";
    QTest::newRow("last row") << Dir_ddu_img_LOCORMSWhiteRed3W << "ddu/ddu_white_red_3w.png";
}

void AssetsTest::pathOfNamedGlobal()
{
    QFETCH(QString, path);
    QFETCH(QString, below);
    // The full path is compared, so the root, the folder and the file name must all match.
    QCOMPARE(path, pictureRoot() + below);
}

void AssetsTest::familiesAndFolders()
{
    QCOMPARE(pictureGlobalCount, 103);
    QSet<QString> names;
    QSet<QString> paths;
    int rmsNames = 0, dduNames = 0, dduNamesInRms = 0, inDduFolder = 0;
    for (int i = 0; i < pictureGlobalCount; ++i) {
        const QString name = QString::fromLatin1(pictureGlobals[i].name);
        const QString path = *pictureGlobals[i].path;
        names.insert(name);
        paths.insert(path);
        const bool rmsName = name.startsWith(QLatin1String("Dir_rms_img_"));
        QVERIFY2(rmsName || name.startsWith(QLatin1String("Dir_ddu_img_")), qPrintable(name));
        (rmsName ? rmsNames : dduNames)++;
        const bool dduFolder = path.startsWith(pictureRoot() + QLatin1String("ddu/"));
        QVERIFY2(dduFolder || path.startsWith(pictureRoot() + QLatin1String("rms/")), qPrintable(path));
        // An rms-named picture may not sit in ddu/, but a ddu-named one may sit in rms/, which
        // dduNamesInRms counts.
        QVERIFY2(!(rmsName && dduFolder), qPrintable(name));
        if (dduFolder) {
            ++inDduFolder;
            // Every file in the ddu folder must carry the ddu_ prefix.
            QVERIFY2(QFileInfo(path).fileName().startsWith(QLatin1String("ddu_")), qPrintable(path));
        } else if (!rmsName) {
            ++dduNamesInRms;
        }
    }
    QCOMPARE(names.size(), 103);
    // 62 + 41 = 103 names, and the 41 ddu names split into 24 in the ddu folder and 17 in rms.
    QCOMPARE(rmsNames, 62);
    QCOMPARE(dduNames, 41);
    QCOMPARE(dduNamesInRms, 17);
    QCOMPARE(inDduFolder, 24);
    // Only the information and confirmation kinds of the message box share a picture.
    QCOMPARE(paths.size(), 102);
}

void AssetsTest::fileNameCase()
{
    const QStringList capitalised = {QStringLiteral("Brightness.png"), QStringLiteral("Autobright.png")};
    for (int i = 0; i < pictureGlobalCount; ++i) {
        const QString file = QFileInfo(*pictureGlobals[i].path).fileName();
        // A file name has a capital letter exactly when it is one of the two listed names or
        // starts with Img_Inv_. Any other capital fails the check, and so does a listed name
        // without its capital.
        const bool expectCapital = capitalised.contains(file) || file.startsWith(QLatin1String("Img_Inv_"));
        QVERIFY2((file != file.toLower()) == expectCapital, qPrintable(file));
    }
}

void AssetsTest::stylesAndStartValues()
{
    QVERIFY(Key_submenu30_select_Style.contains(QLatin1String(" 20pt ")));
    QVERIFY(Key_submenu30_select_border_Style.contains(QLatin1String(" 30pt ")));
    QCOMPARE(Key_menu_Style, englishHeaderStyles.menu);
    QCOMPARE(Key_menu_border_Style, englishHeaderStyles.menuBorder);
    QCOMPARE(key_menu_select_Style, englishHeaderStyles.menuSelect);
    QCOMPARE(key_menu_border_select_Style, englishHeaderStyles.menuBorderSelect);
    QCOMPARE(key_menu_select_Style,
             QStringLiteral("border-style:none;background-color: rgb(65, 60, 60);color: rgb(230,172,0);font: 75 22pt Sans;"));
    // ver_char and the two version numbers together must read "A - 0.96".
    QCOMPARE(ver_char + QLatin1Char(' ') + QString::number(ddu_major_version) + QLatin1Char('.')
                 + QString::number(ddu_minor_version),
             QStringLiteral("A - 0.96"));
    // Maintenance access starts locked, and Serial_Step starts at 11.
    QVERIFY(DDU_Maintenance_Password_lock);
    QCOMPARE(Serial_Step, 11);
    QVERIFY(password_text.isEmpty() && Keypad_Text.isEmpty() && Railway_Zone.isEmpty());
}

void AssetsTest::missingPictureWarnsOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.png"));
    QFile file(corrupt);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    capturedWarnings.clear();
    // The previous handler is restored before any QVERIFY, so a failing check cannot return early
    // with the capture still installed.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    // The missing path is loaded three times and the corrupt one twice. Exactly two warnings means
    // one warning per bad path, none on repeats and none for a picture that loads.
    const bool missingNull = dduPixmap(missing).isNull() && dduPixmap(missing).isNull()
                             && dduPixmap(missing).isNull();
    const bool corruptNull = dduPixmap(corrupt).isNull() && dduPixmap(corrupt).isNull();
    const bool presentLoads = !dduPixmap(Dir_rms_img_Lock).isNull();
    qInstallMessageHandler(previous);

    QVERIFY(missingNull);
    QVERIFY(corruptNull);
    QVERIFY(presentLoads);
    QCOMPARE(capturedWarnings.size(), 2);
    QVERIFY(capturedWarnings.at(0).contains(missing));
    QVERIFY(capturedWarnings.at(1).contains(corrupt));
}

// The style sheets, written for the board, draw the check mark found under this run's
// data root.
void AssetsTest::sheetPicturesUnderTheDataRoot()
{
    // The sheet uses the board's absolute picture path, and sheetWithPictures must replace it with
    // pictureRoot().
    const QString sheet = QStringLiteral("QCheckBox::indicator:checked {image: url(/home/mox/img/rms/tick.png);}");
    QCOMPARE(sheetWithPictures(sheet),
             QStringLiteral("QCheckBox::indicator:checked {image: url(%1rms/tick.png);}").arg(pictureRoot()));
    // The check mark must also exist under this run's root, or the rewritten sheet would draw
    // nothing.
    QVERIFY(!QPixmap(pictureRoot() + QLatin1String("rms/tick.png")).isNull());
}

// Every picture on one dark sheet, for a person to look at.
void AssetsTest::contactSheet()
{
    const int columns = 8, cellW = 220, cellH = 150;
    // Ceiling division: 103 pictures in 8 columns need (103 + 7) / 8 = 13 rows.
    const int rows = (pictureGlobalCount + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(20, 20, 20));
    QPainter painter(&sheet);
    painter.setPen(QColor(160, 160, 160));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    for (int i = 0; i < pictureGlobalCount; ++i) {
        const QRect cell((i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
        QPixmap pixmap(*pictureGlobals[i].path);
        // Tall pictures are scaled to 130 pixels, which leaves 20 pixels of the 150-pixel cell for
        // the file name.
        if (pixmap.height() > cellH - 20)
            pixmap = pixmap.scaledToHeight(cellH - 20, Qt::SmoothTransformation);
        painter.fillRect(cell.adjusted(2, 2, -2, -2), QColor(41, 36, 36));
        // Each picture is centred horizontally in its cell, 4 pixels below the cell's top.
        painter.drawPixmap(cell.center().x() - pixmap.width() / 2, cell.top() + 4, pixmap);
        painter.drawText(cell.adjusted(4, 0, -4, -4), Qt::AlignBottom | Qt::AlignHCenter,
                         QFileInfo(*pictureGlobals[i].path).fileName());
    }
    painter.end();
    QVERIFY(QDir().mkpath(QStringLiteral(DDU_ARTEFACTS_DIR)));
    // QSaveFile writes to a temporary file and replaces assets.png only on commit, so a failed
    // save leaves no half-written sheet.
    QSaveFile out(QStringLiteral(DDU_ARTEFACTS_DIR "/assets.png"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(sheet.save(&out, "PNG"));
    QVERIFY(out.commit());
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
