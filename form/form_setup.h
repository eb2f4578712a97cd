#pragma once

class QMainWindow;
class Ui_MainWindow;

// The form's generated set-up and retranslation are each one function of thousands of
// statements. They are compiled once, here, and every window and test calls these.
void setUpForm(Ui_MainWindow &form, QMainWindow *window);
void retranslateForm(Ui_MainWindow &form, QMainWindow *window);
