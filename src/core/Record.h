#pragma once

#include <boost/describe/class.hpp>

/// Lists the members of a record (at most 52), in the order in which core/Json.h writes them. It stands after the
/// struct, in the same namespace.
#define ZENTARA_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

/// The same for a record that extends another; the base's members come first.
#define ZENTARA_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
