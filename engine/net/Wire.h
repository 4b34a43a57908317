#pragma once
// The room protocol on the wire: one MessagePack array per packet, [op, fields...]. The writer packs
// messages; the reader checks every field for type and size before anything trusts it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Properties.h"
#include "engine/net/RoomTypes.h"
#include "engine/net/Value.h"

namespace engine::net {

// One decoded item of a packet (opaque outside the codec).
struct WireNode;

// ENet channels.
enum Channel : uint8_t { kControlChannel = 0, kMessageChannel = 1, kStateChannel = 2, kChannelCount = 3 };

enum class Op : uint8_t {
  // client to server
  Hello = 1,
  JoinLobby,
  LeaveLobby,
  CreateOrJoin,
  Join,
  Rejoin,
  Leave,
  SetRoom,
  SetMaster,
  RaiseEvent,
  Rpc,
  Instantiate,
  Destroy,
  State,
  SetNickname,
  // server to client
  Welcome = 100,
  LobbyJoined,
  LobbyLeft,
  RoomList,
  JoinedRoom,
  OpFailed,
  PlayerEntered,
  PlayerLeft,
  MasterSwitched,
  RoomUpdated,
  Event,
  RpcCall,
  Instantiated,
  Destroyed,
  StateUpdate,
  LeftRoom,
};

// Which request a failure answers.
enum class FailedOp : uint8_t { Join = 0, Create = 1, JoinRandom = 2 };

// Bounds on everything a peer sends.
namespace limits {
inline constexpr size_t kPacket = 8192;
inline constexpr size_t kNickname = 24;
inline constexpr size_t kRoomName = 32;
inline constexpr size_t kVersion = 32;
inline constexpr size_t kPropertyCount = 16;
inline constexpr size_t kPropertyKey = 16;
inline constexpr size_t kPropertyValue = 64;
inline constexpr int kMaxPlayers = 16;
inline constexpr size_t kMethod = 64;
inline constexpr size_t kResource = 64;
inline constexpr size_t kValueItems = 64;  // per array
inline constexpr int kValueDepth = 3;
inline constexpr size_t kText = 512;       // any text inside a payload
inline constexpr size_t kState = 512;
inline constexpr size_t kRoomCache = 256;  // cached events and objects per room
}  // namespace limits

// View ids carry their creator: actor * kViewIdsPerActor + n.
inline constexpr int kViewIdsPerActor = 100000;

using Bytes = std::vector<uint8_t>;
using Vec3 = std::array<float, 3>;
using Quat = std::array<float, 4>;

class Writer {
 public:
  Writer(Op op, size_t fieldCount);
  ~Writer();
  Writer& Int(int64_t v);
  Writer& Bool(bool v);
  Writer& Float(float v);
  Writer& Str(const std::string& v);
  Writer& Bin(const Bytes& v);
  Writer& Val(const Value& v);
  Writer& Props(const Properties& p);
  Writer& Strs(const std::vector<std::string>& v);
  Writer& Floats(const float* v, size_t n);
  Writer& Array(size_t n);  // the next n items form an array
  Writer& Nil();
  Bytes Take();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A decoded packet. Every getter checks type and bound and returns false on a mismatch.
class Reader {
 public:
  Reader();
  ~Reader();
  // False for anything that is not a bounded MessagePack array starting with an op byte.
  bool Parse(const uint8_t* data, size_t size);
  Op op() const { return op_; }
  size_t fieldCount() const { return fields_; }  // after the op

  bool Int(size_t i, int64_t lo, int64_t hi, int64_t* out) const;
  bool Int(size_t i, int lo, int hi, int* out) const;
  bool Bool(size_t i, bool* out) const;
  bool Float(size_t i, float* out) const;  // integers read as floats too
  bool Str(size_t i, size_t maxLen, std::string* out) const;
  bool Bin(size_t i, size_t maxLen, Bytes* out) const;
  bool Val(size_t i, Value* out) const;  // bounded depth, items and text
  bool Props(size_t i, Properties* out) const;
  bool Strs(size_t i, size_t maxCount, size_t maxLen, std::vector<std::string>* out) const;
  bool Floats(size_t i, float* out, size_t n) const;
  bool IsNil(size_t i) const;
  // The raw field, for nested arrays.
  const WireNode* Field(size_t i) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Op op_ = Op::Hello;
  size_t fields_ = 0;
};

// Field readers on a raw object (used inside nested arrays).
namespace wire {
bool ReadInt(const WireNode& o, int64_t lo, int64_t hi, int64_t* out);
bool ReadBool(const WireNode& o, bool* out);
bool ReadStr(const WireNode& o, size_t maxLen, std::string* out);
bool ReadProps(const WireNode& o, Properties* out);
bool ReadValue(const WireNode& o, int depth, Value* out);
size_t ArraySize(const WireNode& o);  // 0 when not an array
const WireNode& ArrayItem(const WireNode& o, size_t i);
}  // namespace wire

// Text from a peer: UTF-8 kept, control characters dropped, cut to maxLen bytes on a character boundary.
std::string CleanText(const std::string& text, size_t maxLen);

}  // namespace engine::net
