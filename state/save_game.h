#pragma once
// The full save and the full load of a game: the record and the root's saved fields, key by key.
#include "runtime/store.h"
#include "state/my_var.h"
#include "state/run_fields.h"

namespace er {

// Writes every saved key in the game's fixed order and flushes. Returns the flush result, which the
// game ignores (a refused flush changes nothing on screen). Whether to save at all is the caller's call.
// `leavingFront` writes "gamedeactive" as true, as the background handler does by setting it just before
// its save; a checkpoint passes it so that a continue cannot tell the two saves apart.
bool saveFun(const MyVar& record, const RunFields& root, Store& store, bool leavingFront = false);

// Reads the saved keys back in the game's fixed order. A key the store lacks, or holds in a shape the game
// cannot use (save_check.h), leaves its field as it is; keys of live objects (sounds, intervals, clips)
// are never restored.
void loadFun(MyVar& record, RunFields& root, const Store& store);

}  // namespace er
