#pragma once
// The pickup that a spot releases or a stage offers: set up on the frame that shows it, and taken as
// every pickup is (the inventory limit, the flag, the take into the strip, the spot's own after-take
// call, the handler unwired).
#include <functional>
#include <string>

#include "inventory/parts.h"
#include "runtime/clip.h"

namespace er {

void offerPickup(const Parts& p, Clip& pt, int item, const std::string& handler,
                 std::function<void()> afterTake = {});

// The standard handler name of a pickup child: "pt2" -> "pt2_fun_2".
inline std::string pickupHandler(const std::string& child) { return child + "_fun_2"; }

}  // namespace er
