#pragma once
// The document class on the root: its fifteen frame scripts are the screens of the game, and it holds
// the operations every clip reaches through the root (gate, sounds, inventory, navigation, clocks).
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "shell/game.h"
#include "shell/strip_calls.h"
#include "state/run_fields.h"

namespace er {

class Inventory;

class Ads : public Behaviour, public RunFields {
 public:
  Ads(Clip& root, Game& game);

  Clip& root() const { return root_; }
  Game& game() const { return game_; }
  MyVar& my() const { return game_.my; }
  Clip& child(const char* name) const { return root_.get(name); }
  Inventory& inventory() { return *inventory_; }

  // The assembly gives the root its inventory strip right after constructing it, before frame 1 runs.
  // A template so that the shell needs the strip's type only by name.
  template <class Strip>
  void holdInventory(std::unique_ptr<Strip> strip) {
    inventory_ = strip.get();
    strip_ = std::move(strip);
  }

  // --- screens ---
  void startup();          // frame 1
  void playPage();         // frame 2
  void playNow1();         // press on play
  void instructionPage();  // frame 3
  void nxtpage();          // press on next
  void finalPage();        // frame 15
  void playNow();          // press on play again
  void allremovedfuns();   // the closing animation ends the game
  void loadbtn_fun();      // click on continue

  // --- scenes ---
  void sceneEntry(int frame);
  void coomonfunscalls();
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();

  // --- input gate ---
  void EnabledFunc();
  void DisabledFunc();
  bool gateOpen() const { return root_.mouseEnabled && root_.mouseChildren; }

  // --- clocks ---
  bool clocksMayCount() const;
  void gametimer();
  void timerFun();
  void initAds();
  void startCountdown();

  // --- sound and menu ---
  void playSound(const std::string& name);
  void stopAllSounds();
  void startTune();  // bgSndObj from 0, looping for ever
  void soundFun_new();
  void BgonFun();
  void menubtnFun();
  void menuTween();

  // --- lifecycle and connectivity ---
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void handleKeys(int key);
  void isConnectionOn();
  void saveFun();
  void loadFun();

  // --- outside services ---
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void showSmartBanner();
  void destroyAd();
  void rateFun();
  void walkFun();

 private:
  void wireRate();
  Clip& root_;
  Game& game_;
  std::unique_ptr<StripCalls> strip_;
  Inventory* inventory_ = nullptr;  // the same object as strip_, by its own type
};

// The document class of a clip's stage.
Ads& adsOf(const Clip& clip);

}  // namespace er
