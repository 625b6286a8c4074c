#include "shell/shell_clips.h"

namespace er {

void registerShell(Stage& stage) {
  registerLoader(stage);
  registerDoors(stage);
  registerGateClips(stage);
  registerBreakOverlay(stage);
  registerMenuClips(stage);
  registerSpeechSwitch(stage);
  registerNoticeClips(stage);
}

}  // namespace er
