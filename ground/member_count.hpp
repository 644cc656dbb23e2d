// The number of members of an aggregate, counted at compile time from how many initializers it takes.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace bublarium {
namespace member_counting {

// Converts to whatever member it initializes; named only in unevaluated braces, so never defined.
template <std::size_t>
struct AnyMember {
    template <typename T>
    constexpr operator T() const noexcept;
};

template <typename T, typename Indices, typename = void>
struct Takes : std::false_type {};

template <typename T, std::size_t... I>
struct Takes<T, std::index_sequence<I...>, std::void_t<decltype(T{AnyMember<I>{}...})>> : std::true_type {};

}  // namespace member_counting

template <typename T, std::size_t N = 0>
constexpr std::size_t member_count() {
    static_assert(std::is_aggregate_v<T>);
    if constexpr (member_counting::Takes<T, std::make_index_sequence<N + 1>>::value) {
        return member_count<T, N + 1>();
    } else {
        return N;
    }
}

}  // namespace bublarium
