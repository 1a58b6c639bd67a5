// The routines through which compiled code reaches the resident shell.
//
// Each begins with an installation check, and makes no other call when that fails. Unless its
// comment says otherwise, an argument is sent only if it has the right type and came by value.
// A number is sent as its low byte.

#pragma once

extern "C" {

// IS_SHELL() tells whether the shell is loaded.
void IS_SHELL();

// NEWPROGRAM() returns the shell's new-program flag, and true without a shell.
void NEWPROGRAM();

// SETPROGRAM(text, text, switch, switch, text, text, switch, switch, switch) hands the shell a
// program description. The first field is always sent, as the empty text if it is no text. Returns
// false without a shell, or when a text was lost because the shell had stopped answering.
void SETPROGRAM();

// SETDATA(slot, text, @written) returns the text of a data slot, then replaces it if the new text
// fits the slot; `written` receives whether it was sent. Returns the empty text without a shell.
// Without memory it returns NIL, and still writes.
void SETDATA();

// The rest return their setting as it was before the call, and 0 or false without a shell. A number
// comes back as a signed byte.

// SETKEYB(number) and SETALT(number): the keyboard and Alt settings.
void SETKEYB();
void SETALT();

// SETDISPLAY(number): the display setting. Any argument at all is sent, as 0 if it is no number.
void SETDISPLAY();

// SETCONT(logical): the cont setting.
void SETCONT();

// SETCLOCK(logical, number, number, logical): the clock switch, and three values of the clock
// group.
void SETCLOCK();

// SETSAVER(logical, number): the display setting as a logical, and one value of the clock group.
void SETSAVER();

}  // extern "C"
