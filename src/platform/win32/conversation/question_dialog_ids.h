// Identifiers of the question dialog's template and controls, shared by the
// resource script and the code. The buttons are IDYES and IDNO.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_

#define ZULEKO_QUESTION_DIALOG 100
#define ZULEKO_QUESTION_ICON 101
#define ZULEKO_QUESTION_TEXT 102

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_IDS_H_
