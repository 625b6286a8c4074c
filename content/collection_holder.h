#pragma once
// A clip that collects the takes of the pickups it holds and decides, after each, whether its view is done.
namespace er {

class CollectionHolder {
 public:
  virtual ~CollectionHolder() = default;
  virtual void splFun() = 0;
  // Found by Clip::as: the behaviour that holds this answers its tag (kKindTag<CollectionHolder>).
  virtual void* asKind(const void* tag) = 0;
};

}  // namespace er
