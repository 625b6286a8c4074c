#include "runtime/backends/memory/memory_lifecycle.h"

namespace er {

// Handlers are copied before they run: a handler may subscribe a replacement for itself.

void MemoryLifecycle::activate() {
  inFront_ = true;
  if (std::function<void()> handler = onActivate_) handler();
}

void MemoryLifecycle::deactivate() {
  inFront_ = false;
  if (std::function<void()> handler = onDeactivate_) handler();
}

void MemoryLifecycle::key(int code) {
  if (std::function<void(int)> handler = onKey_) handler(code);
}

void MemoryLifecycle::onInvoke(std::function<void()> handler) {
  onInvoke_ = std::move(handler);
  invoke();
}

void MemoryLifecycle::invoke() {
  if (std::function<void()> handler = onInvoke_) handler();
}

}  // namespace er
