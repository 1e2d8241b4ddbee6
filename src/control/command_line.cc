#include "control/command_line.h"

namespace zuleko::control {
namespace {

bool IsBlankOrControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view line) : line_(line.substr(0, line.find('\0'))) {}

  // An empty token marks the end of the arguments.
  std::string Next() {
    SkipSeparators();
    std::string token;
    bool quoted = false;
    for (; pos_ < line_.size(); ++pos_) {
      const char c = line_[pos_];
      if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && IsBlankOrControl(c)) {
        break;
      } else {
        token += c;
      }
    }
    return token;
  }

 private:
  // Blanks, control bytes and empty pairs of quotes between tokens.
  void SkipSeparators() {
    for (;;) {
      while (pos_ < line_.size() && IsBlankOrControl(line_[pos_])) ++pos_;
      if (line_.substr(pos_, 2) != "\"\"") return;
      pos_ += 2;
    }
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  Tokenizer tokens(line);
  tokens.Next();  // the program itself
  std::vector<std::string> arguments;
  for (std::string token = tokens.Next(); !token.empty(); token = tokens.Next()) {
    arguments.push_back(std::move(token));
  }
  return arguments;
}

}  // namespace zuleko::control
