// The promises of the conversation seam, checked in every world a program of
// tests brings (conversation_contract.h).
#include <string>

#include "tests/platform/conversation_contract.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::conversation_contract {
namespace {

using testing::Cp;

bool Holds(const std::string& seen, const std::string& part) {
  return seen.find(part) != std::string::npos;
}

TEST_P(ConversationContract, AQuestionIsAnsweredAsTheUserAnswers) {
  const std::string list_text = Cp("c:\\m\\vesna.mp3=c:\\m\\Весна.mp3\r\n");
  const RenameQuestion question{
      Cp("Переименовать?"), list_text, Cp("Переименовать? (да/нет): "), {}, "", {}};
  world_->AnswerNext(true);
  EXPECT_TRUE(conversation().AskToRename(question));
  world_->AnswerNext(false);
  EXPECT_FALSE(conversation().AskToRename(question));
  EXPECT_FALSE(conversation().AskToRename(question)) << "no answer at all is No";
  EXPECT_TRUE(Holds(world_->Seen(), Cp("c:\\m\\vesna.mp3=c:\\m\\Весна.mp3")));
}

TEST_P(ConversationContract, OnlyAQuestionBoxSaysYes) {
  world_->AnswerNext(true);
  EXPECT_FALSE(conversation().ShowBox(Cp("Нечего переименовывать!"), "ZuLeKo", BoxKind::kWarning));
  EXPECT_TRUE(conversation().ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_TRUE(Holds(world_->Seen(), Cp("Нечего переименовывать!")));
}

TEST_P(ConversationContract, TheOutcomeShowsEveryFailure) {
  conversation().ReportOutcome(Cp("Переименовано файлов: 1 из 2."),
                               {Cp("Не переименован: a -> b (новое имя уже занято)")});
  const std::string seen = world_->Seen();
  EXPECT_TRUE(Holds(seen, Cp("Не переименован: a -> b (новое имя уже занято)")));
}

TEST_P(ConversationContract, ABoxThatCannotBeShownGivesNoAnswer) {
  if (!world_->MakeBoxesFail()) GTEST_SKIP() << "every box here is shown somewhere";
  world_->AnswerNext(true);
  EXPECT_THROW(conversation().ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion),
               BoxError);
}

TEST_P(ConversationContract, HasTheHelpTexts) {
  EXPECT_EQ(conversation().LoadHelpText(65287).size(), 416u);
  EXPECT_EQ(conversation().LoadHelpText(65288).size(), 701u);
  EXPECT_FALSE(conversation().LoadHelpText(65289).empty());
  EXPECT_EQ(conversation().LoadHelpText(1), "");
}

}  // namespace
}  // namespace zuleko::platform::conversation_contract
