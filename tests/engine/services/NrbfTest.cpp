/*
 * Checks that a graph of ClassObject and ArrayObject values survives Write and Read, that the
 * written bytes match a fixed layout, and that damaged streams are refused. Car and Sample build
 * the graphs, while Header and the vector operator+ join small hand-made streams for the rejection
 * table. A null root in the result means rejection, so tests assert on it before following any
 * pointer. The last test sends the same sample through the text form of RecordCodec.
 */
#include "engine/services/Nrbf.h"

#include <gtest/gtest.h>

#include "engine/services/RecordCodec.h"

namespace engine::nrbf {
namespace {

std::shared_ptr<ClassObject> Car(std::string name, bool opened) {
  auto c = std::make_shared<ClassObject>();
  c->name = "Garage+Car";
  c->members = {{"name", TypeSpec::String(), std::move(name)},
                {"opened", TypeSpec::Prim(PrimitiveType::Boolean), opened}};
  return c;
}

// A record shaped like our profile: strings, floats, and a generic list of nested class records.
ClassObject Sample(int cars, int capacity) {
  const std::string listName = "System.Collections.Generic.List`1[[Garage+Car, Lib]]";
  auto items = std::make_shared<ArrayObject>();
  items->elementType = TypeSpec::UserClass("Garage+Car");
  // Slots from `cars` up to `capacity` are null, as in a list with spare room: Sample(3, 4) gives
  // three cars and one null, with _size 3.
  for (int i = 0; i < capacity; ++i)
    items->items.push_back(i < cars ? Value{Car("car" + std::to_string(i), i % 3 == 0)} : Value{});
  auto list = std::make_shared<ClassObject>();
  list->name = listName;
  // The list is marked as a system class while Garage and its cars are not, so one graph covers
  // both kinds of class.
  list->system = true;
  list->members = {{"_items", TypeSpec::UserClass("Garage+Car[]"), items},
                   {"_size", TypeSpec::Prim(PrimitiveType::Int32), int32_t{cars}},
                   {"_version", TypeSpec::Prim(PrimitiveType::Int32), int32_t{cars}}};
  ClassObject root;
  root.name = "Garage";
  // Title takes more bytes in UTF-8 than it has characters, so a length counted in characters
  // would cut it short. Big does not fit in 32 bits, and 12.5 is exact in binary, which allows
  // plain equality after reading.
  root.members = {{"Title", TypeSpec::String(), std::string("Пётр \"|\" ✓")},
                  {"Home", TypeSpec::String(), Value{}},
                  {"Money", TypeSpec::Prim(PrimitiveType::Single), 12.5f},
                  {"Big", TypeSpec::Prim(PrimitiveType::Int64), int64_t{-5'000'000'000}},
                  {"Cars", TypeSpec::SystemClass(listName), list}};
  return root;
}

TEST(Nrbf, WrittenGraphReadsBack) {
  // The pairs vary the trailing nulls: none for {0, 0}, three for {1, 4}, one for {3, 4} and {31,
  // 32}, and 267 for {33, 300}, too many for a run count held in one byte.
  for (auto [cars, capacity] : {std::pair{0, 0}, {1, 4}, {3, 4}, {31, 32}, {33, 300}}) {
    ClassObject root = Sample(cars, capacity);
    auto read = Read(Write(root, "Lib"));
    ASSERT_TRUE(read.root) << read.error;
    EXPECT_EQ(read.root->name, "Garage");
    EXPECT_EQ(std::get<std::string>(read.root->Find("Title")->value), "Пётр \"|\" ✓");
    // A null string must come back as monostate, distinct from a string of length zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(read.root->Find("Home")->value));
    EXPECT_EQ(std::get<float>(read.root->Find("Money")->value), 12.5f);
    EXPECT_EQ(std::get<int64_t>(read.root->Find("Big")->value), -5'000'000'000);
    auto list = std::get<std::shared_ptr<ClassObject>>(read.root->Find("Cars")->value);
    EXPECT_TRUE(list->system);
    EXPECT_EQ(std::get<int32_t>(list->Find("_size")->value), cars);
    auto items = std::get<std::shared_ptr<ArrayObject>>(list->Find("_items")->value);
    ASSERT_EQ(items->items.size(), static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) {
      if (i >= cars) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(items->items[i]));
        continue;
      }
      auto car = std::get<std::shared_ptr<ClassObject>>(items->items[i]);
      EXPECT_EQ(car->name, "Garage+Car");
      EXPECT_EQ(std::get<std::string>(car->Find("name")->value), "car" + std::to_string(i));
      EXPECT_EQ(std::get<bool>(car->Find("opened")->value), i % 3 == 0);
    }
  }
}

TEST(Nrbf, LaysOutRecordsAsTheStandardSerialiser) {
  ClassObject root;
  root.name = "A";
  root.members = {{"s", TypeSpec::String(), std::string("hi")}, {"n", TypeSpec::Prim(PrimitiveType::Int32), 7}};
  // A round trip would still pass if writer and reader shared a mistake, so these bytes pin the
  // writer on its own. Ids are part of the check: the root is 1, the library 2 and the string 3.
  std::vector<uint8_t> expected = {
      0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header: root 1, version 1.0
      0x0C, 2, 0, 0, 0, 1, 'L',                                          // library 2 "L"
      0x05, 1, 0, 0, 0, 1, 'A', 2, 0, 0, 0, 1, 's', 1, 'n', 1, 0, 8, 2, 0, 0, 0,  // class A, members, types
      0x06, 3, 0, 0, 0, 2, 'h', 'i',                                     // string object 3
      7, 0, 0, 0,                                                        // n
      0x0B};
  EXPECT_EQ(Write(root, "L"), expected);
}

TEST(Nrbf, RejectsEveryTruncation) {
  auto bytes = Write(Sample(3, 4), "Lib");
  // Runs from the empty stream to one byte short of the whole, so a stream that lacks nothing but
  // its end record must be refused too.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_FALSE(Read(cut).root) << n;
  }
}

// Streams that are well formed up to one bad field.
std::vector<uint8_t> Header(int32_t root = 1) {
  // Appends four 32-bit values, lowest byte first, giving 17 bytes in all. The cast to unsigned
  // makes the shift of -1 yield four 0xFF bytes. A root id other than 1 points at an object the
  // stream does not hold.
  std::vector<uint8_t> b = {0x00};
  for (int32_t v : {root, -1, 1, 0})
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return b;
}
// Takes `a` by value, so a chain of + extends its own copy and the shared `lib` and `classA`
// pieces stay unchanged between cases.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Nrbf, RejectsMalformedStreams) {
  // Declares library 2, the id that classA ends with; leaving this piece out makes the undeclared
  // library case.
  const std::vector<uint8_t> lib = {0x0C, 2, 0, 0, 0, 1, 'L'};
  // Class "A" with one member "r" of type Object, the value record follows.
  const std::vector<uint8_t> classA = {0x05, 1, 0, 0, 0, 1, 'A', 1, 0, 0, 0, 1, 'r', 2, 2, 0, 0, 0};
  // A case differs from a readable stream in the field its label names. In "cycle" the member
  // refers to id 1, the object that holds it. "huge array length" claims 2,147,483,647 items in a
  // stream of a few dozen bytes, so the claim must be checked before memory is reserved for it.
  // "null run past the array" puts a run of 3 into an array of 2.
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"no header", {0x0B}},
      {"wrong version", std::vector<uint8_t>{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0x0B}},
      {"root missing", Header(5) + lib + classA + std::vector<uint8_t>{0x0A, 0x0B}},
      {"reference to nothing", Header() + lib + classA + std::vector<uint8_t>{0x09, 9, 0, 0, 0, 0x0B}},
      {"cycle", Header() + lib + classA + std::vector<uint8_t>{0x09, 1, 0, 0, 0, 0x0B}},
      {"duplicate id", Header() + lib + classA + std::vector<uint8_t>{0x06, 1, 0, 0, 0, 0, 0x0B}},
      {"undeclared library", Header() + classA + std::vector<uint8_t>{0x0A, 0x0B}},
      {"huge member count", Header() + lib + std::vector<uint8_t>{0x05, 1, 0, 0, 0, 1, 'A', 0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative member count", Header() + lib + std::vector<uint8_t>{0x05, 1, 0, 0, 0, 1, 'A', 0xFF, 0xFF, 0xFF, 0xFF}},
      {"huge string length",
       Header() + lib + classA + std::vector<uint8_t>{0x06, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}},
      {"overlong length prefix",
       Header() + lib + classA + std::vector<uint8_t>{0x06, 3, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x0B}},
      {"huge array length",
       Header() + lib + classA +
           std::vector<uint8_t>{0x09, 3, 0, 0, 0, 0x07, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 2, 0x0B}},
      {"null run past the array",
       Header() + lib + classA +
           std::vector<uint8_t>{0x09, 3, 0, 0, 0, 0x07, 3, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0x0D, 3, 0x0B}},
      {"unknown record", Header() + lib + classA + std::vector<uint8_t>{0x15, 0x0B}},
      {"trailing data", Header() + lib + classA + std::vector<uint8_t>{0x0A, 0x0B, 0x00}},
      {"string where a class belongs",
       Header() + lib +
           std::vector<uint8_t>{0x05, 1, 0, 0, 0, 1, 'A', 1, 0, 0, 0, 1, 'r', 4, 1, 'B', 2, 0, 0, 0, 2, 0, 0, 0,
                                0x06, 3, 0, 0, 0, 1, 'x', 0x0B}},
      {"boolean out of range",
       Header() + lib + std::vector<uint8_t>{0x05, 1, 0, 0, 0, 1, 'A', 1, 0, 0, 0, 1, 'b', 0, 1, 2, 0, 0, 0, 7, 0x0B}},
      {"class with unknown metadata", Header() + std::vector<uint8_t>{0x01, 1, 0, 0, 0, 4, 0, 0, 0, 0x0B}},
  };
  for (const auto& [what, bytes] : cases) {
    auto r = Read(bytes);
    EXPECT_FALSE(r.root) << what;
    // A rejection without a message would leave the caller nothing to log, so the error text is
    // required as well as the null root.
    EXPECT_FALSE(r.error.empty()) << what;
  }
  // The same frame with a valid value reads, so the cases above fail for their own reason.
  EXPECT_TRUE(Read(Header() + lib + classA + std::vector<uint8_t>{0x0A, 0x0B}).root);
}

TEST(RecordCodec, StoredTextReadsBackAndDamageIsRejected) {
  std::string text = EncodeRecord(Sample(2, 4));
  auto back = DecodeRecord(text);
  ASSERT_TRUE(back.root) << back.error;
  EXPECT_EQ(std::get<float>(back.root->Find("Money")->value), 12.5f);

  // The space and the exclamation mark are not Base64 characters, so this fails in the text layer
  // before any record is read.
  EXPECT_FALSE(DecodeRecord("not base64!").root);
  EXPECT_FALSE(DecodeRecord("").root);
  // Flipping any character of the text must never crash the reader.
  for (size_t i = 0; i < text.size(); ++i) {
    // Starts from the intact text each time, so one character is damaged at a time and faults do
    // not add up.
    std::string damaged = text;
    // Swapping 'A' for 'B' ensures that the character really changes even where it was 'A'
    // already. The result is ignored because some changes still leave a readable record, such as a
    // different letter in a name.
    damaged[i] = damaged[i] == 'A' ? 'B' : 'A';
    (void)DecodeRecord(damaged);
  }
}

}  // namespace
}  // namespace engine::nrbf
