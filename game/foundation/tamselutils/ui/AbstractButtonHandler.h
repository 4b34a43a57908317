#pragma once
// Pluggable click handlers run by a button view, and the optional interfaces a handler may have.
namespace Tamsel::Utils::Common {

class IInitable {
 public:
  virtual ~IInitable() = default;
  virtual void Initialize() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Tamsel::Utils::Common

namespace Tamsel::Utils::UI {

class AbstractButtonHandler {
 public:
  virtual ~AbstractButtonHandler() = default;
  virtual void OnButtonClickedHandler() = 0;
};

}  // namespace Tamsel::Utils::UI
