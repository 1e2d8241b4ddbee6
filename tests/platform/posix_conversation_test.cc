#include "platform/posix/conversation/posix_conversation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/posix/conversation/terminal_boxes.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;

class PosixConversationTest : public ::testing::Test {
 protected:
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  PosixConversation conversation_{in_, out_, err_};
};

TEST(IsYesAnswer, AcceptsYesInEitherLanguageAndAnyCase) {
  for (const char* yes : {"y", "Y", "yes", "YES", "д", "Д", "да", "ДА", "Да", " y \r"}) {
    EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  }
  for (const char* no : {"", "n", "no", "нет", "yess", "ye", "д а", "\xFF"}) {
    EXPECT_FALSE(IsYesAnswer(no)) << no;
  }
}

TEST_F(PosixConversationTest, BoxesGoToTheirStreamsAsUtf8Lines) {
  EXPECT_FALSE(
      conversation_.ShowBox(Cp("строка 1\r\nстрока 2"), Cp("Заголовок"), BoxKind::kInformation));
  EXPECT_FALSE(conversation_.ShowBox("careful", "ZuLeKo v0.2", BoxKind::kWarning));
  EXPECT_EQ(out_.str(), "Заголовок\nстрока 1\nстрока 2\n");
  EXPECT_EQ(err_.str(), "ZuLeKo v0.2\ncareful\n");
}

TEST_F(PosixConversationTest, AQuestionReadsOneLineAndTheEndOfInputMeansNo) {
  in_.str("да\nn\n");
  EXPECT_TRUE(conversation_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_FALSE(conversation_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_FALSE(conversation_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_EQ(out_.str(), "Переименовать?\na=b\nПереименовать?\na=b\nПереименовать?\na=b\n");
}

}  // namespace
}  // namespace zuleko::platform
