/*
 * Checks the lookups by name that the engine offers: component fields, messages and delayed calls,
 * resources by path, and keys. The fixture registers the fields and methods of Settable once, and
 * the tests then reach them only through strings. Delayed calls, async loads and key edges advance
 * only when Loop runs frames, so those tests step the loop between checks.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Methods.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Has one field for each value type the registry test sets, plus counters that show which methods
// were called on which instance.
class Settable : public Component {
 public:
  bool on = false;
  float speed = 0;
  int count = 0;
  Vector3 offset;
  int pings = 0;
  void Ping() { ++pings; }
  void Add(int n) { count += n; }
};

struct Record : Object {
  int value = 7;
};
// Differs from Record only in type, which is what lets the resource test ask for the wrong one.
struct OtherRecord : Object {};

class RegistryTest : public test::EngineTest {
 protected:
  // Runs once before the first test of the suite, so the registrations must not depend on any
  // object made in a single test.
  static void SetUpTestSuite() {
    FieldRegistry::Register<Settable>("Settable", "on", &Settable::on);
    FieldRegistry::Register<Settable>("Settable", "speed", &Settable::speed);
    FieldRegistry::Register<Settable>("Settable", "count", &Settable::count);
    FieldRegistry::Register<Settable>("Settable", "offset", &Settable::offset);
    Methods::Register<Settable>("Ping", &Settable::Ping);
    Methods::Register<Settable>("Add", &Settable::Add);
  }
};

TEST_F(RegistryTest, FieldsSetByNameAndBadEntriesSkipped) {
  auto* g = GameObject::Create("G");
  auto* s = g->AddComponent<Settable>();
  EXPECT_TRUE(FieldRegistry::Apply(*g, "Settable", "on", FieldValue(true)));
  EXPECT_TRUE(FieldRegistry::Apply(*g, "Settable", "speed", FieldValue(2.5f)));
  EXPECT_TRUE(FieldRegistry::Apply(*g, "Settable", "offset", FieldValue(Vector3(1, 2, 3))));
  EXPECT_TRUE(s->on);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_EQ(s->offset, Vector3(1, 2, 3));

  // A fraction is refused for an int field instead of being cut to 1, so count keeps its old
  // value.
  EXPECT_FALSE(FieldRegistry::Apply(*g, "Settable", "count", FieldValue(1.5f))) << "mistyped";
  EXPECT_FALSE(FieldRegistry::Apply(*g, "Settable", "missing", FieldValue(1)));
  EXPECT_FALSE(FieldRegistry::Apply(*g, "Nothing", "count", FieldValue(1)));
  auto* bare = GameObject::Create("Bare");
  EXPECT_FALSE(FieldRegistry::Apply(*bare, "Settable", "count", FieldValue(1)));
  EXPECT_EQ(s->count, 0);
  // Each of the four refused calls logs one warning: wrong type, unknown field, unknown component,
  // and an object without that component.
  EXPECT_EQ(log.Count(LogType::Warning), 4);
}

TEST_F(RegistryTest, MessagesAndDelayedCallsWithCancel) {
  auto* root = GameObject::Create("Root");
  auto* s = root->AddComponent<Settable>();
  auto* child = GameObject::Create("Child", root->transform())->AddComponent<Settable>();
  EXPECT_TRUE(root->SendMessage("Ping"));
  // A broadcast also reaches children, whereas SendMessage stays on its own object. That is why
  // the child below has a count of 3 but no pings.
  EXPECT_TRUE(root->BroadcastMessage("Add", 3));
  EXPECT_FALSE(root->SendMessage("Unknown"));
  EXPECT_EQ(s->pings, 1);
  EXPECT_EQ(child->pings, 0);
  EXPECT_EQ(child->count, 3);

  s->Invoke("Ping", 0.5f);
  child->Invoke("Ping", 0.5f);
  EXPECT_TRUE(s->IsInvoking("Ping"));
  // Cancelling concerns this one component; the call of the same name on the parent stays pending.
  child->CancelInvoke("Ping");
  Loop::RunFor(0.4f);
  EXPECT_EQ(s->pings, 1);
  // Brings the total to 0.6 s, past the delay of 0.5 s.
  Loop::RunFor(0.2f);
  EXPECT_EQ(s->pings, 2);
  EXPECT_EQ(child->pings, 0);

  s->InvokeRepeating("Ping", 0.f, 0.25f);
  Loop::RunFor(0.9f);  // calls at 0, 0.25, 0.5 and 0.75 s
  EXPECT_EQ(s->pings, 2 + 4);
  // The repeating call is still scheduled here, so the loop has to drop it without touching the
  // destroyed component.
  Destroy(s);
  Loop::RunFor(1.0f);
  EXPECT_EQ(log.Count(LogType::Error), 0) << "a destroyed component's calls are dropped";
}

TEST_F(RegistryTest, ResourcesByPathAndType) {
  // b is registered before a on purpose of order: LoadAll below must return them sorted by name,
  // not in order of registration.
  Resources::RegisterRecord<Record>("Data/b", [] { return std::make_shared<Record>(); });
  Resources::RegisterRecord<Record>("Data/a", [] { return std::make_shared<Record>(); });
  Resources::RegisterRecord<OtherRecord>("Data/c", [] { return std::make_shared<OtherRecord>(); });
  Resources::RegisterRecord<Record>("Elsewhere/d", [] { return std::make_shared<Record>(); });
  ASSERT_TRUE(Resources::Load<Record>("Data/a"));
  EXPECT_EQ(Resources::Load<Record>("Data/a"), Resources::Load<Record>("Data/a")) << "loaded once, shared";
  // The name comes from the last part of the path.
  EXPECT_EQ(Resources::Load<Record>("Data/a")->name(), "a");
  EXPECT_FALSE(Resources::Load<OtherRecord>("Data/a")) << "wrong type gives none";
  EXPECT_FALSE(Resources::Load<Record>("Data/zz"));
  auto all = Resources::LoadAll<Record>("Data");
  // Data/c is left out for its type and Elsewhere/d for its folder.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "a");
  EXPECT_EQ(all[1]->name(), "b");

  // The request comes back unfinished even though the record is available at once, so callers must
  // wait for the operation before reading the asset.
  auto req = Resources::LoadAsync("Data/b");
  EXPECT_FALSE(req->operation->isDone());
  Loop::StepFrame(0.01f);
  Loop::StepFrame(0.01f);
  EXPECT_TRUE(req->operation->isDone());
  EXPECT_TRUE(std::dynamic_pointer_cast<Record>(req->asset));
}

TEST_F(RegistryTest, KeyEdgesTakenPerFrame) {
  // A key change shows up as an edge in the next frame stepped, and the edge lasts for that frame
  // only while GetKey stays true.
  Input::SetKey(KeyCode::Space, true);
  Loop::StepFrame(0.01f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Loop::StepFrame(0.01f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  Input::SetKey(KeyCode::Space, false);
  Loop::StepFrame(0.01f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_EQ(KeyCodeFromName("LeftArrow"), KeyCode::LeftArrow);
  // An unknown name maps to None and does not throw.
  EXPECT_EQ(KeyCodeFromName("warp"), KeyCode::None);
}

}  // namespace
}  // namespace engine
