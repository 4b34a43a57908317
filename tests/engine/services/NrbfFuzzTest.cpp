// Bounded, seeded mutation run over the record reader: damaged streams must be rejected or read,
// never crash or allocate without limit. Sanitizers make any slip visible.
#include <gtest/gtest.h>

#include <random>

#include "engine/services/Base64.h"
#include "engine/services/Nrbf.h"

namespace engine::nrbf {
namespace {

// Mixes strings, a float, booleans, nested classes and an array, so that random edits land in many
// kinds of record.
ClassObject Seed() {
  auto items = std::make_shared<ArrayObject>();
  items->elementType = TypeSpec::UserClass("R+C");
  for (int i = 0; i < 5; ++i) {
    auto c = std::make_shared<ClassObject>();
    c->name = "R+C";
    c->members = {{"name", TypeSpec::String(), std::string("car") + char('0' + i)},
                  {"opened", TypeSpec::Prim(PrimitiveType::Boolean), i % 2 == 0}};
    items->items.emplace_back(c);
  }
  // Adds three null slots after the five cars, which puts nulls in the stream as well.
  items->items.resize(8);
  ClassObject root;
  root.name = "R";
  root.members = {{"n", TypeSpec::String(), std::string("name")},
                  {"m", TypeSpec::Prim(PrimitiveType::Single), 3.f},
                  {"l", TypeSpec::UserClass("R+C[]"), items}};
  return root;
}

TEST(NrbfFuzz, MutatedStreamsNeverCrashTheReader) {
  const std::vector<uint8_t> seed = Write(Seed(), "Lib");
  ASSERT_TRUE(Read(seed).root);
  // A fixed seed makes the same streams on each run, so a failing round can be repeated.
  std::mt19937 rng(20240601);
  for (int round = 0; round < 20000; ++round) {
    std::vector<uint8_t> b = seed;
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // Chosen anew for each edit, since an earlier insert or erase changes the size.
      size_t at = rng() % b.size();
      switch (rng() % 4) {
        case 0: b[at] = static_cast<uint8_t>(rng()); break;
        case 1: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
        case 2: b.erase(b.begin() + static_cast<long>(at)); break;
        default: b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
      }
      // Keeps the next `rng() % b.size()` from dividing by zero after an erase.
      if (b.empty()) b.push_back(0);
    }
    auto r = Read(b);
    // An edit may leave a valid stream, for example by changing a letter in a name, so acceptance
    // is allowed; a rejection must give a reason.
    if (!r.root) {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

TEST(NrbfFuzz, RandomTextNeverCrashesTheBase64Decoder) {
  std::mt19937 rng(7);
  // The last three characters lie outside the Base64 alphabet, and lengths run from 0 to 23, so
  // both valid and invalid text turn up.
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=|!\n";
  for (int round = 0; round < 20000; ++round) {
    std::string t(rng() % 24, 'A');
    for (auto& c : t) c = chars[rng() % chars.size()];
    auto d = Base64Decode(t);
    if (d) {
      EXPECT_EQ(Base64Encode(*d), t);  // only canonical text is accepted
    }
  }
}

}  // namespace
}  // namespace engine::nrbf
