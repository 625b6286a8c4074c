/*
 * Wires the house services to one shared layer and swaps them into a copy of the host's platform
 * description.
 */
#include "services/house/house_services.h"

namespace er {

HouseServices::HouseServices(StoreProvider& stores, WebOpener& web, Network& network,
                             const std::string& ratingPage)
    : ads(layer_, network), video(layer_, network), rating(layer_, stores, web, network, ratingPage) {}

Platform HouseServices::platform(const Platform& host, bool advertising) {
  // The rating service is replaced whatever `advertising` says. The result refers to this object's
  // services, so it must not outlive them.
  return Platform{host.sound,
                  host.stores,
                  host.network,
                  host.lifecycle,
                  advertising ? static_cast<AdService&>(ads) : host.adService,
                  advertising ? static_cast<VideoAdService&>(video) : host.video,
                  rating,
                  host.web,
                  host.trace,
                  host.speech,
                  host.problemReport};
}

}  // namespace er
