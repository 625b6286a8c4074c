#pragma once
// The house's video advertisement: five seconds of the game's own animation over the stage with a
// progress bar and a close control. A request fills a moment later while a network interface is active;
// the video sends the closed event when it ends or is closed, whichever comes first.
#include <string>

#include "runtime/event_queue.h"
#include "runtime/network.h"
#include "runtime/services.h"
#include "services/house/house_layer.h"

namespace er {

class HouseVideoService : public VideoAdService {
 public:
  static constexpr int64_t kAnswerMs = 1000;

  HouseVideoService(HouseLayer& layer, Network& network) : layer_(layer), network_(network) {}

  bool supported() const override { return true; }
  void configure(const std::string& appId, const std::string& zone) override;
  void request(const std::string& zone) override;
  void show(const std::string& ad) override;
  void onEvent(std::function<void(const VideoEvent&)> handler) override {
    events_.subscribe(std::move(handler));
  }

 private:
  void emit(VideoEvent e);
  void close();

  HouseLayer& layer_;
  Network& network_;
  EventQueue<VideoEvent> events_;
  std::string zone_;
  std::string ad_;  // the advertisement handed over last, "" for none
  ClipPtr playing_;
  int made_ = 0;
};

}  // namespace er
