#pragma once
// Registration of the shell's clip classes with the stage.
#include "runtime/stage.h"

namespace er {

class Context;

void registerLoader(Stage& stage, Context& ctx);
void registerDoors(Stage& stage, Context& ctx);
void registerGateClips(Stage& stage, Context& ctx);
void registerBreakOverlay(Stage& stage, Context& ctx);
void registerMenuClips(Stage& stage, Context& ctx);
void registerSpeechSwitch(Stage& stage, Context& ctx);
void registerNoticeClips(Stage& stage, Context& ctx);

// Every clip class of the shell but the root's: the document class `Ads` is registered by the assembly
// in app/, which makes the context with the parts that live above the shell. Each behaviour is handed
// `ctx` when it is built.
void registerShell(Stage& stage, Context& ctx);

}  // namespace er
