/*
 * Holds the demo as one text in the driver's script language, a walk through the first screens
 * that checks itself with expect lines on the way. Its comment lines are part of the show, since
 * an echoing driver prints them as narration.
 */
#include "app/demo_script.h"

namespace er {

// The clock texts follow from the waits: 5000 + 1000 + 1000 ms give 00:07, the 3000 ms under the
// open menu add nothing, and the last 3000 ms give 00:10.
std::string_view demoScript() {
  return R"(# Eleven Rooms: a short tour, played headless on the virtual clock.
# The loader waits five seconds, fills its bar for eight more, then the play page shows.
wait-until root.label == "playpage" 30000
expect play_btn.visible == true

# Play starts a new game: the instructions, then the first room.
tap play_btn
expect root.label == "instrcutionpage"
tap next_btn
expect root.label == "main"
expect gate == open
expect sound.music == true

# The play clock counts the seconds spent in the rooms.
wait 5000
expect tmt.timer_txt.text == "00:05"

# A walk: main, left to f1, right to f2, and back to main.
tap Left_btn
expect root.label == "f1"
expect sound.last == "Button"
wait 1000
tap Right_btn
expect root.label == "f2"
wait 1000
tap Left_btn
expect root.label == "main"
expect MyVar.lastFrame == 4

# The menu drops in and holds the clock while it is open.
tap menubtn
expect menubg.y == 0
expect Ads.gametimePause == true
wait 3000
expect tmt.timer_txt.text == "00:07"

# Music off stops the tune; music on plays it again.
tap menubg.Symbol214_686.bg_snd
expect Ads.bg_mut == true
expect sound.music == false
tap menubg.Symbol214_686.bg_snd
expect Ads.bg_mut == false
expect sound.music == true

# Closing the menu lets the clock run on.
tap menubg.sytrhuj_688
expect menubg.y == -590
wait 3000
expect tmt.timer_txt.text == "00:10"
expect Ads.timerunss == 10
expect MyVar.array == []
expect store.lastFrame == 4
)";
}

}  // namespace er
