#pragma once
// The app leaving and returning to the front, the back key, and the save and load of a running game.
namespace er {

class Context;

class AppLifecycle {
 public:
  explicit AppLifecycle(Context& context) : ctx_(context) {}

  // Subscribes to the platform's lifecycle (start-up, on every build).
  void subscribe();
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void handleKeys(int key);
  // The record and the run fields into the store, once a game has been entered.
  void saveFun();
  void loadFun();

 private:
  Context& ctx_;
};

}  // namespace er
