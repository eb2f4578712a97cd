#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "default_var.h"
#include "input_tables.h"
#include "mainwindow_globals.h"
#include "onscreen_keyboard.h"
#include "picture.h"

#include <QAbstractButton>
#include <QDebug>

#include <exception>

int Keypad_Stage = 0;
bool keypad_position = false;

const QRect keypadPanelBottom(2, 445, 1020, 321);
const QRect keypadPanelTop(2, 2, 1020, 321);

namespace {

const char *const kLetterKeys[] = {
    "keybutton_A", "keybutton_B", "keybutton_C", "keybutton_D", "keybutton_E", "keybutton_F",
    "keybutton_G", "keybutton_H", "keybutton_I", "keybutton_J", "keybutton_K", "keybutton_L",
    "keybutton_M", "keybutton_N", "keybutton_O", "keybutton_P", "keybutton_Q", "keybutton_R",
    "keybutton_S", "keybutton_T", "keybutton_U", "keybutton_V", "keybutton_W", "keybutton_X",
    "keybutton_Y", "keybutton_Z",
};
const char *const kDigitKeys[] = {"keybutton_1", "keybutton_2", "keybutton_3",
                                  "keybutton_4", "keybutton_5", "keybutton_6",
                                  "keybutton_7", "keybutton_8", "keybutton_9"};
// Two columns of four, top to bottom.
const char *const kSymbolKeys[] = {"keybutton_quesmark",   "keybutton_slash",  "keybutton_at",
                                   "keybutton_star",       "keybutton_percentage",
                                   "keybutton_hyphen",     "keybutton_hash",
                                   "keybutton_exclamatory"};

// Key grid inside the panel: 65 x 60 keys on a pitch of 70 x 65 from row y 60.
constexpr int kKeyWidth = 65;
constexpr int kKeyHeight = 60;
constexpr int kPitchX = 70;
constexpr int kPitchY = 65;
constexpr int kFirstRowY = 60;
constexpr int kLetterX = 65;
constexpr int kLettersPerRow = 7;
constexpr int kDigitX = 575;
constexpr int kDigitsPerRow = 3;
constexpr int kSymbolX = 805;
constexpr int kSymbolsPerColumn = 4;
constexpr int kLastRow = 3;
constexpr int kWideKeyWidth = 2 * kKeyWidth + (kPitchX - kKeyWidth); // two columns: 135

QRect keyRect(int x, int row, int width = kKeyWidth)
{
    return QRect(x, kFirstRowY + kPitchY * row, width, kKeyHeight);
}

const QRect kTextLine(133, 10, 739, 45);
const QRect kCloseKey(960, 2, 50, 50);
const QRect kPositionKey(2, 2, 50, 50);
const QSize kPositionIcon(50, 50);

} // namespace

const std::vector<KeypadKey> &keypadKeys()
{
    static const std::vector<KeypadKey> keys = [] {
        std::vector<KeypadKey> out;
        for (int i = 0; i < int(std::size(kLetterKeys)); ++i)
            out.push_back({kLetterKeys[i],
                           keyRect(kLetterX + kPitchX * (i % kLettersPerRow), i / kLettersPerRow),
                           KeypadKeyRole::Character});
        out.push_back({"keybutton_clear", keyRect(kLetterX + kPitchX * 5, kLastRow, kWideKeyWidth),
                       KeypadKeyRole::Clear});
        for (int i = 0; i < int(std::size(kDigitKeys)); ++i)
            out.push_back({kDigitKeys[i],
                           keyRect(kDigitX + kPitchX * (i % kDigitsPerRow), i / kDigitsPerRow),
                           KeypadKeyRole::Character});
        out.push_back({"keybutton_0", keyRect(kDigitX, kLastRow), KeypadKeyRole::Character});
        out.push_back({"keybutton_submit", keyRect(kDigitX + kPitchX, kLastRow, kWideKeyWidth),
                       KeypadKeyRole::Submit});
        for (int i = 0; i < int(std::size(kSymbolKeys)); ++i)
            out.push_back({kSymbolKeys[i],
                           keyRect(kSymbolX + kPitchX * (i / kSymbolsPerColumn), i % kSymbolsPerColumn),
                           KeypadKeyRole::Character});
        return out;
    }();
    return keys;
}

// GUI thread, once, by the constructor. A key stays connected once however often this
// runs, so one press types one character.
void MainWindow::Keypad_connect_function()
{
    for (const KeypadKey &key : keypadKeys()) {
        QAbstractButton *button = formButton(key.name);
        if (!button)
            continue;
        switch (key.role) {
        case KeypadKeyRole::Character:
            connect(button, &QAbstractButton::clicked, this, &MainWindow::KeyPad_clicked,
                    Qt::UniqueConnection);
            break;
        case KeypadKeyRole::Clear:
            connect(button, &QAbstractButton::clicked, this, &MainWindow::Keypad_clear_clicked,
                    Qt::UniqueConnection);
            break;
        case KeypadKeyRole::Submit:
            connect(button, &QAbstractButton::clicked, this, &MainWindow::submit_clicked,
                    Qt::UniqueConnection);
            break;
        }
    }
    connect(ui->keypad_position, &QAbstractButton::clicked, this,
            &MainWindow::keypad_position_clicked, Qt::UniqueConnection);
}

