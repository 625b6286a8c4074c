/*
 * Attaches the shell's clip behaviours to one stage, handing every group the same context to act
 * through.
 */
#include "shell/shell_clips.h"

namespace er {

void registerShell(Stage& stage, Context& ctx) {
  registerLoader(stage, ctx);
  registerDoors(stage, ctx);
  registerGateClips(stage, ctx);
  registerBreakOverlay(stage, ctx);
  registerMenuClips(stage, ctx);
  registerSpeechSwitch(stage, ctx);
  registerNoticeClips(stage, ctx);
}

}  // namespace er
