// The confirmation question of a run, built from its renaming list.
#ifndef ZULEKO_CONTROL_RENAME_QUESTION_H_
#define ZULEKO_CONTROL_RENAME_QUESTION_H_

#include <string_view>

#include "list/renaming_list.h"
#include "platform/conversation.h"
#include "text/path_syntax.h"

namespace zuleko::control {

// The question for `list`, whose text form is `list_text`. Its rows are the
// lines that can be acted on and whose new part differs from the old part, in
// list order; the others that can be acted on are counted in its note. A row
// shows the new name alone when the new part lies where the old part does,
// and the whole new part when it lies elsewhere, so that the table never
// hides where a file goes. Every view points into `list` and `list_text`.
platform::RenameQuestion BuildRenameQuestion(const list::RenamingList& list,
                                             std::string_view list_text,
                                             const text::PathSyntax& syntax);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RENAME_QUESTION_H_
