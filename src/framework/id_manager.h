#pragma once

namespace Tarnwell {

/// Hands out ids from 1, counting for each type T by itself.
template <class T>
class IDManager {
 public:
  static int newID() { return ++nextID; }

 private:
  static inline int nextID = 0;
};

}  // namespace Tarnwell
