#pragma once
// ENet's process-wide initialisation, counted so servers and clients can come and go in any order.
namespace engine::net {

class EnetLibrary {
 public:
  static bool Acquire();
  static void Release();
};

}  // namespace engine::net
