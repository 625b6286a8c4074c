/*
 * Imitates a video advertisement network. A request is answered after a delay with a made-up
 * advertisement name, show accepts just the name handed over last, and closing uses that name up,
 * so another request is needed before the next showing.
 */
#include "services/house/house_video.h"

namespace er {

void HouseVideoService::emit(VideoEvent e) {
  events_.push(std::move(e));
  layer_.later(0, [this] { events_.deliver(); });
}

void HouseVideoService::configure(const std::string&, const std::string& zone) { zone_ = zone; }

// A second fill replaces the first: after "house-video-2" is made, show refuses "house-video-1".
void HouseVideoService::request(const std::string& zone) {
  layer_.later(kAnswerMs, [this, zone] {
    if (!houseOnline(network_)) return emit(VideoEvent{VideoEventKind::NotFilled, "", "", zone});
    ad_ = "house-video-" + std::to_string(++made_);
    emit(VideoEvent{VideoEventKind::Filled, ad_, zone, zone});
  });
}

void HouseVideoService::show(const std::string& ad) {
  if (ad.empty() || ad != ad_ || playing_) return;
  playing_ = layer_.show("HouseVideo", "video");
  if (!playing_) return;
  emit(VideoEvent{VideoEventKind::Opened, ad_, zone_, zone_});
  // The last frame and the close control both lead to close, whose check of playing_ lets the
  // first one through and ignores the other.
  playing_->setScript(playing_->totalFrames(), [this] { close(); });
  houseButton(playing_->get("close_btn"), "close", [this] { close(); });
}

void HouseVideoService::close() {
  if (!playing_) return;
  playing_->stop();
  HouseLayer::remove(playing_);
  // The name is kept for the closed event because ad_ is emptied before the event is sent.
  std::string shown = ad_;
  ad_.clear();  // watched: a fresh request hands over the next one
  emit(VideoEvent{VideoEventKind::Closed, shown, zone_, zone_});
}

}  // namespace er
