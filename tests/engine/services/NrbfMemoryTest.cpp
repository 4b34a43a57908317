// What a record stream may cost to read: memory linear in its size, whatever its records claim. The
// global allocator of this test program counts the live heap so a test can see the peak of one read.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "engine/services/Nrbf.h"
#include "engine/services/NrbfRecords.h"

namespace {

std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* Counted(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const size_t now = liveBytes += malloc_usable_size(p);
  size_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void Uncounted(void* p) {
  if (!p) return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return Counted(n); }
void* operator new[](size_t n) { return Counted(n); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t) noexcept { Uncounted(p); }

namespace engine::nrbf {
namespace {

using namespace detail;

// Heap the read needed above what was live before it.
size_t PeakOfRead(const std::vector<uint8_t>& bytes, bool* accepted = nullptr) {
  const size_t before = liveBytes.load();
  peakBytes = before;
  ReadResult r = Read(bytes);
  if (accepted) *accepted = r.root != nullptr;
  return peakBytes.load() - before;
}

// What any stream of that size may cost: a fixed allowance and a small multiple of its length.
size_t Allowed(size_t streamBytes) { return 256 * 1024 + 64 * streamBytes; }

struct Stream {
  std::vector<uint8_t> b;
  void U8(uint8_t v) { b.push_back(v); }
  void I32(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  void Str(const std::string& s) {
    U8(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  }
};

// A root of one object member referring to object 2, then `arrays` arrays of `slots` object slots,
// each filled by one five-byte null run; only the first one is referred to unless `allReferenced`.
std::vector<uint8_t> NullRunArrays(int arrays, int32_t slots) {
  Stream s;
  s.U8(SerializedStreamHeader);
  s.I32(1);
  s.I32(-1);
  s.I32(1);
  s.I32(0);
  s.U8(SystemClassWithMembersAndTypes);
  s.I32(1);
  s.Str("R");
  s.I32(1);
  s.Str("a");
  s.U8(static_cast<uint8_t>(BinaryType::Object));
  s.U8(MemberReference);
  s.I32(2);
  for (int i = 0; i < arrays; ++i) {
    s.U8(BinaryArray);
    s.I32(2 + i);
    s.U8(0);
    s.I32(1);
    s.I32(slots);
    s.U8(static_cast<uint8_t>(BinaryType::Object));
    s.U8(ObjectNullMultiple);
    s.I32(slots);
  }
  s.U8(MessageEnd);
  return s.b;
}

TEST(NrbfMemory, NullRunsCannotBuyMemoryBeyondTheStreamSize) {
  // The hand-made case: a 20-byte array record claiming 65,536 null slots, many times over.
  for (int arrays : {1, 2, 100, 2000}) {
    const auto bytes = NullRunArrays(arrays, 1 << 16);
    bool accepted = true;
    const size_t peak = PeakOfRead(bytes, &accepted);
    EXPECT_FALSE(accepted) << arrays;
    EXPECT_LE(peak, Allowed(bytes.size())) << arrays << " arrays";
  }
}

TEST(NrbfMemory, RecordsThatNothingRefersToAreRejected) {
  const auto one = NullRunArrays(1, 8);
  ASSERT_TRUE(Read(one).root) << Read(one).error;
  const auto r = Read(NullRunArrays(3, 8));
  EXPECT_FALSE(r.root);
  EXPECT_EQ(r.error, "stream holds records that nothing refers to");
}

TEST(NrbfMemory, ARealProfileReadsWithinTheAllowance) {
  // Shaped like the saved profile: a list of 64 slots holding 40 car records.
  auto items = std::make_shared<ArrayObject>();
  items->elementType = TypeSpec::UserClass("SavedValues+Car");
  for (int i = 0; i < 64; ++i) {
    if (i >= 40) {
      items->items.emplace_back();
      continue;
    }
    auto c = std::make_shared<ClassObject>();
    c->name = "SavedValues+Car";
    c->members = {{"name", TypeSpec::String(), "CAR" + std::to_string(i)},
                  {"opened", TypeSpec::Prim(PrimitiveType::Boolean), i % 2 == 0}};
    items->items.emplace_back(c);
  }
  ClassObject root;
  root.name = "SavedValues";
  root.members = {{"PlayerName", TypeSpec::String(), std::string("PLAYER")},
                  {"savedCars", TypeSpec::UserClass("SavedValues+Car[]"), items}};
  const auto bytes = Write(root, "Game");
  bool accepted = false;
  EXPECT_LE(PeakOfRead(bytes, &accepted), Allowed(bytes.size()));
  EXPECT_TRUE(accepted);
}

TEST(NrbfMemory, MutatedStreamsStayWithinTheAllowance) {
  // Seeds that packs many values into few bytes: null runs, shared strings and shared class metadata.
  std::vector<std::vector<uint8_t>> seeds = {NullRunArrays(1, 1 << 16), NullRunArrays(40, 1 << 16)};
  {
    Stream s;  // one long string referred to from every slot of an array
    for (uint8_t v : NullRunArrays(0, 0)) s.U8(v);
    s.b.pop_back();
    s.U8(BinaryArray);
    s.I32(2);
    s.U8(0);
    s.I32(1);
    s.I32(4000);
    s.U8(static_cast<uint8_t>(BinaryType::String));
    s.U8(BinaryObjectString);
    s.I32(3);
    s.U8(0x80 | 0x7F);
    s.U8(0x07);
    s.b.insert(s.b.end(), 1023, 'x');
    for (int i = 1; i < 4000; ++i) {
      s.U8(MemberReference);
      s.I32(3);
    }
    s.U8(MessageEnd);
    seeds.push_back(s.b);
  }
  std::mt19937 rng(99);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> b = seeds[rng() % seeds.size()];
    const int edits = static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % b.size();
      switch (rng() % 3) {
        case 0: b[at] = static_cast<uint8_t>(rng()); break;
        case 1: b.erase(b.begin() + static_cast<long>(at)); break;
        default: b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
      }
      if (b.empty()) b.push_back(0);
    }
    const size_t peak = PeakOfRead(b);
    ASSERT_LE(peak, Allowed(b.size())) << "round " << round << ", " << b.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine::nrbf