void MainWindow::openKeypadFor(KeypadUser user, int stage, const QString &preset,
                               KeypadDelivery deliver)
{
    Keypad_Stage = stage;
    keypad_open(false);
    m_keypadUser = user;
    m_keypadDelivery = std::move(deliver);
    Keypad_Text = preset;
    ui->keypad_textlabel->setText(Keypad_Text);
}

MainWindow::KeypadUser MainWindow::keypadUser() const
{
    return ui->keypad_groupbox->isVisible() ? m_keypadUser : KeypadUser::None;
}

// Opened without a user, the panel delivers to nobody: text meant for an earlier user
// never reaches it through a later opening.
void MainWindow::keypad_open(bool position_temp)
{
    m_keypadUser = KeypadUser::None;
    m_keypadDelivery = nullptr;
    Keypad_Text.clear();
    ui->keypad_textlabel->setText(Keypad_Text);
    ui->keypad_groupbox->show();
    ui->keypad_groupbox->raise();
    keypad_position = position_temp;
    keypad_postion_function(keypad_position);
    ui->keypad_position->setIcon(QIcon(dduPixmap(Dir_rms_img_up_down)));
    ui->keypad_position->setIconSize(kPositionIcon);
    ui->keypad_textlabel->setGeometry(kTextLine);
    for (const KeypadKey &key : keypadKeys()) {
        if (QWidget *button = formWidget(key.name))
            button->setGeometry(key.rect);
    }
    // A language switch retranslates the form; these captions must stay the letters.
    ui->keybutton_W->setText(QStringLiteral("W"));
    ui->keybutton_X->setText(QStringLiteral("X"));
    ui->keybutton_close->setText(QStringLiteral("X"));
}

void MainWindow::keypad_postion_function(bool position_temp)
{
    // Wherever it is placed, the keyboard lies over the page and the box it types for.
    ui->keypad_groupbox->setGeometry(position_temp ? keypadPanelTop : keypadPanelBottom);
    ui->keypad_groupbox->raise();
    ui->keybutton_close->setGeometry(kCloseKey);
    ui->keypad_position->setGeometry(kPositionKey);
}

void MainWindow::keypad_position_clicked()
{
    keypad_position = !keypad_position;
    keypad_postion_function(keypad_position);
}

// Hidden buttons still emit clicked() when pressed by code: a closed panel types nothing.
void MainWindow::KeyPad_clicked()
{
    auto *key = qobject_cast<QAbstractButton *>(sender());
    if (key && ui->keypad_groupbox->isVisible())
        KeyPad_Write(key->text());
}

void MainWindow::KeyPad_Write(QString char_temp)
{
    Keypad_Text += char_temp;
    ui->keypad_textlabel->setText(Keypad_Text);
}

void MainWindow::Keypad_clear_clicked()
{
    if (Keypad_Text.isEmpty() || !ui->keypad_groupbox->isVisible())
        return;
    Keypad_Text.chop(1);
    ui->keypad_textlabel->setText(Keypad_Text);
}

void MainWindow::submit_clicked()
{
    if (!ui->keypad_groupbox->isVisible())
        return;
    try {
        Keypad_operation_stage();
        on_keybutton_close_clicked();
    } catch (const std::exception &e) {
        qDebug().noquote() << "Exception" << e.what();
    } catch (...) {
        qDebug().noquote() << "Different kind of Exception";
    }
}

// The text goes to the user that opened the panel, with the stage it opened with.
void MainWindow::Keypad_operation_stage()
{
    if (m_keypadDelivery)
        m_keypadDelivery(Keypad_Text);
}

void MainWindow::on_keybutton_close_clicked()
{
    ui->keypad_groupbox->hide();
    m_keypadUser = KeypadUser::None;
    m_keypadDelivery = nullptr;
}

// Each key answers on its own drawn rectangle and 2 px of the 5 px gaps around it,
// wherever the panel is placed; the close key answers on its own rectangle.
std::vector<TouchRow> keypadTouchRows(QPoint panel)
{
    const auto row = [panel](const QRect &key, int margin, const char *name) {
        const QRect r = key.translated(panel);
        return TouchRow{r.left() - 1 - margin, r.top() - 1 - margin, r.right() + 1 + margin,
                        r.bottom() + 1 + margin, TouchAction::Click, name};
    };
    std::vector<TouchRow> out{row(kCloseKey, 0, "keybutton_close")};
    for (const KeypadKey &key : keypadKeys())
        out.push_back(row(key.rect, 2, key.name));
    return out;
}

// GUI thread: a touch on the panel, tested against its keys where they are drawn.
void MainWindow::signal_kblayout(int Curr_X, int Curr_Y)
{
    if (!ui->keypad_groupbox->isVisible())
        return;
    const std::vector<TouchRow> rows = keypadTouchRows(ui->keypad_groupbox->pos());
    touchRows({rows.data(), int(rows.size())}, Curr_X, Curr_Y);
}
