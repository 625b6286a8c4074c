#pragma once
// The document class on the root: it holds the run fields (which the save stores and the driver reads as
// `Ads.FIELD`), its fifteen frame scripts are the screens of the game, and it answers what clips call on
// the root by name. Everything else a behaviour uses it is handed when it is built (`Context`).
#include "runtime/clip.h"
#include "shell/context.h"
#include "state/run_fields.h"

namespace er {

class Ads : public Behaviour, public RunFields {
 public:
  Ads(Clip& root, Context& context);
  void* asKind(const void* tag) override { return tag == &kKindTag<Ads> ? this : Behaviour::asKind(tag); }

  // --- what clips call on the root by name ---
  void EnabledFunc() { context_.EnabledFunc(); }
  void DisabledFunc() { context_.DisabledFunc(); }
  void allremovedfuns() { context_.screens().allremovedfuns(); }

 private:
  Context& context_;
};

}  // namespace er
