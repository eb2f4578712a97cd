/*
 * Out-of-line wrappers that run the generated form's setupUi and retranslateUi on a window.
 */
#include "form_setup.h"
#include "ui_mainwindow.h"

void setUpForm(Ui_MainWindow &form, QMainWindow *window)
{
    form.setupUi(window);
}

void retranslateForm(Ui_MainWindow &form, QMainWindow *window)
{
    form.retranslateUi(window);
}
