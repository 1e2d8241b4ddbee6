// Boxes on a terminal: printed as lines, a question answered by typing.
#ifndef ZULEKO_PLATFORM_POSIX_TERMINAL_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_TERMINAL_BOXES_H_

#include <iosfwd>
#include <string>

#include "platform/posix/box_presenter.h"

namespace zuleko::platform {

class TerminalBoxes : public BoxPresenter {
 public:
  // Information and question boxes go to `out`, warnings and errors to
  // `err`; a question reads its answer as one line from `in`.
  TerminalBoxes(std::istream& in, std::ostream& out, std::ostream& err)
      : in_(in), out_(out), err_(err) {}
  bool Show(const BoxMessage& message) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
};

// The answers that count as Yes to a question on a terminal: "y", "yes", "д"
// and "да", in any letter case. `line` is UTF-8 as typed.
bool IsYesAnswer(const std::string& line);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_TERMINAL_BOXES_H_
