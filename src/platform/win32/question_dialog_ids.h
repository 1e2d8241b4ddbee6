// Identifiers of the question dialogs' templates and controls, shared by the
// resource scripts and the code. The buttons are IDYES and IDNO.
#ifndef ZULEKO_PLATFORM_WIN32_QUESTION_DIALOG_IDS_H_
#define ZULEKO_PLATFORM_WIN32_QUESTION_DIALOG_IDS_H_

#define ZULEKO_QUESTION_DIALOG 100
#define ZULEKO_QUESTION_ICON 101
#define ZULEKO_QUESTION_TEXT 102

#define ZULEKO_TABLE_DIALOG 110
#define ZULEKO_TABLE_ICON 111
#define ZULEKO_TABLE_ABOVE 112
#define ZULEKO_TABLE_LIST 113

#endif  // ZULEKO_PLATFORM_WIN32_QUESTION_DIALOG_IDS_H_
