#pragma once
// Tells a module when the engine's runtime was torn down (Loop::Reset) and built afresh, so the module
// can drop its recorded state and add its loop hooks again (the hooks live in the runtime).
namespace engine {

class RuntimeEpoch {
 public:
  // True on the first call and on the first call after each reset of the runtime.
  bool Renewed();

 private:
  long seen_ = 0;
};

}  // namespace engine
