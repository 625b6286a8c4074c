#pragma once
// The gallery's screens as a script: driver lines (each block a fresh app on the driver's doubles) and
// the gallery's own lines, which stage a screen the quick way where a player would take long to reach
// it, shoot it, or film it:
//   fresh                          a new app on fresh doubles and an empty data folder
//   shot NAME                      the stage as it settles, to NAME.png (or through the reading check)
//   give N ...                     items put in the strip as a pickup hands them over, each landing
//   goto PATH FRAME|LABEL          the clip stops there;  play PATH FRAME: it plays on from there
//   set MyVar.FIELD[ [I]] VALUE    a field of the record, or one entry of a list
//   call allremovedfuns|DisabledFunc|loopFun   the root's (or the strip's) function of that name
//   enter-afresh SCENE             the scene entered again from another, no view remembered open
//   open-view SCENE MArrN K        view K alone in its board's list, opened in SCENE entered afresh
//   sweep closeups|messages        the reading check only: every item close-up, every message and step
//   film SCALE · film-frame MS · film-save NAME   an animated picture, frame by frame (pictures only)
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "app/driver/driver.h"
#include "tools/gallery/moving_picture.h"

namespace er {

class GalleryScript {
 public:
  // Draws a screen (or checks it): what `shot NAME` asks of the gallery, with the doubles whose banner
  // requests the reading check shows.
  using Shoot = std::function<bool(Session&, const MemoryAdService&, const std::string& name)>;

  GalleryScript(std::filesystem::path out, bool checkText, Shoot shoot);
  ~GalleryScript();

  // Runs every line; a failing line is named on `err` and ends the run with false.
  bool run(std::istream& script, std::ostream& err);

 private:
  // "" when the line ran, else what went wrong.
  std::string galleryLine(const std::string& verb, const std::string& rest);
  Session& session() { return driver_->app()->session(); }
  bool drive(const std::string& line);

  std::filesystem::path out_;
  bool checkText_;
  Shoot shoot_;
  std::unique_ptr<Driver> driver_;
  std::unique_ptr<MovingPicture> film_;
  std::ostream* err_ = nullptr;
  int lineNo_ = 0;
};

}  // namespace er
