// The promises of the conversation seam as one suite of tests, written once
// (conversation_contract_suite.cc) and run against the in-memory fake and the
// POSIX terminal conversation in the unit tests, so that what the fake
// answers and records is what a real conversation does.
#ifndef ZULEKO_TESTS_PLATFORM_CONVERSATION_CONTRACT_H_
#define ZULEKO_TESTS_PLATFORM_CONVERSATION_CONTRACT_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/conversation.h"
#include "tests/platform/world_kind.h"

namespace zuleko::platform::conversation_contract {

// One conversation and a user on its other side.
class World {
 public:
  virtual ~World() = default;
  virtual Conversation& conversation() = 0;
  // The user's answer to the next question.
  virtual void AnswerNext(bool yes) = 0;
  // Everything the user has been shown so far, as CP1251 text.
  virtual std::string Seen() const = 0;
  // Makes every box from now on fail to show; false where this conversation
  // never fails to show one (it falls back to a stream).
  virtual bool MakeBoxesFail() = 0;
};

using WorldKind = platform::WorldKind<World>;
using platform::WorldName;

class ConversationContract : public ::testing::TestWithParam<WorldKind> {
 protected:
  void SetUp() override { world_ = GetParam().make(); }
  Conversation& conversation() { return world_->conversation(); }
  std::unique_ptr<World> world_;
};

}  // namespace zuleko::platform::conversation_contract

#endif  // ZULEKO_TESTS_PLATFORM_CONVERSATION_CONTRACT_H_
