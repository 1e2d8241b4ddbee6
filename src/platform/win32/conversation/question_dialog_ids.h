// Identifiers of the program's resources that the conversation uses (the
// dialogs' templates and controls, the dialogs' class, the program's icon),
// shared by the resource scripts and the code. The buttons are IDYES and IDNO.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_

// The program's icon: the first in its file, the one Explorer shows.
#define ZULEKO_PROGRAM_ICON 1

// The class of the program's dialogs: the system's dialog class with the
// program's icon.
#define ZULEKO_DIALOG_CLASS "ZuLeKoDialog"

#define ZULEKO_QUESTION_DIALOG 100
#define ZULEKO_QUESTION_ICON 101
#define ZULEKO_QUESTION_TEXT 102

#define ZULEKO_TABLE_DIALOG 110
#define ZULEKO_TABLE_ICON 111
#define ZULEKO_TABLE_ABOVE 112
#define ZULEKO_TABLE_LIST 113
#define ZULEKO_TABLE_SELECT_ALL 114
#define ZULEKO_TABLE_CLEAR_ALL 115

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_
