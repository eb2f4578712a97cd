#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

class Ui_MainWindow;

// The one window of the display. Every screen is a box of its form; the screen
// logic of every subsystem is a method of this class.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    void relocatePicturePaths();

    Ui_MainWindow *ui;
};

#endif // MAINWINDOW_H
