#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/FieldKinds.h"

namespace Engine::Reflect {

// Calls visit(name, field) for every described field of object: the fields of described base
// classes first (a base that is not described adds none), then the class's own, each list in
// declaration order. Public, protected and private fields alike: the description is the list.
template <class T, class Visit>
void ForEachField(T& object, Visit&& visit) {
    using Type = std::remove_cv_t<T>;
    if constexpr (Described<Type>) {
        namespace bd = boost::describe;
        boost::mp11::mp_for_each<bd::describe_bases<Type, bd::mod_any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            using BaseRef = std::conditional_t<std::is_const_v<T>, const Base&, Base&>;
            ForEachField(static_cast<BaseRef>(object), visit);
        });
        boost::mp11::mp_for_each<bd::describe_members<Type, bd::mod_any_access>>(
            [&](auto member) { visit(std::string_view(member.name), object.*member.pointer); });
    }
}

// The same walk over two objects of one type at once: visit(name, fromField, toField).
template <class T, class Visit>
void ForEachFieldPair(const T& from, T& to, Visit&& visit) {
    if constexpr (Described<T>) {
        namespace bd = boost::describe;
        boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            ForEachFieldPair(static_cast<const Base&>(from), static_cast<Base&>(to), visit);
        });
        boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>([&](auto member) {
            visit(std::string_view(member.name), from.*member.pointer, to.*member.pointer);
        });
    }
}

// The field names of T in walk order (for messages that list what a type accepts).
template <class T>
const std::vector<std::string_view>& FieldNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        if constexpr (Described<T>) {
            namespace bd = boost::describe;
            boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>([&](auto base) {
                using Base = typename decltype(base)::type;
                for (auto name : FieldNames<Base>()) out.push_back(name);
            });
            boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>(
                [&](auto member) { out.emplace_back(member.name); });
        }
        return out;
    }();
    return names;
}

}  // namespace Engine::Reflect
