// How the POSIX platform shows its message boxes. A run talks through one
// presenter, chosen at start from where the program finds itself: a terminal,
// a graphical desktop, or neither.
#ifndef ZULEKO_PLATFORM_POSIX_BOX_PRESENTER_H_
#define ZULEKO_PLATFORM_POSIX_BOX_PRESENTER_H_

#include <iosfwd>
#include <string>

#include "platform/platform.h"

namespace zuleko::platform {

// One box, ready for the outside world: UTF-8, lines separated by LF, no
// line break after the last line.
struct BoxMessage {
  std::string caption;
  std::string text;
  BoxKind kind = BoxKind::kInformation;
};

// The program's CP1251 box text as a BoxMessage text: CR LF becomes LF and
// one final line break is dropped.
std::string BoxTextFromCp1251(const std::string& cp1251);

class BoxPresenter {
 public:
  virtual ~BoxPresenter() = default;
  // Shows the box and blocks until it is closed. True only when a question
  // is answered Yes.
  virtual bool Show(const BoxMessage& message) = 0;
};

// A box as plain lines: the caption, then the text.
void WriteBoxAsLines(std::ostream& stream, const BoxMessage& message);

// Where no one can answer (no terminal, no dialog tool): every box goes to
// the error stream and a question is answered No, so that nothing is ever
// renamed without a Yes.
class ErrorStreamBoxes : public BoxPresenter {
 public:
  explicit ErrorStreamBoxes(std::ostream& err) : err_(err) {}
  bool Show(const BoxMessage& message) override;

 private:
  std::ostream& err_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_BOX_PRESENTER_H_
