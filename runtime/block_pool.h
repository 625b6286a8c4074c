#pragma once
// Clips come and go by the dozen on every scene entry. Their blocks (the clip and its shared count in
// one, and what a clip holds) go to a free list of their size class when released and come back from it,
// instead of a trip through the general allocator each time. Per thread, so no lock; a sanitizer build
// allocates normally, so a clip used after it was freed is still caught.
#include <cstddef>
#include <new>
#include <vector>

namespace er {

#if defined(__SANITIZE_ADDRESS__)
#define ER_POOL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ER_POOL_BLOCKS 0
#endif
#endif
#ifndef ER_POOL_BLOCKS
#define ER_POOL_BLOCKS 1
#endif

// Free blocks of any small size, in classes of 16 bytes, released to the system when the thread ends: for
// clips (the clip and its shared count in one block) and what they hold besides (their lists of children,
// listeners and extra scripts, their behaviours), which come and go with them.
class SizedBlocks {
 public:
  static void* take(std::size_t size) {
#if ER_POOL_BLOCKS
    if (size <= kLargest) {
      Shelf& shelf = shelves_[classOf(size)];
      if (void* p = shelf.head) {
        shelf.head = *static_cast<void**>(p);
        --shelf.count;
        return p;
      }
      keepUntilThreadEnds();
      return ::operator new(roundUp(size));
    }
#endif
    return ::operator new(size);
  }
  static void give(void* p, [[maybe_unused]] std::size_t size) {
#if ER_POOL_BLOCKS
    if (size <= kLargest) {
      // Bounded, so that a tree once large does not hold its memory for good.
      Shelf& shelf = shelves_[classOf(size)];
      if (shelf.count < kMaxKept) {
        *static_cast<void**>(p) = shelf.head;  // a free block holds the link to the next
        shelf.head = p;
        ++shelf.count;
        return;
      }
    }
#endif
    ::operator delete(p);
  }

 private:
  static constexpr std::size_t kGrain = 16, kLargest = 1024, kMaxKept = 4096;
  // Every class holds at least a link: a request for nothing gets the smallest block.
  static constexpr std::size_t classOf(std::size_t size) {
    return size == 0 ? 1 : (size + kGrain - 1) / kGrain;
  }
  static constexpr std::size_t roundUp(std::size_t size) { return classOf(size) * kGrain; }
  struct Shelf {  // zero at the start of every thread, as thread storage is
    void* head;
    std::size_t count;
  };
  // Plain data, so a take or a give reaches its shelf without a call; the keeper, met once per thread on
  // the way to the general allocator, returns the shelves' blocks when the thread ends.
  static inline thread_local Shelf shelves_[kLargest / kGrain + 1];
  struct Keeper {
    ~Keeper() {
      for (Shelf& shelf : shelves_)
        while (void* p = shelf.head) {
          shelf.head = *static_cast<void**>(p);
          ::operator delete(p);
        }
    }
  };
  static void keepUntilThreadEnds() { static thread_local Keeper keeper; }
};

// For std::allocate_shared: single objects come from SizedBlocks, arrays from the heap.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n == 1) return static_cast<T*>(SizedBlocks::take(sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1)
      SizedBlocks::give(p, sizeof(T));
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

// A standard allocator over SizedBlocks, for containers that grow to a few dozen elements at most.
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(SizedBlocks::take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { SizedBlocks::give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace er
