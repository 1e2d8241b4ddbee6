// The pair line "old path=new path": how a line is written and how it is
// read back. These rules are the whole format of the confirmation text and of
// the undo file, so every part of the program that makes or splits a line
// uses them from here.
#ifndef ZULEKO_LIST_PAIR_LINE_H_
#define ZULEKO_LIST_PAIR_LINE_H_

#include <string_view>

namespace zuleko::list {

class RenamingList;

// --- Reading ---

// The text before the first "="; empty when the line holds none.
std::string_view OldPartOf(std::string_view line);
// The text from position (length of the old part + 2), counting from 1: all
// after the first "=", or, for a line without one, the line less its first
// character.
std::string_view NewPartOf(std::string_view line);

// Whether a line may be acted on at all. A line with a second "=" cannot be
// split with confidence (a path that held "=" would point at another file),
// and a line with an empty old or new part names no file.
bool IsActionableLine(std::string_view line);

// --- Writing ---

// Whether a path can stand in a pair line. A "=" would be taken for the
// separator when the line is split, so that the line would name another
// path; CR, LF and NUL would cut the line in two when it is read back.
bool CanStandInPairLine(std::string_view path);

// Appends "old=new", unless the old path cannot stand in a pair line; then the
// file is simply not listed. Returns whether the line was added.
bool AddPairLine(std::string_view old_path, std::string_view new_path, RenamingList& list);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_PAIR_LINE_H_
