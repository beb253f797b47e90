#pragma once

#include <bit>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldNote.h"
#include "engine/reflect/FieldTable.h"
#include "engine/reflect/SubtypeRegistry.h"
#include "engine/reflect/TypeName.h"

namespace Engine::Reflect {

namespace Detail {

// Where a data member sits in its class: on this platform's C++ ABI a pointer to data member is
// its offset.
template <class T, class M>
std::ptrdiff_t MemberOffset(M T::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "a pointer to data member is its offset");
    return std::bit_cast<std::ptrdiff_t>(member);
}

// Where a (non-virtual) base sits inside T: the upcast of an address that is never dereferenced.
template <class T, class Base>
std::ptrdiff_t BaseOffset() {
    alignas(T) static unsigned char probe[sizeof(T)];
    T* derived = reinterpret_cast<T*>(probe);
    return reinterpret_cast<unsigned char*>(static_cast<Base*>(derived)) - probe;
}

}  // namespace Detail

// The field table of T, built on first use from its Boost.Describe lists: the fields of its
// described bases first (a base that is not described adds none), then its own, in declaration
// order. Public, protected and private fields alike: the description is the list.
template <class T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        FieldTable out;
        out.typeName = ShortTypeName<T>();
        if constexpr (Described<T>) {
            namespace bd = boost::describe;
            boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>([&](auto base) {
                using Base = typename decltype(base)::type;
                out.AppendBase(FieldTableOf<Base>(), Detail::BaseOffset<T, Base>());
            });
            boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>([&](auto member) {
                using Descriptor = decltype(member);
                using Member = std::remove_cvref_t<decltype(std::declval<T&>().*Descriptor::pointer)>;
                out.Append({Descriptor::name, Detail::MemberOffset(Descriptor::pointer), &OpsOf<Member>(),
                            NoteOf<T, Descriptor>()});
            });
        }
        return out;
    }();
    return table;
}

}  // namespace Engine::Reflect
