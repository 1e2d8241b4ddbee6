#include "control/command_line.h"

#include <type_traits>

namespace zuleko::control {
namespace {

template <typename Char>
bool IsBlankOrControl(Char c) {
  // Unsigned, so that CP1251 letters (negative as char) are no control bytes.
  using Unit = std::make_unsigned_t<Char>;
  const auto unit = static_cast<Unit>(c);
  return unit >= 0x01 && unit <= 0x20;
}

template <typename Char>
class Tokenizer {
 public:
  using View = std::basic_string_view<Char>;
  using Token = std::basic_string<Char>;

  explicit Tokenizer(View line) : line_(line.substr(0, line.find(Char{0}))) {}

  // An empty token marks the end of the arguments.
  Token Next() {
    SkipSeparators();
    Token token;
    bool quoted = false;
    for (; pos_ < line_.size(); ++pos_) {
      const Char c = line_[pos_];
      if (c == Char{'"'}) {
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
    constexpr Char kEmptyPair[] = {Char{'"'}, Char{'"'}};
    for (;;) {
      while (pos_ < line_.size() && IsBlankOrControl(line_[pos_])) ++pos_;
      if (line_.substr(pos_, 2) != View(kEmptyPair, 2)) return;
      pos_ += 2;
    }
  }

  View line_;
  std::size_t pos_ = 0;
};

template <typename Char>
std::vector<std::basic_string<Char>> Split(std::basic_string_view<Char> line) {
  Tokenizer<Char> tokens(line);
  tokens.Next();  // the program itself
  std::vector<std::basic_string<Char>> arguments;
  for (auto token = tokens.Next(); !token.empty(); token = tokens.Next()) {
    arguments.push_back(std::move(token));
  }
  return arguments;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) { return Split(line); }

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) { return Split(line); }

}  // namespace zuleko::control
