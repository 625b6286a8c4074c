#pragma once
// Registration of the shell's clip classes with the stage.
#include "runtime/stage.h"

namespace er {

void registerLoader(Stage& stage);
void registerDoors(Stage& stage);
void registerGateClips(Stage& stage);
void registerBreakOverlay(Stage& stage);
void registerMenuClips(Stage& stage);
void registerSpeechSwitch(Stage& stage);
void registerNoticeClips(Stage& stage);

// Every clip class of the shell but the root's: the document class `Ads` is registered by the assembly
// in app/, which gives it the parts that live above the shell.
void registerShell(Stage& stage);

}  // namespace er
