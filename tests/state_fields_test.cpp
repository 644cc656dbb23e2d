// The list of the state's fields: every member once under a name of its own, so that the trace and the
// fingerprint see the whole state. The compile-time count in the list catches a member left out; this
// catches one listed twice in place of another.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ground/member_count.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"

namespace bublarium::testing {
namespace {

TEST(StateFields, ListEveryMemberOnceUnderItsOwnName) {
    State s;
    std::set<const void*> members;
    std::set<std::string> names;
    for_each_field(s, [&](const char* name, const auto& field, auto) {
        members.insert(&field);
        names.insert(name);
    });
    EXPECT_EQ(members.size(), member_count<State>());
    EXPECT_EQ(names.size(), member_count<State>());
}

}  // namespace
}  // namespace bublarium::testing
