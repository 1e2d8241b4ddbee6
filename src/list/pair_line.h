// The pair line "old path=new path": how a line is written and how it is
// read back. These rules are the whole format of the confirmation text and of
// the undo file, so every part of the program that makes or splits a line
// uses them from here.
#ifndef ZULEKO_LIST_PAIR_LINE_H_
#define ZULEKO_LIST_PAIR_LINE_H_

#include <string_view>

#include "text/path_syntax.h"

namespace zuleko::list {

class RenamingList;
struct LineTag;

// --- Reading ---

// The text before the first "="; empty when the line holds none.
std::string_view OldPartOf(std::string_view line);
// The text from position (length of the old part + 2), counting from 1: all
// after the first "=", or, for a line without one, the line less its first
// character.
std::string_view NewPartOf(std::string_view line);

// What a line asks for, read from its text alone.
enum class LineKind {
  kNothing,          // empty, or a lone "=": no file, no name, not worth a word
  kMove,             // a file to be given another name in its own folder
  kAlreadyNamed,     // both parts the same: the file bears the asked name already
  kEmptyPart,        // one part empty: no file, or no new name
  kSecondSeparator,  // a second "=": it cannot be split with confidence (a path
                     // that held "=" would point at another file)
  kAnotherFolder,    // the parts lie in different folders: this program only
                     // ever renames a file within its folder
};

// Why a line read from a file cannot be carried out, whatever it says: it is
// then kept where it stands and only shown, made readable.
enum class LineDamage : unsigned char {
  kNone,
  kControlBytes,  // a NUL or another control character
  kInvalidText,   // bytes that are no text in the file's encoding
  kNoCp1251Form,  // characters that Windows-1251 cannot hold
  kTooLong,       // longer than any two paths a file system could hold
};

// Folders are compared as written, in any letter case where names ignore it;
// a folder spelled two ways counts as two, which only ever refuses a move.
LineKind KindOfLine(std::string_view line, const text::PathSyntax& syntax, bool names_ignore_case);

// --- Writing ---

// Whether a path can stand in a pair line. A "=" would be taken for the
// separator when the line is split, so that the line would name another
// path; CR, LF and NUL would cut the line in two when it is read back.
bool CanStandInPairLine(std::string_view path);

// Appends "old=new", unless the old path cannot stand in a pair line; then the
// file is simply not listed. Returns whether the line was added.
bool AddPairLine(std::string_view old_path, std::string_view new_path, const LineTag& tag,
                 RenamingList& list);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_PAIR_LINE_H_
