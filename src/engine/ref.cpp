/*
 * Gives each object a slot that outlives it, where a Ref can look up its fate. Raising the
 * generation on destruction keeps old Refs from matching the slot's next owner.
 */
#include "engine/ref.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

LifeSlot* firstFreeSlot = nullptr;

LifeSlot* TakeSlot() {
  // Never destroyed: static Refs may be read while the process ends.
  static auto& slots = *new std::deque<LifeSlot>;
  // A deque leaves its elements in place as it grows, so slot pointers stay valid.
  if (!firstFreeSlot) return &slots.emplace_back();
  LifeSlot* slot = firstFreeSlot;
  firstFreeSlot = slot->nextFree;
  return slot;
}

}  // namespace

Object::Object() : slot_(TakeSlot()) { slot_->alive = true; }

Object::~Object() {
  ++slot_->generation;
  slot_->alive = false;
  slot_->nextFree = firstFreeSlot;
  firstFreeSlot = slot_;
}

void ThrowEmptyRef(const char* where) {
  throw std::logic_error(std::string("A Ref that was never set, or whose target is gone, was used: ") + where);
}

}  // namespace engine
