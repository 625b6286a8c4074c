#pragma once
// Network information in the browser: one interface, "navigator", active while navigator.onLine holds;
// the online and offline events are its changes.
#include <functional>
#include <vector>

#include "runtime/network.h"

namespace er {

class BrowserNetwork : public Network {
 public:
  // Reads navigator.onLine now and listens to its events; one instance per page.
  BrowserNetwork();
  ~BrowserNetwork() override;

  bool supported() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override { return {{"navigator", online_}}; }
  void onChange(std::function<void()> handler) override { handler_ = std::move(handler); }

  // The browser's reading; the handler runs when it differs from the last one.
  void setOnline(bool on);

 private:
  bool online_ = true;
  std::function<void()> handler_;
};

}  // namespace er
