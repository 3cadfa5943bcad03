// Given to every file of the browser build ahead of its own includes: the C++20 pieces the
// game uses that the browser toolchain's standard library (libc++ 13) does not have yet, built
// on the compiler's own support, so the game's code stays the same for both builds.
#pragma once

#ifdef __cplusplus
#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif
