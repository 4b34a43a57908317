/*
 * Checks which of an event's handlers run when an owner is destroyed, when the list changes in the
 * middle of a raise, and when the runtime is reset under a static event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class EventTest : public EngineTest {};

TEST_F(EventTest, HandlerBoundToAnOwnerGoesWhenTheOwnerIsDestroyed) {
  Event<int> e;
  std::vector<std::string> heard;
  GameObject* owner = GameObject::Create("Listener");
  e.Add(owner, [&](int v) { heard.push_back("owned " + std::to_string(v)); });
  e.Add([&](int v) { heard.push_back("free " + std::to_string(v)); });
  e(1);
  Destroy(owner);  // dead at once, freed at the end of the frame
  EXPECT_EQ(e.Count(), 1);
  e(2);
  Frames(1);
  e(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"owned 1", "free 1", "free 2", "free 3"}));
}

TEST_F(EventTest, OwnerDestroyedByAnEarlierHandlerIsSkippedInTheSameRaise) {
  Event<> e;
  GameObject* owner = GameObject::Create("Listener");
  int late = 0;
  e.Add([&] { Destroy(owner); });
  e.Add(owner, [&] { ++late; });
  // Handlers run in the order they were added, so the owner is already dead when its own handler's
  // turn comes.
  e();
  EXPECT_EQ(late, 0);
}

TEST_F(EventTest, HandlersAddedOrRemovedWhileRaisingCountFromTheNextRaise) {
  Event<> e;
  int first = 0, added = 0;
  int id = 0;
  // The handler captures `id` by reference because Add returns it only after the lambda is made;
  // by the first raise it holds the handler's own number, and the handler can remove itself while
  // running.
  id = e.Add([&] {
    ++first;
    e.Remove(id);
    e.Add([&] { ++added; });
  });
  e();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 0);
  e();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 1);
}

TEST_F(EventTest, AHandlerOfAnOwnerFromAnEarlierRuntimeNeverRuns) {
  static Event<> longLived;  // a static event outlives the runtime that made its subscribers
  int calls = 0;
  longLived.Add(GameObject::Create("Old"), [&] { ++calls; });
  Loop::Reset();
  longLived();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(longLived.Count(), 0);
}

}  // namespace
}  // namespace engine::test
