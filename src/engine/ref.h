#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// An entry of the table that tells a Ref whether its target still exists. Entries are reused but never freed.
struct LifeSlot {
  uint32_t generation = 0;
  bool alive = false;
  LifeSlot* nextFree = nullptr;
};

/// What a Ref can point to: nodes and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return !slot_->alive; }

 protected:
  void MarkDestroyed() { slot_->alive = false; }

 private:
  template <class>
  friend class Ref;

  LifeSlot* slot_;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A handle that reads as empty once its target is destroyed. It can be declared for an incomplete type.
///
/// A destroyed target is freed only at the end of the frame, and until then `->` still reaches it, so a handler may
/// close its own dialog and go on. After that `->` throws, which is logged, instead of dangling.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Object*>(target)->slot_;
    generation_ = slot_->generation;
  }

  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none or it is destroyed.
  T* Get() const { return IsAllocated() && slot_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    if (!IsAllocated()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  bool IsAllocated() const { return slot_ && slot_->generation == generation_; }

  T* target_ = nullptr;
  const LifeSlot* slot_ = nullptr;
  uint32_t generation_ = 0;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
