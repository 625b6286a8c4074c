#pragma once
// The network check: the no-network notice, and what a connection found again resumes.
namespace er {

class Ads;

class Connectivity {
 public:
  explicit Connectivity(Ads& ads) : ads_(ads) {}

  // At start-up, on every change the platform reports, and when the notice's re-check clip shows.
  void isConnectionOn();

 private:
  Ads& ads_;
};

}  // namespace er
