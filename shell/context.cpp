#include "shell/context.h"

#include "shell/names.h"

namespace er {

// The focus that the keys move is said as it lands, after whatever the same step began to say.
Context::Context(Game& game) : game_(game) {
  keys_.onFocusChange = [this](const Clip* focused) { narration_.sayAfter(focused ? nameOf(*focused) : ""); };
}

}  // namespace er
