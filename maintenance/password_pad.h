#ifndef PASSWORD_PAD_H
#define PASSWORD_PAD_H

// What a right code on the security-code pad opens: the opener sets the stage before it
// shows the pad. GUI thread only.
enum PasswordPad_enum {
    PasswordPad_enum_Rest = 0,
    PasswordPad_enum_Maintenance,
    PasswordPad_enum_VCU,
    PasswordPad_enum_SR,
    PasswordPad_enum_BUR,
    PasswordPad_enum_CALIBRATE,
    PasswordPad_enum_DDU,
    PasswordPad_enum_Max,
    PasswordPad_enum_softupdate,
};

// Stage of the pad (PasswordPad_enum); back to 0 after a right code, kept by a wrong one.
extern int PasswordPad_Stage;
// True from a wrong code until the next digit restores the masked entry field.
extern bool password_style_changed;

// Prompts of the pad: the maintenance and equipment stages, and the software update.
extern const char *const kPadPrompt;
extern const char *const kPadPromptSoftwareUpdate;

#endif // PASSWORD_PAD_H
