#pragma once
// The network check: the no-network notice, and what a connection found again resumes.
namespace er {

class Context;

class Connectivity {
 public:
  explicit Connectivity(Context& context) : ctx_(context) {}

  // At start-up, on every change the platform reports, and when the notice's re-check clip shows.
  void isConnectionOn();

 private:
  Context& ctx_;
};

}  // namespace er
