#pragma once
// What a host's main loop hands the game through the stage, seen just before the stage gets it: a
// recorder of the play watches here, where the input is the player's and not the game's own (the back
// key's tap on a close control never passes through).
namespace er {

class HostInputObserver {
 public:
  enum class Pointer { Down, Move, Up };
  virtual ~HostInputObserver() = default;
  // A pointer down or up, just before the stage takes it, or a move while the pointer is down (which the
  // stage does not take), in stage coordinates.
  virtual void pointer(Pointer phase, double x, double y) = 0;
  // The drawing area changed size; nothing of the game follows from it.
  virtual void resized(int width, int height) = 0;
};

}  // namespace er
