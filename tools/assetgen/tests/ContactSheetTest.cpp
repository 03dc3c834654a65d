// The contact pages' names: two sheets whose modules end alike get pages of their own.
#include <gtest/gtest.h>

#include "ContactSheet.hpp"

namespace {

TEST(ContactPages, ModulesEndingAlikeTakeTheirWholePathAndTheRestTheirLastPart) {
    const std::vector<std::string> names = assetgen::contactPageNames(
        {"Assets/Images/Games/Jumping/Jumping", "Assets/Images/Fx/FX", "Assets/Images/Games/jumping/Jumping"});
    EXPECT_EQ(names, (std::vector<std::string>{"Assets-Images-Games-Jumping-Jumping", "FX",
                                               "Assets-Images-Games-jumping-Jumping"}));
}

}  // namespace
