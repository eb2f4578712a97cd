#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "settings.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    relocatePicturePaths();
}

MainWindow::~MainWindow()
{
    delete ui;
}

// The form's style sheets name their pictures under the board's data root; a run
// with another data root must find them under that one instead.
void MainWindow::relocatePicturePaths()
{
    const QString boardRoot = QStringLiteral("/home/mox/");
    const QString dataRoot = DduSettings::home() + QLatin1Char('/');
    if (dataRoot == boardRoot)
        return;
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QString sheet = widget->styleSheet();
        if (sheet.contains(boardRoot))
            widget->setStyleSheet(sheet.replace(boardRoot, dataRoot));
    }
}
